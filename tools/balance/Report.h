#pragma once

#include "tools/balance/Simulator.h"

namespace Quorvex::Balance {

/// How often something happened.
struct Tally {
    void Count(bool happened) {
        Hits += happened ? 1 : 0;
        ++Total;
    }
    double Percent() const { return Total > 0 ? 100.0 * Hits / Total : 0.0; }
    /// "75.0 % (3 of 4)"
    std::string Text() const;

    int Hits = 0;
    int Total = 0;
};

/// Prints the figures as they are measured, and remembers whether each met its mark.
class Report {
public:
    explicit Report(bool verbose) : _verbose(verbose) {}

    void Heading(std::string_view text) const;
    /// A figure that has no mark.
    void Note(std::string_view name, std::string_view value) const;
    /// Printed only when verbose.
    void Detail(std::string_view line) const;
    void Judge(std::string_view name, std::string_view value, std::string_view mark, bool holds);
    /// The median length and the share of time-outs.
    void JudgeLengths(std::vector<Outcome> battles);

    bool AllHold() const { return _allHold; }

private:
    bool _verbose;
    bool _allHold = true;
};

} // namespace Quorvex::Balance
