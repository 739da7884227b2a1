/*
 * Checks the translation tables, the choice of plural forms, and how texts on screen react when
 * the language changes. A table is filled by merging JSON under a file name, then either inspected
 * with Check or moved into Localization, which answers lookups for the current language. The
 * Languages fixture loads a table with two keys, both translated into German only, so other
 * languages show what happens when a text is missing. Language and table are reached through
 * static calls, so a lookup depends on the last SetLanguage before it.
 */
#include "app/Wiring.h"
#include "core/localization/LanguageButton.h"
#include "core/localization/LanguageScreen.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationAndFontChangerComponent.h"
#include "core/localization/LocalizationChanger.h"
#include "core/localization/LocalizationComponent.h"
#include "core/localization/LocalizationTable.h"
#include "core/localization/PluralRules.h"
#include "core/localization/ScrollText.h"
#include "core/ui/Kit.h"
#include "data/PrefsManager.h"
#include "engine/input/Input.h"
#include "tests/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

TEST(Texts, AreAllTranslatedWithTheirPlaceholders) {
    const LocalizationTable table = LocalizationTable::Load((ContentFolder() / "texts").string());
    // Guards against a table that came up empty, which would have no faults to report.
    EXPECT_TRUE(table.Contains("Loading"));
    for (const std::string& fault : table.Check()) {
        // ADD_FAILURE does not end the test, so one run lists all the faults found.
        ADD_FAILURE() << fault;
    }
}

TEST(Texts, TheCheckNamesFileKeyAndFault) {
    LocalizationTable table;
    // The long key carries three faults: French lacks {1}, Russian leaves {1 unclosed, and
    // Japanese opens a tag without closing it. German merely swaps the placeholders, which is
    // allowed.
    ASSERT_TRUE(table.Merge(R"({"{0} of {1}": {"DE": "{1}: {0}", "FR": "{0} sur", "RU": "{0} из {1",
                                                "JP": "<b>{0}/{1}"}, "Go": {"DE": "Los", "FR": "Va", "RU": "Ну"}})",
                            "a.json"));
    // A key needs an object with a text per language. A bare string makes Merge return false.
    EXPECT_FALSE(table.Merge(R"({"Key": "Text"})", "b.json"));
    // The order is part of the check: "Go" sorts before "{0}" although it was merged later, and
    // the languages follow as FR, JP, RU.
    EXPECT_THAT(table.Check(), testing::ElementsAre(R"(a.json: "Go": no JP text)",
                                                    R"(a.json: "{0} of {1}": broken placeholders in FR)",
                                                    R"(a.json: "{0} of {1}": broken tags in JP)",
                                                    R"(a.json: "{0} of {1}": broken placeholders in RU)"));
}

