#pragma once

#include "engine/ui/text/Markup.h"

namespace Engine {

/// A run of letters that is shown on one line.
struct TextLine {
    std::size_t First = 0;
    /// After the last letter; spaces at which the line was broken are left out.
    std::size_t End = 0;
    /// In ems.
    float Width = 0.0f;
    /// That of its largest letter, and at least 1.
    float Scale = 1.0f;
    /// An ellipsis follows the letters, and counts in `Width`.
    bool CutShort = false;
    /// The line ends inside a word that is wider than a whole line.
    bool SplitsWord = false;
};

/// Breaks letters into lines of at most `maxWidth` ems: at spaces, after hyphens, and between Japanese characters
/// unless that would start a line with closing punctuation. There is always at least one line.
void BreakLines(std::span<const Letter> letters, float maxWidth, std::vector<TextLine>& lines);

} // namespace Engine
