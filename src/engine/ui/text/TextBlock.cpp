/*
 * Lays out one text in a box, choosing a font size and then, if allowed, cutting what still does
 * not fit. `SetText` must come first; it drops the remembered width and box so that `HeightAt` and
 * `Fit` work anew. Those two keep separate lines, so measuring a width does not disturb the fitted
 * result. Line widths are in ems and are multiplied by a font size only when compared with the
 * box.
 */
#include "engine/ui/text/TextBlock.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();
/// In canvas units.
constexpr float Tolerance = 0.5f;

} // namespace

void TextBlock::SetText(std::string_view text, const TextStyle& style) {
    _style = style;
    // `Break` divides by the font size, so it must not reach zero.
    _style.Size = std::max(style.Size, 1.0f);
    ReadMarkup(
        text,
        {.Face = style.Font, .Tags = style.Tags, .Capitals = style.Capitals, .LetterSpacing = style.LetterSpacing},
        _letters);
    _ellipsis = FontLibrary::Current().Find(style.Font, U'…');
    BreakLines(_letters, Unlimited, _measuredLines);
    // Only newlines break here. The maximum needs at least one line, which `BreakLines` gives even
    // for empty text.
    _unbrokenWidth = std::ranges::max(_measuredLines, {}, &TextLine::Width).Width * _style.Size;
    _measuredWidth.reset();
    _box.reset();
}

float TextBlock::HeightAt(float width) {
    if (std::exchange(_measuredWidth, width) != width) {
        Break(width, _style.Size, _measuredLines);
    }
    return _letters.empty() ? 0.0f : EmsOf(_measuredLines) * _style.Size;
}

void TextBlock::Fit(Vector2 box) {
    if (std::exchange(_box, box) == box) {
        return;
    }
    bool fits = Try(_style.Size);
    if (!fits && _style.AutoSize && _style.MinSize < _style.Size) {
        float small = std::max(_style.MinSize, 1.0f);
        // Halves the gap between a size taken as fitting and one that failed. From 20 and 40 it
        // might try 30 (fits), 35 (fails), 33 (fits) and 34 (fails), and settle on 33. While the
        // gap exceeds 1, the rounded middle lies strictly between the two, so the loop ends.
        for (float large = _style.Size; large - small > 1.0f;) {
            const float middle = std::round((small + large) / 2.0f);
            (Try(middle) ? small : large) = middle;
        }
        // The last size tried may have failed, or the smallest may be untried; this leaves
        // `_lines` and `_fontSize` matching the chosen size.
        fits = Try(small);
    }
    _overflows = !fits && !_style.Ellipsis && !_letters.empty();
    if (!fits && _style.Ellipsis) {
        CutShort();
    }
}

float TextBlock::EmsOf(std::span<const TextLine> lines) const {
    float ems = 0.0f;
    for (const TextLine& line : lines) {
        ems += line.Scale * _style.LineHeight;
    }
    return ems;
}

void TextBlock::Break(float width, float fontSize, std::vector<TextLine>& lines) const {
    BreakLines(_letters, _style.Wrap ? width / fontSize : Unlimited, lines);
}

bool TextBlock::Try(float fontSize) {
    _fontSize = fontSize;
    Break(_box->x, fontSize, _lines);
    // A split word counts as a failure, since a smaller size may keep it whole.
    return !IsTooTall() &&
           std::ranges::none_of(_lines, [this](const TextLine& line) { return line.SplitsWord || IsTooWide(line); });
}

bool TextBlock::IsTooTall() const {
    // The blank space above the first line and below the last may stick out.
    const float leading = std::max(_style.LineHeight - 1.0f, 0.0f) * _fontSize;
    return HeightOf(_lines) - leading > _box->y + Tolerance;
}

bool TextBlock::IsTooWide(const TextLine& line) const {
    return line.Width * _fontSize > _box->x + Tolerance;
}

// Drops lines from the bottom until the height fits, but keeps one, and then makes room for each
// ellipsis. With room for 5 ems, a line of 5.6 and an ellipsis of 0.8, letters of 0.6 are taken
// off until 6.4 has come down to 4.6. Spaces before the ellipsis go too.
void TextBlock::CutShort() {
    while (_lines.size() > 1 && IsTooTall()) {
        _lines.pop_back();
        _lines.back().CutShort = true;
    }
    for (TextLine& line : _lines) {
        if (line.CutShort || IsTooWide(line)) {
            line.CutShort = true;
            line.Width += _ellipsis.Advance;
            while (line.End > line.First && (IsTooWide(line) || _letters[line.End - 1].Character == U' ')) {
                line.Width -= _letters[--line.End].Advance;
            }
        }
    }
}

} // namespace Engine
