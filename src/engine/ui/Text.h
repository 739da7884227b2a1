#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class TextBlock;

/// Everything about a text that changes its measures.
struct TextStyle {
    Engine::Font Font = Engine::Font::Body;
    /// The height of an em in canvas units; with `AutoSize`, the largest.
    float Size = 28.0f;
    Anchor Alignment = Anchor::Left;
    bool Wrap = true;
    /// Shrinks as far as `MinSize` until the text fits its rectangle.
    bool AutoSize = false;
    float MinSize = 10.0f;
    /// What still does not fit ends in "…" instead of spilling out.
    bool Ellipsis = false;
    bool Capitals = false;
    /// Off only where the text itself is edited, as in an input field. Elsewhere what players, the backend or other
    /// players wrote goes through `Text::Escape`, which needs the tags on.
    bool Tags = true;
    // In ems.
    float LineHeight = 1.2f;
    float LetterSpacing = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in a rectangle. It knows these tags:
///
///     <color=#38D6FF>..</color>   <b>..</b>   <size=70%>..</size>   <icon=flash>   <br>   <lt> (for "<")
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    Text(const Text& original);
    ~Text() override;

    /// Makes `text` show as it is written, also within other marked-up text. Once: twice shows the escapes.
    static std::string Escape(std::string_view text);
    /// `text` between colour tags.
    static std::string Colored(std::string_view text, Engine::Color color);

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same.
    Text& SetText(std::string_view text);
    /// Shows one icon of the icon font, as large as the font size.
    Text& SetIcon(std::string_view name);

    const TextStyle& Style() const { return _style; }
    Text& SetStyle(const TextStyle& style);
    Text& SetFont(Font font);
    Text& SetFontSize(float size);
    Text& SetAlignment(Anchor alignment);
    Text& SetWrap(bool wrap);
    Text& SetAutoSize(bool autoSize, float minSize = TextStyle().MinSize);
    Text& SetCapitals(bool capitals);

    /// On unbroken lines at the full font size.
    float PreferredWidth() const { return PreferredLength(0); }
    /// After auto-sizing.
    float ShownFontSize() const;
    int LineCount() const;
    /// Where the lines are, in the rectangle's space.
    Rect ShownRect() const;
    /// Without tags and icons, and in capitals if it is shown so.
    std::string ShownText() const;
    /// It spills out of its rectangle or breaks a word in two. An ellipsis is no overflow.
    bool Overflows() const;
    /// It holds a character or an icon that no font has.
    bool HasMissingGlyphs() const;

    /// For text input: keeps the place before this character inside the rectangle, and marks it while `lit`.
    void SetCaret(std::optional<std::size_t> index, bool lit = false);
    /// The place between the characters of the first line that is nearest to `localX`.
    std::size_t CaretAt(float localX) const;

    float PreferredLength(int axis) const override;
    float MinLength(int axis) const override;
    void Paint(Brush& brush) const override;

    /// A copy just below the letters, which keeps them readable over a scene.
    Engine::Color ShadowColor = Engine::Color::Clear();

private:
    void Invalidate();
    TextBlock& Shaped() const;
    const TextBlock& Fitted() const;
    float CaretScroll() const;
    void PaintLetters(Brush& brush, Vector2 offset, std::optional<Engine::Color> forcedColor) const;

    std::string _text;
    TextStyle _style;
    std::optional<std::size_t> _caret;
    bool _caretLit = false;
    std::unique_ptr<TextBlock> _block;
    mutable bool _stale = true;
};

} // namespace Engine
