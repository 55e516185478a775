// Numoral — command-line tool: the rows of the window for any entry text.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "codes_json.h"
#include "numoral/refresh.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: numoral-cli --codes [--] [TEXT ...]\n"
    "\n"
    "Shows what the Numoral window shows when its entry field is set to TEXT.\n"
    "\n"
    "  --codes   print one JSON object per TEXT, one per line:\n"
    "            {\"text\", \"shown\", \"message\", \"rows\": {control: value}}\n"
    "            With no TEXT, every line of standard input is one TEXT\n"
    "            (a carriage return before the line break is dropped).\n"
    "  --        ends the options: texts such as -1 follow it\n"
    "  --help    show this help\n"
    "\n"
    "Exit status: 0 on success, 2 on a usage error.\n";

int UsageError(std::string_view why) {
    std::cerr << "numoral-cli: " << why << "\n" << kUsage;
    return 2;
}

// Writes the buffered output when it has grown, so memory stays flat on long input.
void FlushIfLarge(std::string& out) {
    if (out.size() < (1u << 16)) return;
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

void PrintCodes(std::string& out, std::string_view text) {
    numoral::cli::AppendCodesLine(out, text, numoral::ComputeChange(text));
    out += '\n';
    FlushIfLarge(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool codes = false;
    bool optionsEnded = false;
    std::vector<std::string_view> texts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg.starts_with('-')) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (arg == "--codes") {
                codes = true;
            } else {
                return UsageError("unknown option '" + std::string(arg) +
                                  "' (put -- before a text that begins with '-')");
            }
        } else {
            texts.push_back(arg);
        }
    }
    if (!codes) return UsageError("nothing to do: give --codes");

    std::ios::sync_with_stdio(false);
    std::string out;
    if (!texts.empty()) {
        for (std::string_view text : texts) PrintCodes(out, text);
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.ends_with('\r')) line.pop_back();
            PrintCodes(out, line);
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
