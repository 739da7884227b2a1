/*
 * Formats the studies' figures as aligned text and prints them line by line. Judge also folds its
 * verdict into the one that AllHold returns, so a single miss lasts for the life of the report.
 */
#include "tools/balance/Report.h"

#include <cstdio>

namespace Quorvex::Balance {
namespace {

void PrintLine(std::string_view line) {
    fmt::print("{}\n", line);
    // Shows each line at once during long studies, even when the output goes to a file or pipe.
    std::fflush(stdout);
}

} // namespace

std::string Tally::Text() const {
    return fmt::format("{:.1f} % ({} of {})", Percent(), Hits, Total);
}

void Report::Heading(std::string_view text) const {
    PrintLine(text);
}

void Report::Note(std::string_view name, std::string_view value) const {
    PrintLine(fmt::format("  {:<42} {}", name, value));
}

void Report::Detail(std::string_view line) const {
    if (_verbose) {
        PrintLine(fmt::format("    {}", line));
    }
}

void Report::Judge(std::string_view name, std::string_view value, std::string_view mark, bool holds) {
    _allHold = _allHold && holds;
    Note(name, fmt::format("{:<26} {} {}", value, holds ? "holds:" : "MISSES:", mark));
}

void Report::JudgeLengths(std::vector<Outcome> battles) {
    constexpr float ShortestMedian = 30;
    constexpr float LongestMedian = 90;
    constexpr double MostTimeOutsPercent = 10;

    // The percentiles are read by index from the sorted list, rounded down: of 20 battles, the
    // 10th is at index 2 and the 90th at 18. At least one battle is needed.
    std::ranges::sort(battles, {}, &Outcome::Seconds);
    const auto percentile = [&](std::size_t percent) { return battles.at(battles.size() * percent / 100).Seconds; };
    const float median = percentile(50);
    Judge("median length (10th to 90th percentile)",
          fmt::format("{:.0f} s ({:.0f} to {:.0f})", median, percentile(10), percentile(90)),
          fmt::format("{} to {} s", ShortestMedian, LongestMedian),
          median >= ShortestMedian && median <= LongestMedian);

    Tally timeOuts;
    for (const Outcome& battle : battles) {
        timeOuts.Count(battle.TimedOut);
    }
    Judge("out of time", timeOuts.Text(), fmt::format("under {} %", MostTimeOutsPercent),
          timeOuts.Percent() < MostTimeOutsPercent);
}

} // namespace Quorvex::Balance
