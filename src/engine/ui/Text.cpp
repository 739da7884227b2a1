/*
 * Keeps a string and its style, and measures and draws them through a `TextBlock` that is brought
 * up to date only on demand. A setter that changes something calls `Invalidate`, which marks the
 * block stale and the layout dirty. Readers then go through `Shaped`, which sets the text again if
 * it is stale, or through `Fitted`, which also fits it to the present rectangle. So even const
 * methods can alter the block, and a reference to it shows the latest fit.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Layout.h"
#include "engine/ui/draw/Brush.h"
#include "engine/ui/text/TextBlock.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2.0f;
/// In ems.
constexpr Vector2 ShadowOffset{0.04f, -0.06f};

// In ems of the block's font size; a count beyond the end takes in all letters.
float WidthOf(std::span<const Letter> letters, std::size_t count) {
    float width = 0.0f;
    for (const Letter& letter : letters.first(std::min(count, letters.size()))) {
        width += letter.Advance;
    }
    return width;
}

// Works on a copy, so that each setter for one field goes through the comparison in `SetStyle`.
template <class Field>
TextStyle With(TextStyle style, Field TextStyle::* field, Field value) {
    style.*field = value;
    return style;
}

} // namespace

Text::Text(std::string text, const TextStyle& style)
    : _text(std::move(text)), _style(style), _block(std::make_unique<TextBlock>()) {
    RaycastTarget = false;
}

// The copy gets an empty block of its own and starts out stale, so it shapes its text on first
// use. Its caret starts unlit.
Text::Text(const Text& original)
    : Graphic(original), ShadowColor(original.ShadowColor), _text(original._text), _style(original._style),
      _caret(original._caret), _block(std::make_unique<TextBlock>()) {}

Text::~Text() = default;

std::string Text::Escape(std::string_view text) {
    std::string escaped;
    // Going byte by byte works in UTF-8, where no byte of a multi-byte character can equal '<'.
    for (const char byte : text) {
        escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    }
    return escaped;
}

std::string Text::Colored(std::string_view text, Engine::Color color) {
    // `text` goes in as it is, so tags within it still take effect; `Escape` it first if they
    // should not.
    return fmt::format("<color={}>{}</color>", color.ToHex(), text);
}

Text& Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        Invalidate();
    }
    return *this;
}

Text& Text::SetIcon(std::string_view name) {
    return SetText(fmt::format("<icon={}>", name));
}

Text& Text::SetStyle(const TextStyle& style) {
    if (style != _style) {
        _style = style;
        Invalidate();
    }
    return *this;
}

Text& Text::SetFont(Font font) {
    return SetStyle(With(_style, &TextStyle::Font, font));
}

Text& Text::SetFontSize(float size) {
    return SetStyle(With(_style, &TextStyle::Size, size));
}

Text& Text::SetAlignment(Anchor alignment) {
    return SetStyle(With(_style, &TextStyle::Alignment, alignment));
}

Text& Text::SetWrap(bool wrap) {
    return SetStyle(With(_style, &TextStyle::Wrap, wrap));
}

Text& Text::SetAutoSize(bool autoSize, float minSize) {
    // Both fields change in one call, so the text is invalidated once at most.
    return SetStyle(With(With(_style, &TextStyle::AutoSize, autoSize), &TextStyle::MinSize, minSize));
}

Text& Text::SetCapitals(bool capitals) {
    return SetStyle(With(_style, &TextStyle::Capitals, capitals));
}

float Text::ShownFontSize() const {
    return Fitted().FontSize();
}

int Text::LineCount() const {
    return static_cast<int>(Fitted().Lines().size());
}

Rect Text::ShownRect() const {
    const TextBlock& block = Fitted();
    const Rect box = GetRect().LocalRect();
    const Vector2 size(std::ranges::max(block.Lines(), {}, &TextLine::Width).Width * block.FontSize(),
                       block.HeightOf(block.Lines()));
    // Shares out the spare room by the alignment: a box 200 wide, a text 120 wide and a fraction
    // of 0.5 leave 40 on the left. For a text larger than the box the room is negative, and it
    // spills out.
    Rect shown = Rect::FromSize(box.Min + (box.Size() - size) * PointOf(_style.Alignment), size);
    // With a caret, a text that is too wide is scrolled instead, so the shown part is the box's
    // width.
    if (_caret && size.x > box.Width()) {
        shown.Min.x = box.Min.x;
        shown.Max.x = box.Max.x;
    }
    return shown;
}

std::string Text::ShownText() const {
    std::string text = PlainText(Shaped().Letters());
    // If there are only spaces, the search gives `npos`, and adding 1 wraps it to 0, which erases
    // everything.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

bool Text::Overflows() const {
    return !_caret && Fitted().Overflows();
}

bool Text::HasMissingGlyphs() const {
    return std::ranges::any_of(
        Shaped().Letters(), [](const Letter& letter) { return letter.Glyph.Index == 0 && letter.Character != U'\n'; });
}

void Text::SetCaret(std::optional<std::size_t> index, bool lit) {
    _caret = index;
    _caretLit = lit;
}

std::size_t Text::CaretAt(float localX) const {
    const TextBlock& block = Fitted();
    float ems = (localX - ShownRect().Min.x + CaretScroll()) / block.FontSize();
    std::size_t index = 0;
    // A letter is passed once the position lies beyond its middle. With advances of 0.5 and a
    // position of 0.6 ems, the first is passed, and the 0.1 left is short of 0.25, so the index is
    // 1. Beyond the last letter it is the number of letters.
    for (; index < block.Letters().size() && ems > block.Letters()[index].Advance / 2.0f; ++index) {
        ems -= block.Letters()[index].Advance;
    }
    return index;
}

float Text::PreferredLength(int axis) const {
    // The height follows from the rectangle's current width, so the width has to be settled first.
    return axis == 0 ? Shaped().UnbrokenWidth() : Shaped().HeightAt(GetRect().Width());
}

float Text::MinLength(int axis) const {
    // Wrapping and a caret only let the width give way; auto-size and an ellipsis let the height
    // shrink too, down to one line at the full font size.
    const bool givesWay = _style.AutoSize || _style.Ellipsis || (axis == 0 && (_style.Wrap || _caret));
    if (!givesWay) {
        return PreferredLength(axis);
    }
    return axis == 0 ? 0.0f : std::min(PreferredLength(axis), _style.Size * _style.LineHeight);
}

void Text::Paint(Brush& brush) const {
    const Rect shown = ShownRect();
    const float fontSize = ShownFontSize();
    if (_caret) {
        const Rect box = GetRect().LocalRect();
        // Cuts off the scrolled text at the sides, with room for a caret at the right end. Above
        // and below, a font size is left for whatever rises out of the lines.
        brush.ClipTo({{box.Min.x, shown.Min.y - fontSize}, {box.Max.x + CaretWidth, shown.Max.y + fontSize}});
    }
    if (!brush.Reaches(shown.Expanded(fontSize))) {
        return;
    }
    const Vector2 scroll(-CaretScroll(), 0.0f);
    if (ShadowColor.A > 0.0f) {
        // Painted first, so it lies beneath the letters; its alpha is multiplied by the text's, so
        // both fade together.
        PaintLetters(brush, scroll + ShadowOffset * fontSize, ShadowColor.WithAlpha(ShadowColor.A * Color.A));
    }
    PaintLetters(brush, scroll, std::nullopt);
    if (_caret && _caretLit) {
        const float x = shown.Min.x + scroll.x + WidthOf(Shaped().Letters(), *_caret) * fontSize;
        brush.FillRect(brush.Snap(Rect{{x, shown.Min.y}, {x + CaretWidth, shown.Max.y}}), Color);
    }
}

void Text::PaintLetters(Brush& brush, Vector2 offset, std::optional<Engine::Color> forcedColor) const {
    const TextBlock& block = Fitted();
    const FontLibrary& fonts = FontLibrary::Current();
    const Rect shown = ShownRect();
    const float size = block.FontSize();
    float top = shown.Max.y + offset.y;
    for (const TextLine& line : block.Lines()) {
        const float height = block.HeightOf({&line, 1});
        const float middle = top - height / 2.0f;
        const float baseline = middle - fonts.Middle(_style.Font) * size * line.Scale;
        // Aligns each line within the block's width. A line wider than that, as when scrolled by a
        // caret, starts at the left.
        float x =
            shown.Min.x + offset.x + std::max(shown.Width() - line.Width * size, 0.0f) * PointOf(_style.Alignment).x;
        for (const Letter& letter : block.Letters().subspan(line.First, line.End - line.First)) {
            const float em = size * letter.Scale;
            // Icons are centred on the line by their own font's middle; on the letters' baseline
            // they would sit too high or too low.
            const float y = letter.Glyph.Face == Font::Icons ? middle - fonts.Middle(Font::Icons) * em : baseline;
            const Engine::Color color = letter.Tint ? letter.Tint->WithAlpha(letter.Tint->A * Color.A) : Color;
            brush.DrawGlyph(letter.Glyph, {x, y}, em, forcedColor.value_or(color));
            x += letter.Advance * size;
        }
        // `x` now stands behind the last letter kept, which is where the ellipsis belongs.
        if (line.CutShort) {
            brush.DrawGlyph(block.Ellipsis(), {x, baseline}, size, forcedColor.value_or(Color));
        }
        top -= height;
    }
}

void Text::Invalidate() {
    _stale = true;
    Layout::MarkDirty(GetObject());
}

TextBlock& Text::Shaped() const {
    if (std::exchange(_stale, false)) {
        _block->SetText(_text, _style);
    }
    return *_block;
}

const TextBlock& Text::Fitted() const {
    // Fits on every call, because the rectangle can change size without the text becoming stale.
    Shaped().Fit(GetRect().Size());
    return *_block;
}

float Text::CaretScroll() const {
    // How far the caret lies beyond the right edge: at 250 in a rectangle 200 wide the text moves
    // left by 50, and up to 200 it stays put.
    return _caret ? std::max(WidthOf(Shaped().Letters(), *_caret) * ShownFontSize() - GetRect().Width(), 0.0f) : 0.0f;
}

} // namespace Engine
