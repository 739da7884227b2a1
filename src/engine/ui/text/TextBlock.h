#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/text/LineBreaker.h"

namespace Engine {

/// The letters of a `Text` and the lines that they make in its box. It keeps its last answers, so a text that has not
/// changed costs nothing to measure or to fit again.
class TextBlock {
public:
    void SetText(std::string_view text, const TextStyle& style);
    /// Chooses the font size and the lines.
    void Fit(Vector2 box);

    std::span<const Letter> Letters() const { return _letters; }
    /// At the full font size.
    float UnbrokenWidth() const { return _unbrokenWidth; }
    float HeightAt(float width);

    // These hold after `Fit`; lengths are canvas units.
    std::span<const TextLine> Lines() const { return _lines; }
    float FontSize() const { return _fontSize; }
    float HeightOf(std::span<const TextLine> lines) const { return EmsOf(lines) * _fontSize; }
    bool Overflows() const { return _overflows; }
    const Glyph& Ellipsis() const { return _ellipsis; }

private:
    float EmsOf(std::span<const TextLine> lines) const;
    void Break(float width, float fontSize, std::vector<TextLine>& lines) const;
    /// Breaks the lines at this size, and tells whether they fit.
    bool Try(float fontSize);
    bool IsTooTall() const;
    bool IsTooWide(const TextLine& line) const;
    void CutShort();

    TextStyle _style;
    std::vector<Letter> _letters;
    Glyph _ellipsis;
    float _unbrokenWidth = 0.0f;

    std::optional<float> _measuredWidth;
    std::vector<TextLine> _measuredLines;

    std::optional<Vector2> _box;
    std::vector<TextLine> _lines;
    float _fontSize = 0.0f;
    bool _overflows = false;
};

} // namespace Engine