TEST(Texts, TheCheckCountsPluralFormsAndFrenchBlanks) {
    LocalizationTable table;
    // French has one form where two are needed, while Japanese may drop the choice altogether. In
    // the second key, Japanese uses a {1} that the key does not have. The third key is itself
    // unclosed, so it is reported for English as well as for its translations.
    ASSERT_TRUE(table.Merge(R"({"{0} {0|coin|coins}": {"DE": "{0} {0|Münze|Münzen}", "FR": "{0} {0|pièce}",
                                "RU": "{0} {0|монета|монеты|монет}", "JP": "{0}コイン"},
                                "Exit?": {"DE": "Los?", "FR": "Quitter ?", "RU": "Выйти?", "JP": "{1|終了}"},
                                "{0|a|b": {"DE": "x", "FR": "x", "RU": "x", "JP": "x"}})",
                            "a.json"));
    // Keys are compared character by character: "{0|" comes before "{0}" because '|' precedes '}'.
    EXPECT_THAT(table.Check(),
                testing::ElementsAre(
                    R"(a.json: "Exit?": a plain blank before : ; ! ? in FR)",
                    R"(a.json: "Exit?": broken placeholders in JP)", R"(a.json: "{0|a|b": wrong plural forms in EN)",
                    R"(a.json: "{0|a|b": broken placeholders in DE)", R"(a.json: "{0|a|b": broken placeholders in FR)",
                    R"(a.json: "{0|a|b": broken placeholders in JP)", R"(a.json: "{0|a|b": broken placeholders in RU)",
                    R"(a.json: "{0} {0|coin|coins}": wrong plural forms in FR)"));
}

TEST(Texts, EachLanguageBendsANounAfterANumberItsOwnWay) {
    struct Case {
        const char* Language;
        double Number;
        std::size_t Form;
    };
    // Form 0 is the singular. French uses it below 2, so 1.5 counts as one. Russian goes by the
    // last digits: 21 and 101 behave like 1, and 24 like 2, but 11, 12, 111 and 114 take form 2. A
    // Russian fraction takes form 1, and -3 is treated like 3. Japanese has a single form, so 5
    // also gives 0.
    for (const Case& test :
         {Case{"EN", 1, 0},   Case{"EN", 0, 1},   Case{"EN", 2, 1},   Case{"EN", 1.5, 1}, Case{"DE", 1, 0},
          Case{"DE", 21, 1},  Case{"FR", 0, 0},   Case{"FR", 1.5, 0}, Case{"FR", 2, 1},   Case{"RU", 1, 0},
          Case{"RU", 21, 0},  Case{"RU", 101, 0}, Case{"RU", 11, 2},  Case{"RU", 111, 2}, Case{"RU", 2, 1},
          Case{"RU", 24, 1},  Case{"RU", 12, 2},  Case{"RU", 114, 2}, Case{"RU", 5, 2},   Case{"RU", 0, 2},
          Case{"RU", 1.5, 1}, Case{"RU", -3, 1},  Case{"JP", 1, 0},   Case{"JP", 5, 0}}) {
        EXPECT_EQ(PluralRules::FormOf(test.Language, test.Number), test.Form) << test.Language << " " << test.Number;
    }
}

class Languages : public CoreTest {
protected:
    Languages() {
        LocalizationTable table;
        EXPECT_TRUE(table.Merge(R"({"Fire": {"DE": "Feuer aus allen Rohren"}, "Level {0}": {"DE": "Stufe {0}"}})", ""));
        Localization::LoadLocalizationData(std::move(table));
    }

    // Builds a text in a box of 120 by 40, too small for the German wording at its authored size.
    // The flag decides whether such a text shrinks (false) or scrolls (true).
    static Engine::Text& AddText(bool overflow) {
        const Engine::BuildScope scope;
        auto& text =
            Kit::Box(Kit::Screen("Screen"), "Text").Place(Engine::Anchor::Center, {}, {120, 40}).Add<Engine::Text>();
        text.GetObject().Add<LocalizationAndFontChangerComponent>("Fire").EnableOverflow = overflow;
        return text;
    }
};

TEST_F(Languages, WhatHasNoTranslationComesBackAsItWas) {
    Localization::SetLanguage("DE");
    // The blanks around a key are ignored for the lookup, but a miss returns the caller's text
    // with its blanks intact.
    EXPECT_EQ(Localization::GetText(" Fire "), "Feuer aus allen Rohren");
    EXPECT_EQ(Localization::GetText(" Water "), " Water ");
    EXPECT_EQ(Localization::Format("Level {0}", 3), "Stufe 3");
    Localization::SetLanguage("FR");
    EXPECT_EQ(Localization::GetText("Fire"), "Fire");
}

TEST_F(Languages, APluralChoiceTakesTheFormOfItsNumberInTheTextsLanguage) {
    LocalizationTable table;
    EXPECT_TRUE(table.Merge(R"({"{0} of {1} {1|ship|ships}": {"RU": "{0} из {1} {1|корабля|кораблей|кораблей}"},
                                "{0} {0|ship|ships} left": {"DE": "Noch {0} {0|Schiff|Schiffe}"}})",
                            ""));
    Localization::LoadLocalizationData(std::move(table));
    Localization::SetLanguage("RU");
    // The number in front of the bar picks the argument that decides. Here it is 21, not 3, so
    // Russian takes form 0; with 25 it takes form 2.
    EXPECT_EQ(Localization::Format("{0} of {1} {1|ship|ships}", 3, 21), "3 из 21 корабля");
    EXPECT_EQ(Localization::Format("{0} of {1} {1|ship|ships}", 3, 25), "3 из 25 кораблей");
    // Without a Russian text the English one is bent the English way.
    EXPECT_EQ(Localization::Format("{0} {0|ship|ships} left", 1), "1 ship left");
    EXPECT_EQ(Localization::Format("{0} {0|ship|ships} left", 3), "3 ships left");
    Localization::SetLanguage("DE");
    EXPECT_EQ(Localization::Format("{0} {0|ship|ships} left", 1), "Noch 1 Schiff");
    // An argument that is not a number cannot select the singular, so the plural form is used.
    EXPECT_EQ(Localization::Format("{0} {0|ship|ships} left", std::string("many")), "Noch many Schiffe");
    Localization::SetLanguage("EN");
}

TEST_F(Languages, TranslationsShrinkOrScrollAndEnglishRestoresTheAuthoredLook) {
    const Engine::Text& shrinking = AddText(false);
    const Engine::Text& scrolling = AddText(true);
    // A copy taken before any translation, to compare with the style after the return to English.
    const Engine::TextStyle authored = shrinking.Style();

    Localization::SetLanguage("DE");
    Game().Wait(2.0f);
    EXPECT_LT(shrinking.ShownFontSize(), authored.Size);
    EXPECT_FALSE(scrolling.IsEnabled());
    // With overflow enabled, the text itself is switched off and a scroll view below it shows the
    // wording. After two seconds it must have moved visibly.
    const Engine::Ref marquee = scrolling.GetObject().GetInChildren<Engine::ScrollRect>();
    EXPECT_GT(marquee->HorizontalNormalizedPosition(), 0.2f);

    Localization::SetLanguage("EN");
    EXPECT_EQ(shrinking.GetText(), "Fire");
    EXPECT_EQ(shrinking.Style(), authored);
    EXPECT_TRUE(scrolling.IsEnabled());
    // The reference turns false once its target is gone, so this shows that the scroll view was
    // removed and not just hidden.
    EXPECT_FALSE(marquee);
}

TEST_F(Languages, ALabelKeepsTheSizeItWasGivenAfterItAppeared) {
    Engine::Object& panel = Kit::Panel(Kit::Screen("Screen"), "German").GetObject();
    panel.Add<LanguageButton>().Language = "DE";
    // The size is changed after the label was created. Returning to English must bring back 55,
    // not the size the label was built with.
    const Engine::Text& label = Kit::Label(panel, "Fire").SetFontSize(55.0f);
    Play("tap German\n wait-text \"Feuer aus allen Rohren\"");
    Localization::SetLanguage("EN");
    EXPECT_EQ(label.Style().Size, 55.0f);
}

TEST_F(Languages, AChoiceFromTheListOrTheKeyboardIsKeptForTheNextStart) {
    Engine::Scenes::Get().Register("Settings", [] { LanguageScreen::Build(Kit::Screen("Screen").GetObject()); });
    Play("load-scene Settings\n key LeftControl+J");
    EXPECT_EQ(PrefsManager::GetLanguage(), "JP");
    // While text is being entered, the shortcut must be ignored, so the German one below leaves
    // Japanese stored.
    Engine::Input::SetTextEntry(true);
    Play("key LeftControl+D");
    Engine::Input::SetTextEntry(false);
    EXPECT_EQ(PrefsManager::GetLanguage(), "JP");

    LanguageScreen::Instance->ShowPopup();
    Game().Step(2);
    EXPECT_EQ(Localization::LanguageKey(), "JP") << "opening the list changes nothing";
    Play("tap Français");
    // Starts the managers again, so the language now has to come from the stored choice.
    StartWithManagers();
    EXPECT_EQ(Localization::LanguageKey(), "FR");
}

TEST_F(Languages, AnAuthoredKeyHoldsOverTheChangersOwnAndOnlyJapaneseHasAFont) {
    Engine::Text& text = Kit::Box(Kit::Screen("Screen"), "Text").Add<Engine::Text>();
    const auto& authored = text.GetObject().Add<LocalizationComponent>("Fire");
    // The text already has a component with its own key, so "Water" has no effect and the German
    // wording for "Fire" appears.
    auto& changer = text.GetObject().Add<LocalizationAndFontChangerComponent>("Water");
    Localization::SetLanguage("DE");
    EXPECT_EQ(text.GetText(), "Feuer aus allen Rohren");
    // The new key is written through to the other component, which keeps both in agreement.
    changer.ChangeKey("Earth");
    EXPECT_EQ(authored.Key, "Earth");

    EXPECT_EQ(LocalizationChanger::Instance->GetFont("JP"), Engine::Font::Japanese);
    // A language without a font of its own gives nullopt, not some default font.
    EXPECT_EQ(LocalizationChanger::Instance->GetFont("DE"), std::nullopt);
}

} // namespace
} // namespace Quorvex
