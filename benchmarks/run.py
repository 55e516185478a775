#!/usr/bin/python3
"""Runs the benchmarks and prints their figures as Markdown tables.

Usage: benchmarks/run.py [BUILD_DIR [PART...]]   (default: build, every part)

The parts: core (the rows against ICU), change (one change of the entry field), paste
(a pasted mebibyte), start-up (time and memory to the first paint) and instructions
(instructions to the first paint, counted by valgrind's callgrind).

Every time is the median of several runs: Google Benchmark's repetitions for the
benchmarks, and whole launches for start-up, where the program and the bare Qt windows
take turns so that all meet the same machine. Instruction counts are the same from run
to run, whatever else the machine is doing.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
BENCH = os.path.join(BUILD, "benchmarks")
OFFSCREEN = dict(os.environ, QT_QPA_PLATFORM="offscreen")
PROBES = ("numoral_startup_probe", "bare_window_startup_probe", "bare_label_startup_probe")


def google_benchmark(program, pattern, repetitions=5):
    """Median real and CPU time (ns) of each benchmark matching `pattern`."""
    out = subprocess.run(
        [os.path.join(BENCH, program), f"--benchmark_filter={pattern}",
         f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=OFFSCREEN).stdout
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    medians = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            factor = scale[run["time_unit"]]
            medians[run["run_name"]] = (run["real_time"] * factor, run["cpu_time"] * factor)
    return medians


def launch(program, runtime_dir):
    """Time from launch to the first painted window (ms), and peak resident memory (MiB)."""
    env = dict(OFFSCREEN, XDG_RUNTIME_DIR=runtime_dir)
    start = time.monotonic_ns()
    child = subprocess.Popen([os.path.join(BENCH, program)], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, env=env)
    line = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0 or not line.startswith("first-paint-ns "):
        raise SystemExit(f"{program} did not paint: status {status}, output {line!r}")
    return (int(line.split()[1]) - start) / 1e6, usage.ru_maxrss / 1024


def core_against_icu():
    medians = google_benchmark("numoral_benchmarks", "^(Ours|Icu)/")
    print("| Row | Numoral ns/number | ICU ns/number | ICU ÷ Numoral | Goal ≥ 20 |")
    print("|---|---:|---:|---:|---|")
    for name in ("roman", "hebrew", "armenian", "ionic_greek", "ethiopic", "arabic_digits"):
        ours, icu = medians[f"Ours/{name}"][1], medians[f"Icu/{name}"][1]
        ratio = icu / ours
        print(f"| {name} | {ours:.1f} | {icu:.1f} | {ratio:.1f} | {'met' if ratio >= 20 else 'missed'} |")


def window_change():
    medians = google_benchmark("numoral_window_benchmarks", "^(Change|Parts)/", repetitions=9)
    print("| Measure | Real µs | CPU µs |")
    print("|---|---:|---:|")
    for name, label in [("Change/full/1", "one change and its repaint, page 1 in front"),
                        ("Change/full/2", "one change and its repaint, page 2 in front"),
                        ("Change/no_paint", "one change without the repaint"),
                        ("Parts/core", "… the rows' values (core)"),
                        ("Parts/pictures", "… decoding and laying out the pictures")]:
        real, cpu = medians[name]
        print(f"| {label} | {real / 1e3:.0f} | {cpu / 1e3:.0f} |")
    paint = medians["Change/full/1"][1] - medians["Change/no_paint"][1]
    rest = medians["Change/no_paint"][1] - medians["Parts/pictures"][1]
    print(f"| painting (full − without repaint), page 1 | | {paint / 1e3:.0f} |")
    print(f"| text rows and widgets (without repaint − pictures) | | {rest / 1e3:.0f} |")


def paste():
    medians = google_benchmark("numoral_window_benchmarks", "^Paste/", repetitions=3)
    print("| Paste | Real ms | CPU ms | Goal < 100 ms |")
    print("|---|---:|---:|---|")
    for page in (1, 2):
        real, cpu = medians[f"Paste/mebibyte/{page}"]
        print(f"| into the window, page {page} in front | {real / 1e6:.0f} | {cpu / 1e6:.0f} "
              f"| {'met' if real < 100e6 else 'missed'} |")
    real, cpu = medians["Paste/entry_field_alone"]
    print(f"| into a lone entry field like the window's | {real / 1e6:.0f} | {cpu / 1e6:.0f} | |")


def start_up(launches=11):
    results = {program: [] for program in PROBES}
    with tempfile.TemporaryDirectory() as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        for _ in range(launches):
            for program in results:
                results[program].append(launch(program, runtime_dir))
    ms = {p: statistics.median(r[0] for r in runs) for p, runs in results.items()}
    mib = {p: statistics.median(r[1] for r in runs) for p, runs in results.items()}
    numoral, bare, label = PROBES
    print("| Program | To first paint, ms | Peak memory, MiB |")
    print("|---|---:|---:|")
    print(f"| Numoral | {ms[numoral]:.0f} | {mib[numoral]:.1f} |")
    print(f"| bare Qt window | {ms[bare]:.0f} | {mib[bare]:.1f} |")
    print(f"| bare Qt window with one label | {ms[label]:.0f} | {mib[label]:.1f} |")
    print(f"| Numoral ÷ bare window (goal ≤ 1.3) | {ms[numoral] / ms[bare]:.2f} | {mib[numoral] / mib[bare]:.2f} |")
    print(f"| Numoral ÷ window with one label | {ms[numoral] / ms[label]:.2f} | {mib[numoral] / mib[label]:.2f} |")


def instructions():
    """Instructions to the first paint, and in the whole run, that is with the shutdown."""
    if shutil.which("valgrind") is None:
        print("valgrind is not installed (Debian package valgrind).")
        return
    first, whole = {}, {}
    with tempfile.TemporaryDirectory() as out:
        os.chmod(out, 0o700)
        env = dict(OFFSCREEN, XDG_RUNTIME_DIR=out)
        for program in PROBES:
            counts = os.path.join(out, program)
            # --dump-before writes the counts up to the first paint to COUNTS.1.
            run = subprocess.run(
                ["valgrind", "--tool=callgrind", "--dump-instr=no", "--collect-atstart=yes",
                 "--dump-before=FirstPaintDone", f"--callgrind-out-file={counts}",
                 os.path.join(BENCH, program)],
                check=True, capture_output=True, text=True, env=env)
            with open(counts + ".1") as part_one:
                first[program] = next(int(line.split()[1]) for line in part_one
                                      if line.startswith("summary:"))
            whole[program] = next(int(line.split()[-1].replace(",", ""))
                                  for line in run.stderr.splitlines() if "Collected" in line)
    numoral, bare, label = PROBES
    print("| Program | To first paint, million instructions | Whole run |")
    print("|---|---:|---:|")
    for program, name in ((numoral, "Numoral"), (bare, "bare Qt window"),
                          (label, "bare Qt window with one label")):
        print(f"| {name} | {first[program] / 1e6:.1f} | {whole[program] / 1e6:.1f} |")
    print(f"| Numoral ÷ window with one label (goal ≤ 1.9) | {first[numoral] / first[label]:.2f} "
          f"| {whole[numoral] / whole[label]:.2f} |")


PARTS = {
    "core": ("Core against ICU", core_against_icu),
    "change": ("One change of the entry field (offscreen)", window_change),
    "paste": ("A pasted mebibyte of digits", paste),
    "start-up": ("Start-up and memory (offscreen, 11 launches each)", start_up),
    "instructions": ("Instructions to the first paint (callgrind, offscreen)", instructions),
}

if __name__ == "__main__":
    chosen = sys.argv[2:] or list(PARTS)
    unknown = [name for name in chosen if name not in PARTS]
    if unknown:
        raise SystemExit(f"unknown part {', '.join(unknown)}; the parts: {', '.join(PARTS)}")
    for name in chosen:
        title, part = PARTS[name]
        print(f"### {title}\n")
        part()
        print()
