/*
 * Checks the path of a text from its markup to its lines: tags are read into letters, letters are
 * broken into lines, and the lines are fitted to the rectangle. The line breaking test calls those
 * steps directly with made-up letter widths, so that no font has a part in it. The others go
 * through one Text of 300 by 40 and compare what it shows with what was written.
 */
#include "UiTest.h"

#include "engine/ui/text/LineBreaker.h"

namespace Engine {
namespace {

class TextTest : public UiTest {
protected:
    Text& _text = RectTransform::Create(_canvas, "Text").SetSize({300, 40}).Add<Text>();
};

TEST_F(TextTest, BreaksLinesWhereTheLanguageAllows) {
    // Every letter is made one em wide, and a line holds five.
    const std::pair<std::string_view, std::string_view> cases[] = {{"ab cd ef", "ab cd|ef"},
                                                                   {"abcde   fg", "abcde|fg"},
                                                                   {"abc-def", "abc-|def"},
                                                                   {"abcdefg", "abcde|fg"},
                                                                   {"a\n\nb\n", "a||b|"},
                                                                   {"ab cd !", "ab|cd !"},
                                                                   {"艦隊を配置する", "艦隊を配置|する"},
                                                                   {"艦隊を配置。次", "艦隊を配|置。次"},
                                                                   {"艦隊配置「次」", "艦隊配置|「次」"},
                                                                   {"", ""}};
    for (const auto& [text, expected] : cases) {
        std::vector<Letter> letters;
        ReadMarkup(text, {}, letters);
        for (Letter& letter : letters) {
            // Has to follow the reading of the markup, which makes the letters, and come before
            // the breaking, which adds up their widths.
            letter.Advance = 1;
        }
        std::vector<TextLine> lines;
        BreakLines(letters, 5, lines);
        std::string shown;
        for (const TextLine& line : lines) {
            // A line runs from First up to but not including End. Each gets a bar in front, so
            // empty lines show as well: "a\n\nb\n" gives four lines and "|a||b|".
            shown += "|" + PlainText(std::span(letters).subspan(line.First, line.End - line.First));
        }
        // Drops the leading bar. Even an empty text must yield one line, or substr would throw on
        // the empty string.
        EXPECT_EQ(shown.substr(1), expected);
    }
}

TEST_F(TextTest, ReadsItsTagsAndLeavesTheRest) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"<b>a</b><color=#FF0000>b</color><size=50%>c</size> <icon=flash>", "abc"},
        {"1 < 2 <x> <color=#12> <size=> <b", "1 < 2 <x> <color=#12> <size=> <b"},
        {"</color>a<br>b", "a\nb"},
        {Text::Escape("<b>Ace</b>"), "<b>Ace</b>"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(_text.SetText(text).ShownText(), expected);
    }
    // Capitals can change the length, as ß becomes SS, and must leave the tags alone.
    EXPECT_EQ(_text.SetCapitals(true).SetText("größe é <color=red>ёж</color>").ShownText(), "GRÖSSE É ЁЖ");
}

TEST_F(TextTest, AnEscapedNameShowsAsWrittenAloneOrAmongTags) {
    for (const std::string_view name : {"<b>Bold", "a<b", "1 > 0 & 2", "<color=red>x</color>", "<lt>", "<br", "<"}) {
        const std::string escaped = Text::Escape(name);
        // The same name is tried alone, in a colour and between nested tags, as its stray "<" must
        // not join with the markup around it.
        for (const std::string& text : {escaped, Text::Colored(escaped, Color::Hex(0x38D6FF)),
                                        fmt::format("<b><size=50%>{}</size></b>", escaped)}) {
            EXPECT_EQ(_text.SetText(text).ShownText(), name) << text;
        }
    }
}

TEST_F(TextTest, EveryFontShowsEveryLanguageAndReportsWhatNoneHas) {
    for (const Font font : {Font::Body, Font::BodyBold, Font::Title, Font::Japanese}) {
        EXPECT_FALSE(_text.SetFont(font).SetText("Größe œ Флот\n艦隊 … • <icon=cart>").HasMissingGlyphs());
    }
    EXPECT_TRUE(_text.SetText("\U0001F680").HasMissingGlyphs());
    // An unknown icon name is reported like a letter that none of the fonts has.
    EXPECT_TRUE(_text.SetIcon("no-such-icon").HasMissingGlyphs());
}

TEST_F(TextTest, ShrinksOrIsCutShortInsteadOfOverflowing) {
    _text.SetText("Schildgeneratorenverbesserung kaufen");
    EXPECT_TRUE(_text.Overflows());
    _text.SetAutoSize(true);
    EXPECT_FALSE(_text.Overflows());
    const float size = _text.ShownFontSize();
    // One size larger no longer fits, so the text was not shrunk further than it had to be.
    EXPECT_TRUE(_text.SetAutoSize(false).SetFontSize(size + 1).Overflows());

    for (const bool wrap : {true, false}) {
        _text.SetStyle({.Wrap = wrap, .Ellipsis = true});
        EXPECT_FALSE(_text.Overflows());
        EXPECT_EQ(_text.LineCount(), 1);
        // Half a unit is left for rounding over the width of 300.
        EXPECT_LE(_text.ShownRect().Width(), 300.5f);
    }
}

} // namespace
} // namespace Engine
