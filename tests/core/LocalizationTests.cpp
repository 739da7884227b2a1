#include "app/Wiring.h"
#include "core/localization/LanguageButton.h"
#include "core/localization/LanguageScreen.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationAndFontChangerComponent.h"
#include "core/localization/LocalizationChanger.h"
#include "core/localization/LocalizationComponent.h"
#include "core/localization/LocalizationTable.h"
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
    EXPECT_TRUE(table.Contains("Loading"));
    for (const std::string& fault : table.Check()) {
        ADD_FAILURE() << fault;
    }
}

TEST(Texts, TheCheckNamesFileKeyAndFault) {
    LocalizationTable table;
    ASSERT_TRUE(table.Merge(R"({"{0} of {1}": {"DE": "{1}: {0}", "FR": "{0} sur", "RU": "{0} из {1",
                                                "JP": "<b>{0}/{1}"}, "Go": {"DE": "Los", "FR": "Va", "RU": "Ну"}})",
                            "a.json"));
    EXPECT_FALSE(table.Merge(R"({"Key": "Text"})", "b.json"));
    EXPECT_THAT(table.Check(), testing::ElementsAre(R"(a.json: "Go": no JP text)",
                                                    R"(a.json: "{0} of {1}": broken placeholders in FR)",
                                                    R"(a.json: "{0} of {1}": broken tags in JP)",
                                                    R"(a.json: "{0} of {1}": broken placeholders in RU)"));
}

class Languages : public CoreTest {
protected:
    Languages() {
        LocalizationTable table;
        EXPECT_TRUE(table.Merge(R"({"Fire": {"DE": "Feuer aus allen Rohren"}, "Level {0}": {"DE": "Stufe {0}"}})", ""));
        Localization::LoadLocalizationData(std::move(table));
    }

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
    EXPECT_EQ(Localization::GetText(" Fire "), "Feuer aus allen Rohren");
    EXPECT_EQ(Localization::GetText(" Water "), " Water ");
    EXPECT_EQ(Localization::Format("Level {0}", 3), "Stufe 3");
    Localization::SetLanguage("FR");
    EXPECT_EQ(Localization::GetText("Fire"), "Fire");
}

TEST_F(Languages, TranslationsShrinkOrScrollAndEnglishRestoresTheAuthoredLook) {
    const Engine::Text& shrinking = AddText(false);
    const Engine::Text& scrolling = AddText(true);
    const Engine::TextStyle authored = shrinking.Style();

    Localization::SetLanguage("DE");
    Game().Wait(2.0f);
    EXPECT_LT(shrinking.ShownFontSize(), authored.Size);
    EXPECT_FALSE(scrolling.IsEnabled());
    const Engine::Ref marquee = scrolling.GetObject().GetInChildren<Engine::ScrollRect>();
    EXPECT_GT(marquee->HorizontalNormalizedPosition(), 0.2f);

    Localization::SetLanguage("EN");
    EXPECT_EQ(shrinking.GetText(), "Fire");
    EXPECT_EQ(shrinking.Style(), authored);
    EXPECT_TRUE(scrolling.IsEnabled());
    EXPECT_FALSE(marquee);
}

TEST_F(Languages, ALabelKeepsTheSizeItWasGivenAfterItAppeared) {
    Engine::Object& panel = Kit::Panel(Kit::Screen("Screen"), "German").GetObject();
    panel.Add<LanguageButton>().Language = "DE";
    const Engine::Text& label = Kit::Label(panel, "Fire").SetFontSize(55.0f);
    Play("tap German\n wait-text \"Feuer aus allen Rohren\"");
    Localization::SetLanguage("EN");
    EXPECT_EQ(label.Style().Size, 55.0f);
}

TEST_F(Languages, AChoiceFromTheListOrTheKeyboardIsKeptForTheNextStart) {
    Engine::Scenes::Get().Register("Settings", [] { LanguageScreen::Build(Kit::Screen("Screen").GetObject()); });
    Play("load-scene Settings\n key LeftControl+J");
    EXPECT_EQ(PrefsManager::GetLanguage(), "JP");
    Engine::Input::SetTextEntry(true);
    Play("key LeftControl+D");
    Engine::Input::SetTextEntry(false);
    EXPECT_EQ(PrefsManager::GetLanguage(), "JP");

    LanguageScreen::Instance->ShowPopup();
    Game().Step(2);
    EXPECT_EQ(Localization::LanguageKey(), "JP") << "opening the list changes nothing";
    Play("tap Français");
    StartWithManagers();
    EXPECT_EQ(Localization::LanguageKey(), "FR");
}

TEST_F(Languages, AnAuthoredKeyHoldsOverTheChangersOwnAndOnlyJapaneseHasAFont) {
    Engine::Text& text = Kit::Box(Kit::Screen("Screen"), "Text").Add<Engine::Text>();
    const auto& authored = text.GetObject().Add<LocalizationComponent>("Fire");
    auto& changer = text.GetObject().Add<LocalizationAndFontChangerComponent>("Water");
    Localization::SetLanguage("DE");
    EXPECT_EQ(text.GetText(), "Feuer aus allen Rohren");
    changer.ChangeKey("Earth");
    EXPECT_EQ(authored.Key, "Earth");

    EXPECT_EQ(LocalizationChanger::Instance->GetFont("JP"), Engine::Font::Japanese);
    EXPECT_EQ(LocalizationChanger::Instance->GetFont("DE"), std::nullopt);
}

} // namespace
} // namespace Quorvex
