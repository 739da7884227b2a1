/*
 * Assembles the top bar, its counters and the shared popups in two variants, and the bottom
 * navigation with its locks. Both variants use the same helpers for counters and popups and differ
 * in the left row: one has the profile, the other a back button and a title. Texts that depend on
 * the language are written by small callbacks, which run once during building and again on each
 * language change. The returned references let a scene add to the bar or wire the back button.
 */
#include "progression/rewards/PlayerHud.h"

#include "building/fleet/preview/ShipInfoUI.h"
#include "building/ship/picker/ComponentInfo.h"
#include "core/localization/Localization.h"
#include "core/navigation/NavigationBar.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "engine/ui/Canvas.h"
#include "online/profile/ProfileAndSettingsScreen.h"
#include "online/social/AvatarUI.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/RewardsPresentation.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/counters/PlayerLevelUI.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/store/energy/EnergyBuyPanel.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"
#include "progression/tutorial/TutorialPieces.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// Both the width that the label is built with and the upper limit when it is fitted.
constexpr float WidestName = 320.0f;

/// Keeps the level close behind a short name.
void FitToName(const ShipInfoUI& label) {
    // Takes the widest of the label's texts, because the caption above or below the name may be
    // the longer one and differs between languages.
    float width = 0.0f;
    for (const Engine::Text* line : label.GetObject().GetAllInChildren<Engine::Text>()) {
        width = std::max(width, line->PreferredWidth());
    }
    // Texts of 90 and 140 units give 140 plus the gap, while one of 400 is held at 320.
    Engine::RectOf(label).SetWidth(std::min(width + Theme::Gap, WidestName));
}

// The flag reaches the coin and gem counters; the energy counter is built the same way on both
// kinds of screen.
void BuildCounters(Object& row, bool leadToShop) {
    EnergyBarUI::Build(row);
    CurrencyUI::Build(row, CurrencyType::Coins, leadToShop);
    CurrencyUI::Build(row, CurrencyType::Gems, leadToShop);
}

/// One line for each popup that any screen with counters may open.
void BuildPopups(Object& canvas) {
    // Takes no canvas, unlike the popups below. The level-up screen and the reward cards reach it
    // through `Instance` when they play their effects, so a screen with these popups needs it.
    UIEffectsController::Build();
    RewardsPresentation::Build(canvas);
    LevelUpScreen::Build(canvas);
    ComponentInfo::Build(canvas);
    EnergyBuyPanel::Build(canvas);
}

ThemedButton& BuildAvatar(Kit::Parent row) {
    ThemedButton& card = Kit::Card(row, "Profile", Vector2(Theme::SmallControl));
    card.SetStyle(ButtonStyle::Secondary);
    card.Frame().Corners = Kit::CutCorners(12.0f);
    Engine::Shape& window = Kit::Fill(card, "Window", Theme::Raised);
    window.Corners = Kit::CutCorners(11.0f);
    // The window lies one line width inside the card, with corners cut by 11 instead of 12 to
    // follow its outline. The mask clips the avatar to that shape.
    window.GetRect().Stretch(Theme::LineWidth).Add<Engine::Mask>();
    Engine::Image& picture = Kit::Picture(window, "Avatar");
    picture.GetObject().Add<AvatarUI>(picture);
    // The card itself is the button; the caller wires its click.
    return card;
}

/// Dims a tab, and says from which level it opens, until the task is complete.
void BuildTabLock(const NavigationBar::Tab& tab, std::string taskID, int level) {
    Engine::Shape& cover = Kit::Fill(tab.Object, "Lock", Theme::Ground.WithAlpha(0.6f));
    // The cover takes the task id, so `TutorialLock` and not this function decides when the tab is
    // free. The level is used for the caption alone.
    cover.GetRect().Stretch({0.0f, Theme::LineWidth, 0.0f, 0.0f}).Add<TutorialLock>(std::move(taskID));
    Engine::Text& caption = Kit::Value(cover, "Level", TextKind::Tag);
    caption.GetRect().Place(Anchor::Top, {100, -28}, {128, 36});
    // `level` is captured by value because the callback outlives this call. The caption is an
    // object in the scene and is also the subscriber, so a reference to it is enough.
    const auto showLevel = [&caption, level] {
        caption.SetText(Kit::WithIcon(Theme::Icon::Lock, Localization::Format("{0} LVL", level)));
    };
    // The event reports later changes only, so the first text has to be set here.
    showLevel();
    Localization::OnLanguageChanged().Add(caption, showLevel);
}

} // namespace

