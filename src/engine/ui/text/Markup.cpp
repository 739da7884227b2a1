/*
 * Reads a string from front to back and appends one styled letter for each character or icon. At
 * each position `Reader` first tries to take a whole tag, which changes the current style or adds
 * a letter, and otherwise takes one character. The style lives in the reader, so it starts afresh
 * with each `ReadMarkup`. Letters that get a glyph go through `Add`, which also adjusts the
 * advance of the letter before.
 */
#include "engine/ui/text/Markup.h"

#include "base/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

constexpr char32_t SharpS = U'ß';
/// Stands for an icon that the font lacks; no typeface has it.
constexpr char32_t NoSuchIcon = 0x10FFFF;

/// Covers the Latin and Cyrillic letters of the game's languages.
char32_t ToCapital(char32_t character) {
    struct Range {
        char32_t First;
        char32_t Last;
        char32_t FirstCapital;
    };
    constexpr std::array<Range, 7> Ranges{{{U'a', U'z', U'A'},
                                           {U'à', U'ö', U'À'},
                                           {U'ø', U'þ', U'Ø'},
                                           {U'ÿ', U'ÿ', U'Ÿ'},
                                           {U'œ', U'œ', U'Œ'},
                                           {U'а', U'я', U'А'},
                                           {U'ѐ', U'џ', U'Ѐ'}}};
    // A letter keeps its distance from the start of its range: é is 0xE9, 9 after à, and becomes
    // 0xC0 + 9 = 0xC9, É. The Latin ranges leave out ÷, which lies between ö and ø and has no
    // capital.
    for (const Range& range : Ranges) {
        if (character >= range.First && character <= range.Last) {
            return character - range.First + range.FirstCapital;
        }
    }
    return character;
}

// The names are matched exactly, in lower case; any other text is left to `Color::Parse`.
std::optional<Color> ReadColor(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, std::uint32_t>, 4> Names{
        {{"white", 0xFFFFFF}, {"red", 0xFF0000}, {"green", 0x00FF00}, {"yellow", 0xFFFF00}}};
    for (const auto& [name, value] : Names) {
        if (text == name) {
            return Color::Hex(value);
        }
    }
    return Color::Parse(text);
}

/// "70%" is 0.7.
std::optional<float> ReadScale(std::string_view text) {
    constexpr int LargestPercent = 400;
    int percent = 0;
    const char* end = text.data() + text.size();
    // Exactly "%" must remain after the number, so "70" and "70.5%" are refused. When there are no
    // digits or the number overflows, `percent` keeps its 0 and is refused as well. "900%" is
    // accepted and held to 4.0.
    if (std::string_view(std::from_chars(text.data(), end, percent).ptr, end) != "%" || percent <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(std::min(percent, LargestPercent)) / 100.0f;
}

class Reader {
public:
    Reader(const MarkupOptions& options, std::vector<Letter>& letters) : _options(options), _letters(letters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            if (!TakeTag(text)) {
                AddCharacter(Base::Utf8::Take(text));
            }
        }
    }

private:
    // Leaves `text` untouched when it returns false, so `Read` then shows the "<" as a character
    // and tries again from the next one. In "<x<b>" the tag "x<b" is unknown, "<" and "x" become
    // letters, and "<b>" still works.
    bool TakeTag(std::string_view& text) {
        if (!_options.Tags || !text.starts_with('<')) {
            return false;
        }
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos ? !Apply(tag) : !Apply(tag.substr(0, equals), tag.substr(equals + 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            _bold = tag == "b";
        } else if (tag == "/color") {
            // Colours nest: this returns to the one before, and does nothing when none is open.
            // Bold and size do not nest, so a single closing tag ends them.
            _tints.resize(_tints.empty() ? 0 : _tints.size() - 1);
        } else if (tag == "/size") {
            _scale = 1.0f;
        } else if (tag == "br" || tag == "lt") {
            AddCharacter(tag == "br" ? U'\n' : U'<');
        } else {
            return false;
        }
        return true;
    }

    // A value that cannot be read makes the whole tag ordinary text, whereas an unknown icon still
    // takes up a letter.
    bool Apply(std::string_view name, std::string_view value) {
        if (name == "icon") {
            const char32_t icon = _fonts.IconCharacter(value);
            Add(icon != 0 ? icon : NoSuchIcon, Font::Icons);
            return true;
        }
        if (const auto tint = name == "color" ? ReadColor(value) : std::nullopt) {
            _tints.push_back(*tint);
            return true;
        }
        if (const auto scale = name == "size" ? ReadScale(value) : std::nullopt) {
            _scale = *scale;
            return true;
        }
        return false;
    }

    void AddCharacter(char32_t character) {
        // Only the body typeface has a bold partner here; in any other the bold tag changes
        // nothing.
        const Font font = _bold && _options.Face == Font::Body ? Font::BodyBold : _options.Face;
        if (character == U'\n') {
            // A newline gets no glyph and no advance, and it keeps the letters on either side from
            // being kerned together.
            _letters.push_back({.Character = character});
        } else if (character == U'\t') {
            // Tabs become spaces, and other characters below the space are dropped, so "\r\n"
            // gives one newline.
            Add(U' ', font);
        } else if (_options.Capitals && character == SharpS) {
            // The capital form is two letters, which `ToCapital` cannot give since it maps one
            // character to one.
            Add(U'S', font);
            Add(U'S', font);
        } else if (character >= U' ') {
            Add(_options.Capitals ? ToCapital(character) : character, font);
        }
    }

    void Add(char32_t character, Font font) {
        const Glyph glyph = _fonts.Find(font, character);
        if (!_letters.empty() && _letters.back().Character != U'\n') {
            // Kerning and spacing go to the letter before, because they are known only once its
            // neighbour is. The last letter of a text thus has no spacing after it. Kerning grows
            // with the current scale, but letter spacing does not: a kerning of -0.04 at scale 0.5
            // with a spacing of 0.1 adds 0.08.
            _letters.back().Advance += _fonts.Kerning(_letters.back().Glyph, glyph) * _scale + _options.LetterSpacing;
        }
        _letters.push_back({.Character = character,
                            .Glyph = glyph,
                            .Scale = _scale,
                            .Advance = glyph.Advance * _scale,
                            .Tint = _tints.empty() ? std::nullopt : std::optional(_tints.back())});
    }

    FontLibrary& _fonts = FontLibrary::Current();
    const MarkupOptions& _options;
    std::vector<Letter>& _letters;
    std::vector<Color> _tints;
    float _scale = 1.0f;
    bool _bold = false;
};

} // namespace

void ReadMarkup(std::string_view text, const MarkupOptions& options, std::vector<Letter>& letters) {
    letters.clear();
    Reader(options, letters).Read(text);
}

// Gives the characters as they were stored, so capitals stay capitals and ß is "SS" if `Capitals`
// was on. Newlines are kept, as their default glyph is not in the icon typeface.
std::string PlainText(std::span<const Letter> letters) {
    std::string text;
    for (const Letter& letter : letters) {
        if (letter.Glyph.Face != Font::Icons) {
            Base::Utf8::Append(text, letter.Character);
        }
    }
    return text;
}

} // namespace Engine
