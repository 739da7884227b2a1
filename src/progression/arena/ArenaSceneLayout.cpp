// The look of the arena screen.

#include "progression/arena/ArenaSceneManager.h"

#include "battle/modes/BattleArenaSceneManager.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "online/social/LeaderboardItem.h"
#include "progression/rewards/PlayerHud.h"
#include "protocol/Names.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr int SkySeed = 23;
constexpr float PageWidth = 1856.0f;
constexpr float SideWidth = 648.0f;
// Filled exactly by the clock row of 96, the button of 128 and the inset of 24 below it. The
// season panel leaves this height free as well, so change them together.
constexpr float BattleHeight = 248.0f;
constexpr float HeadHeight = 96.0f;
constexpr float Inset = 24.0f;
constexpr float ScrollBarRoom = 12.0f;

// Returns the row so that a caller can add to it. The title takes the spare width, which pushes
// whatever is added later to the right end.
RectTransform& BuildHead(Kit::Parent panel, std::string_view icon, std::string_view titleKey) {
    RectTransform& head = Kit::Row(panel, "Head").DockTop(HeadHeight, {Theme::Padding, 0.0f});
    Kit::Icon(head, icon, 44.0f, Theme::Amber);
    Kit::GrowWide(Kit::Label(head, titleKey, TextKind::Heading).SetCapitals(true));
    return head;
}

/// A medal for one of the first ranks, or the range of ranks in figures.
void BuildRanks(Kit::Parent row, int first, int last) {
    RectTransform& place = Kit::Box(row, "Ranks").Place(Anchor::Left, {8, 0}, {152, 88});
    // MedalFor counts from zero, so rank 1 asks for medal 0. A range gets no medal, and a single
    // rank without one falls back to the dim figure.
    const std::string medal = first == last ? LeaderboardItem::MedalFor(first - 1) : std::string();
    if (!medal.empty()) {
        Kit::Picture(place, "Medal").SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(medal));
    }
    Engine::Text& text = Kit::Value(place, "Number").SetFontSize(30.0f).SetAlignment(Anchor::Center);
    text.SetText(first == last ? std::to_string(first) : fmt::format("{}–{}", first, last));
    text.Color = medal.empty() ? Theme::DimText : Theme::Ink;
}

/// An icon and a figure at the right end of the battle button.
Engine::Text& BuildCost(ThemedButton& button, std::string name, std::string_view icon) {
    // The returned text must stay a direct child of this row: OnStart shows or hides the row as
    // the text's parent.
    RectTransform& row = Kit::Row(button, std::move(name), 8.0f, {}, Anchor::Right);
    row.Place(Anchor::Right, {-40, 0}, {184, 64});
    Kit::Icon(row, icon, 48.0f, Theme::Ink);
    Engine::Text& value = Kit::Value(row, "Value", TextKind::Title);
    value.Color = Theme::Ink;
    return value;
}

} // namespace

// Creates the manager first and then the panels, because the Build methods below store the texts
// and containers in it. OnStart and the leaderboard replies use those references without checking
// them, so a part that is dropped here must be dropped there too.
void ArenaSceneManager::BuildScene() {
    Kit::Backdrop(SkySeed);
    RectTransform& page = Kit::Box(Kit::Screen("Arena"), "Page");
    // Both anchors lie on the vertical centre line, and the negative insets push the edges 928
    // outwards on either side. The page is therefore 1856 wide whatever the width of the screen.
    page.Stretch({0.5f, 0}, {0.5f, 1}, {-PageWidth / 2, Theme::TopBarHeight + Inset, -PageWidth / 2, Theme::Margin});
    const PlayerHud hud = PlayerHud::BuildWithBack("Arena");

    auto& manager = Object::Create("ArenaSceneManager").Add<ArenaSceneManager>();
    hud.Back->OnClick.Add(manager, [] { SceneLoader::LoadScene(SceneNames::Map); });
    // Kept for PresentOpponent, which hands it to the battle as the game mode.
    manager._ArenaModeTemplate = BattleSceneManager::TemplateOf<BattleArenaSceneManager>();
    manager._LeaderboardItemPrefab = {"LeaderboardItem", LeaderboardItem::Build};

    RectTransform& side = Kit::Box(page, "Side").DockRight(SideWidth);
    // The right inset is 648 + 24 = 672, which leaves the ladder 1184 of the page's 1856.
    manager.BuildLadder(Kit::Panel(page, "Ladder").GetRect().Stretch({0, 0, SideWidth + Inset, 0}));
    manager.BuildSeasonRewards(Kit::Panel(side, "Season").GetRect().Stretch({0, 0, 0, BattleHeight + Inset}));
    manager.BuildBattle(Kit::Panel(side, "Battle").GetRect().DockBottom(BattleHeight));
}

