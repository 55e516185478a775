// Numoral benchmarks — one change of the entry field in the window, on Qt's offscreen
// platform, and the parts it is made of.
//
// A change computes every row, loads and lays out the pictures of the four picture
// rows and hands the texts to their panels; painting then draws what is visible. The
// parts are measured on their own so that the whole can be split:
//   Change/full       setting the entry text, then a synchronous repaint of the window
//   Change/no_paint   setting the entry text only
//   Parts/core        the rows' values as the core computes them (no widgets)
//   Parts/pictures    loading and laying out the pictures one change draws
//   Parts/paint       a synchronous repaint of the window with nothing changed
// Pasting a mebibyte of digits (every text row is computed whole, the panels draw only
// what they can show) is measured as Paste/mebibyte, and the same paste into a lone
// entry field like the window's as Paste/entry_field_alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "glyph_pictures.h"
#include "numoral/number_entry.h"
#include "numoral/refresh.h"
#include "tnumoral.h"
#include "window_layout.h"

namespace {

using numoral::Tnumoral;

// 1024 in-range values in a fixed random order, as decimal texts.
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = [] {
        std::mt19937 random(1987);
        std::uniform_int_distribution<int32_t> pick(numoral::kMinValue, numoral::kMaxValue);
        std::vector<QString> out(1024);
        for (QString& text : out) text = QString::number(pick(random));
        return out;
    }();
    return texts;
}

// The program's window, shown once for all benchmarks and closed before the
// application goes.
std::unique_ptr<Tnumoral> window;

// The window, on the page `page` (1 or 2) in front.
Tnumoral& Window(int page) {
    if (!window) {
        window = std::make_unique<Tnumoral>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) std::abort();
    }
    window->findChild<QTabWidget*>("PG1")->setCurrentIndex(page - 1);
    QCoreApplication::processEvents();
    return *window;
}

QLineEdit& Entry(Tnumoral& window) { return *window.findChild<QLineEdit*>("ze1"); }

// Kept out of line so that a profiler can single it out (valgrind --toggle-collect).
[[gnu::noinline]] void ChangeAndPaint(Tnumoral& window, const QString& text) {
    Entry(window).setText(text);
    window.repaint();
}

void ChangeFull(benchmark::State& state) {
    Tnumoral& window = Window(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        ChangeAndPaint(window, Texts()[i]);
        i = (i + 1) % Texts().size();
    }
}
BENCHMARK(ChangeFull)->Name("Change/full")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ChangeNoPaint(benchmark::State& state) {
    Tnumoral& window = Window(1);
    size_t i = 0;
    for (auto _ : state) {
        Entry(window).setText(Texts()[i]);
        i = (i + 1) % Texts().size();
    }
    window.repaint();
}
BENCHMARK(ChangeNoPaint)->Name("Change/no_paint")->Unit(benchmark::kMicrosecond);

void PartsCore(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const QString& text : Texts()) texts.push_back(text.toStdString());
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numoral::ComputeChange(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(PartsCore)->Name("Parts/core")->Unit(benchmark::kMicrosecond);

void PartsPictures(benchmark::State& state) {
    // The layouts of every picture row for each value, computed beforehand.
    std::vector<std::vector<std::pair<const numoral::NumeralRow*, numoral::GlyphStripLayout>>>
        changes;
    for (const QString& text : Texts()) {
        auto& layouts = changes.emplace_back();
        for (const numoral::NumeralRow& row : numoral::AllRows()) {
            if (row.kind == numoral::ValueKind::PaintBox)
                layouts.emplace_back(&row, row.strip(text.toInt()));
        }
    }
    QLabel holder;
    size_t i = 0;
    for (auto _ : state) {
        for (const auto& [row, layout] : changes[i]) {
            numoral::GlyphStrip strip(QSize(456, 38));
            for (const numoral::PlacedPicture& placed : layout.pictures) {
                numoral::LoadGlyphPicture(holder, QString::fromLatin1(placed.Name()));
                strip.cursor = placed.x;
                numoral::AppendGlyph(strip, holder, 0);
            }
            benchmark::DoNotOptimize(strip.image.constBits());
        }
        i = (i + 1) % changes.size();
    }
}
BENCHMARK(PartsPictures)->Name("Parts/pictures")->Unit(benchmark::kMicrosecond);

void PartsPaint(benchmark::State& state) {
    Tnumoral& window = Window(static_cast<int>(state.range(0)));
    Entry(window).setText("1987");
    window.repaint();
    for (auto _ : state) window.repaint();
}
BENCHMARK(PartsPaint)->Name("Parts/paint")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A mebibyte of zeros before 1987: a number in range, so every digit row turns the
// whole text into glyphs.
void PasteMebibyte(benchmark::State& state) {
    Tnumoral& window = Window(static_cast<int>(state.range(0)));
    const QString pasted = QString(1 << 20, u'0') + QStringLiteral("1987");
    for (auto _ : state) {
        Entry(window).setText(pasted);
        window.repaint();
        state.PauseTiming();
        Entry(window).setText("1");
        window.repaint();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteMebibyte)->Name("Paste/mebibyte")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same paste into a lone entry field as the window's (its size, font and unlimited
// length), to tell Qt's own cost of a mebibyte of text from the rows'.
void PasteIntoEntryFieldAlone(benchmark::State& state) {
    QWidget form;
    form.resize(240, 40);
    QLineEdit entry(&form);
    entry.setGeometry(Entry(Window(1)).geometry());
    entry.setMaxLength(Entry(Window(1)).maxLength());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) std::abort();
    const QString pasted = QString(1 << 20, u'0') + QStringLiteral("1987");
    for (auto _ : state) {
        entry.setText(pasted);
        form.repaint();
        state.PauseTiming();
        entry.setText("1");
        form.repaint();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteIntoEntryFieldAlone)->Name("Paste/entry_field_alone")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    numoral::ApplyApplicationDefaults();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