PlayerHud PlayerHud::Build() {
    const Engine::BuildScope scope;
    RectTransform& canvas = Kit::Screen("PlayerHud", Theme::Order::Bars);
    const Kit::TopBarParts bar = Kit::TopBar(canvas);

    ThemedButton& profile = BuildAvatar(bar.Left);
    ShipInfoUI& name = ShipInfoUI::Build(bar.Left.GetObject(), "PlayerName", {WidestName, Theme::SmallControl});
    // Reads the player's name anew at each call and fits the width again, since a new nickname or
    // language changes how long the texts are. It serves the first display, the language event and
    // the nickname event.
    const auto showName = [&name] {
        name.SetData(Localization::GetText("Name"),
                     PersistentData::Instance->AllPlayerData->PlayerDataPublic->PlayerName);
        FitToName(name);
    };
    showName();
    Localization::OnLanguageChanged().Add(name, showName);
    // Built after the name so that it follows it in the row; the width set by `FitToName` decides
    // how close it stands.
    PlayerLevelUI::Build(bar.Left.GetObject());

    BuildCounters(bar.Right.GetObject(), true);
    ThemedButton& settings = Kit::IconButton(bar.Right, "Settings", "settings", ButtonStyle::Quiet);
    // Between the tutorial's hints and the popups: a new player can always reach the sound and the language.
    settings.GetObject().Add<Engine::Canvas>().SetSortOrder(Theme::Order::Popup - 1);
    BuildPopups(canvas.GetObject());

    // One screen serves two buttons: the avatar opens the profile, and the gear opens the
    // settings.
    auto& screen = ProfileAndSettingsScreen::Build(canvas.GetObject());
    screen.Profile().OnNicknameChanged.Add(name, showName);
    profile.OnClick.Add(&screen, &ProfileAndSettingsScreen::Button_Open);
    settings.OnClick.Add(&screen, &ProfileAndSettingsScreen::Button_OpenSettings);
    return {.Left = bar.Left, .Canvas = canvas, .Name = &name};
}

// Has no name label and no profile screen, so `Name` stays null. The counters don't lead to the
// shop here.
PlayerHud PlayerHud::BuildWithBack(std::string_view titleKey) {
    const Engine::BuildScope scope;
    RectTransform& canvas = Kit::Screen("PlayerHud", Theme::Order::Bars);
    const Kit::TopBarParts bar = Kit::TopBar(canvas);
    ThemedButton& back = Kit::BackAndTitle(bar.Left, titleKey);
    BuildCounters(bar.Right.GetObject(), false);
    BuildPopups(canvas.GetObject());
    return {.Left = bar.Left, .Canvas = canvas, .Back = &back};
}

void BuildMainNavigation() {
    const Engine::BuildScope scope;
    const NavigationBar bar = NavigationBar::Build(Kit::Screen("Navigation", Theme::Order::Bars).GetObject());
    // An otherwise empty box that fixes where the badge sits at the top of the tab, apart from the
    // tab's own contents.
    RectTransform& corner = Kit::Box(bar.Research.Object, "BadgePlace").Place(Anchor::Top, {0, -20}, {96, 52});
    Highlight::Build(corner.GetObject(), HighlightsIDs::ResearchTab);
    // The task id and the number are separate arguments: the first opens the tab, the second is
    // what the player reads. Change them together.
    BuildTabLock(bar.Research, "LevelUp_lvl2", 2);
    BuildTabLock(bar.Map, "LevelUp_lvl3", 3);
}

} // namespace Quorvex