void ArenaSceneManager::BuildSeasonRewards(RectTransform& area) {
    BuildHead(area, "crown", "Season rewards");
    RectTransform& list = Kit::Column(area, "Rows", 8.0f).Stretch({Inset, HeadHeight, Inset, Inset});
    int first = 1;
    // The table holds just the last rank of each row, and the first follows from the row before,
    // so the ranks must ascend. Last ranks of 1, 3 and 10 would give the rows "1", "2–3" and
    // "4–10".
    for (const int last : Protocol::SeasonRewardLastRanks) {
        RectTransform& row = Kit::Panel(list, "Row", PanelStyle::Inset).GetRect();
        Kit::GrowTall(row);
        BuildRanks(row, first, last);
        // InitRewards matches containers to reward rows by index, so the order in which they are
        // added counts. The left inset of 184 clears the ranks box, which ends at 8 + 152 = 160.
        _SeasonRewardsContainers.emplace_back(
            Kit::Row(row, "Rewards", 40.0f).Stretch({184, 0, Theme::Gap, 0}).GetObject());
        first = last + 1;
    }
}

void ArenaSceneManager::BuildBattle(RectTransform& area) {
    RectTransform& clock = Kit::Row(area, "Clock", 12.0f, {}, Anchor::Center).DockTop(96.0f, {Inset, 0.0f});
    Kit::Icon(clock, Theme::Icon::Timer, 36.0f, Theme::Cyan);
    _UpdateTimerText = Kit::Value(clock, "UpdateTimer", TextKind::Body).SetWrap(false);

    ThemedButton& battle = ThemedButton::AddTo(Kit::Box(area, "ArenaBattleButton").GetObject(), ButtonStyle::Primary);
    Engine::RectOf(battle).DockBottom(128.0f, Inset);
    battle.Frame().Corners = Kit::CutCorners(24.0f);
    Engine::Text& caption =
        Kit::Label(battle, "Battle", TextKind::Button).SetFontSize(52.0f).SetAlignment(Anchor::Left);
    caption.Color = Theme::Ink;
    // The right inset keeps the caption off the cost, which takes up 40 + 184 = 224 from the right
    // edge.
    caption.GetRect().Stretch({48, 0, 232, 0});
    // Energy and price occupy the same spot; OnStart leaves one of them visible.
    _BattleEnergyText = BuildCost(battle, "BattleEnergy", Theme::Icon::ArenaEnergy);
    _BattlePriceText = BuildCost(battle, "BattlePrice", Theme::Icon::Crystals);
    battle.OnClick.Add(this, &ArenaSceneManager::Button_Battle);
}

void ArenaSceneManager::BuildLadder(RectTransform& area) {
    RectTransform& head = BuildHead(area, "trophy", "Leaderboard");
    _LeaderboardUpdateTime = Kit::Value(head, "ResetDate", TextKind::Tag).SetAlignment(Anchor::Right);

    const Kit::List list = Kit::ScrollList(area, "Top", Engine::ScrollAxes::Vertical, 8.0f);
    // The bottom inset holds the player's own entry with a gap of 24 below it and another above.
    list.GetRect().Stretch({Inset, HeadHeight, Inset, LeaderboardItem::Height + 2 * Inset});
    _Content = list.Content.GetObject();
    _EmptyNote = Kit::EmptyNote(area, "Nobody has fought this season yet.", "trophy").GetObject().Parent();
    // Hidden until the top entries arrive, or it would call the season empty while the list is
    // still loading.
    _EmptyNote->SetActive(false);

    _PlayerLeaderboard = LeaderboardItem::Build(Kit::Box(area, "OwnEntry").GetObject());
    // The right margin is 24 + 12 = 36, wider than the list's by the room set aside for a scroll
    // bar.
    Engine::RectOf(*_PlayerLeaderboard).DockBottom(LeaderboardItem::Height, {Inset, 0, Inset + ScrollBarRoom, Inset});
}

} // namespace Quorvex
