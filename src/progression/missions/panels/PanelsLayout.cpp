// The look of the panels at the bottom of the missions screen.

#include "battle/modes/BattleMissionSceneManager.h"
#include "battle/results/EnemyAvatarUI.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/missions/panels/MissionBattleSegment.h"
#include "progression/missions/panels/MissionLockedSegment.h"
#include "progression/missions/panels/MissionMainRewardSegment.h"
#include "progression/missions/panels/MissionRewardSegment.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// BuildBriefing and BuildOrders lay their contents out against these two widths, and the fleet
// window between the panels is cut from them as well, so a change to either one moves the window's
// edge too.
constexpr float BriefingWidth = 616.0f;
constexpr float OrdersWidth = 688.0f;
constexpr float Inset = 24.0f;
/// In world units; the preview is then moved as far off as its window needs.
constexpr float PlateRadius = 3.2f;
/// The fleet's bows point to the left, and a little towards the viewer.
constexpr float FleetHeading = -112.0f;

// Every panel of this screen starts from here, and starts hidden: the root is switched off before
// its components are added, so a freshly built panel does not show up beside the one in use.
RectTransform& BuildRoot(Object& parent, std::string name) {
    RectTransform& root = Kit::Box(parent, std::move(name));
    root.GetObject().SetActive(false);
    root.Add<EaseIn>();
    return root;
}

/// A wide panel with a large picture at its left.
struct Notice {
    // These are references into the object tree, so a Notice is just a short-lived handle for the
    // Build methods. The objects belong to the tree.
    RectTransform& Root;
    RectTransform& Panel;
    Engine::Image& Picture;
    Engine::Text& Title;
    Engine::Text& Note;
};

// `withRewards` chooses between two layouts. With rewards the text moves up to leave the lower
// part of the panel free for BuildRewardParts; without them it sits near the middle. The texts
// start at 344, which is the halo's left margin of 56, its width of 232 and another 56.
Notice BuildNotice(Object& parent, std::string name, Engine::Color accent, bool withRewards) {
    RectTransform& root = BuildRoot(parent, std::move(name));
    Engine::Shape& frame = Kit::Panel(root, "Panel");
    frame.OutlineColor = accent.WithAlpha(0.6f);
    RectTransform& panel = frame.GetRect().Stretch({280.0f, 0.0f});

    Engine::Shape& halo = Kit::Fill(panel, "Halo", accent.WithAlpha(0.12f), Engine::ShapeForm::Circle);
    halo.GlowSize = 32.0f;
    halo.GlowColor = accent.WithAlpha(0.12f);
    halo.GetRect().Place(Anchor::Left, {56, 0}, {232, 232});
    Engine::Image& picture = Kit::Picture(halo, "Picture");
    // The halo is 232 wide, so the picture comes out at 192 with an inset of 20 and at 128 with an
    // inset of 52. The lock and flag icons use the smaller size.
    picture.GetRect().Stretch(withRewards ? 20.0f : 52.0f);

    // The title is 64 high and the note follows directly below it with 72. With rewards they cover
    // 48 to 184 from the top, without them 104 to 240.
    const float top = withRewards ? 48.0f : 104.0f;
    Engine::Text& title = Kit::Value(panel, "Title", TextKind::Title).SetCapitals(true);
    title.GetRect().DockTop(64.0f, {344, top, 48, 0});
    Engine::Text& note = Kit::Value(panel, "Note", TextKind::Dim);
    note.GetRect().DockTop(72.0f, {344, top + 64.0f, 48, 0});
    return {root, panel, picture, title, note};
}

// What each reward panel still has to connect itself: the row that its rewards go into, and the
// button whose click is bound to its own handler.
struct RewardParts {
    Object& Content;
    ThemedButton& Collect;
};

// Expects a notice built with `withRewards` set, as the row and the button take the space at the
// bottom which only that layout keeps free.
RewardParts BuildRewardParts(const Notice& notice, std::string_view picture, std::string_view titleKey,
                             std::string_view noteKey) {
    notice.Picture.SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(std::string(picture)));
    Kit::SetKey(notice.Title, titleKey);
    Kit::SetKey(notice.Note, noteKey);
    // The right margin of 400 keeps the rewards clear of the button: 328 for its width, 48 for its
    // own margin, and a gap of 24. The left margin lines the row up with the title.
    RectTransform& content = Kit::Row(notice.Panel, "Rewards", 28.0f).DockBottom(Theme::Control, {344, 0, 400, 48});
    ThemedButton& collect = Kit::Button(notice.Panel, "CollectButton", "Collect", ButtonStyle::Primary);
    collect.GetRect().Place(Anchor::BottomRight, {-48, 48}, {328, Theme::Control});
    return {content.GetObject(), collect};
}

// Makes a mark that covers exactly the button's place. It is a sibling and not a child of the
// button, so it can be visible while the button is hidden. The button therefore needs a parent.
Object& BuildStateMark(Object& button, std::string name, std::string_view key, std::string_view icon,
                       Engine::Color color) {
    const RectTransform& place = Engine::RectOf(button);
    RectTransform& mark = Kit::Panel(*button.Parent(), std::move(name), PanelStyle::Inset).GetRect();
    // The placement is copied once. The button must have its final anchors and offsets by now,
    // because the mark does not follow later changes.
    mark.SetAnchors(place.AnchorMin(), place.AnchorMax()).SetOffsets(place.OffsetMin(), place.OffsetMax());
    RectTransform& row = Kit::Row(mark, "Row", 12.0f, {Theme::Gap, 0.0f}, Anchor::Center).Stretch();
    Kit::Icon(row, icon, 40.0f, color);
    Kit::Label(row, key, TextKind::Button).Color = color;
    return mark.GetObject();
}

} // namespace

// Call this after the button has been placed. The marks are not switched off here; choosing the
// visible one of the three is left to StateObjects::Show.
MissionSceneSegments::StateObjects MissionSceneSegments::BuildStates(Object& mainButton, std::string_view passedKey) {
    return {.MainButton = mainButton,
            .Passed = BuildStateMark(mainButton, "PassedState", passedKey, Theme::Icon::Check, Theme::Gain),
            .Locked = BuildStateMark(mainButton, "LockedState", "Locked", Theme::Icon::Lock, Theme::DimText)};
}

MissionBattleSegment& MissionBattleSegment::Build(Object& parent) {
    RectTransform& root = BuildRoot(parent, "BattleSegment");
    auto& segment = root.Add<MissionBattleSegment>();
    segment._MissionBattleSceneManager = BattleSceneManager::TemplateOf<BattleMissionSceneManager>();

    // The preview stands in the world and not under the panel's root, so the root's active flag
    // does not cover it. It is switched off here separately, before the fleet preview is built on
    // it.
    Object& stage = Object::Create("EnemyFleet");
    stage.SetActive(false);
    stage.GetTransform().SetEulerAngles({0.0f, FleetHeading, 0.0f});
    // Scales the whole stage so that the plate ends up with the radius wanted here, whatever size
    // FleetPickUI builds it in. A plate built with radius 6.4 would get a scale of 0.5.
    stage.GetTransform().SetLocalScale(PlateRadius / FleetPickUI::PlateRadius);
    segment._FleetPickUI = FleetPickUI::Build(stage, Theme::EnemySide);
    // The strip left free between the two panels, with a gap of 40 on each side: it starts 656
    // from the left and ends 728 from the right.
    segment._FleetWindow = Kit::Box(root, "FleetWindow").Stretch({BriefingWidth + 40, 0, OrdersWidth + 40, 16});

    // Both calls fill fields of the segment, so they have to run before anything sets its texts,
    // stats or states.
    segment.BuildBriefing(Kit::Panel(root, "Briefing").GetRect().DockLeft(BriefingWidth));
    segment.BuildOrders(Kit::Panel(root, "Orders").GetRect().DockRight(OrdersWidth));
    return segment;
}

// The texts beside the portrait start at 144: the inset of 24, the portrait's 96 and another 24.
// The description begins at 140, below the portrait's lower edge at 120, and stops 88 above the
// bottom to clear the pay row.
void MissionBattleSegment::BuildBriefing(RectTransform& area) {
    Engine::Shape& frame = Kit::Fill(area, "Portrait", Theme::EnemySide);
    frame.GetRect().Place(Anchor::TopLeft, {Inset, -Inset}, {96, 96});
    Engine::Image& avatar = Kit::Picture(frame, "Avatar");
    // The inset of one line width lets the coloured square behind the avatar show as a border.
    avatar.GetRect().Stretch(Theme::LineWidth).Add<EnemyAvatarUI>(avatar);

    _MissionName = Kit::Value(area, "MissionName", TextKind::Heading).SetFontSize(38.0f);
    _MissionName->GetRect().DockTop(56.0f, {144, Inset, Inset, 0});
    _Commander = Kit::Value(area, "Commander", TextKind::Small).SetWrap(false);
    _Commander->Color = Theme::EnemySide;
    // Starts where the name ends, at 24 + 56 = 80, and ends at 116, just within the portrait's
    // height.
    _Commander->GetRect().DockTop(36.0f, {144, Inset + 56, Inset, 0});
    _Description = Kit::Value(area, "Description", TextKind::Body).SetFontSize(28.0f).SetAlignment(Anchor::TopLeft);
    _Description->GetRect().Stretch({Inset, 140, Inset, 88});

    RectTransform& pay = Kit::Row(area, "Pay").DockBottom(64.0f, {Inset, 0, Inset, Theme::Gap});
    Kit::GrowWide(Kit::Label(pay, "Rewards", TextKind::Tag));
    _RewardContent = Kit::Row(pay, "Rewards", 24.0f).GetObject();
}

void MissionBattleSegment::BuildOrders(RectTransform& area) {
    _EnemyStats = StatsUI::BuildTable(area.GetObject(), "EnemyStats");
    _EnemyStats->GetRect().DockTop(192.0f, {Inset, Theme::Gap});

    ThemedButton& battle = Kit::Button(area, "MissionBattleButton", "Battle", ButtonStyle::Primary);
    battle.GetRect().DockBottom(96.0f, Inset);
    battle.Caption().SetFontSize(44.0f);
    battle.SetIcon(Theme::Icon::Energy);
    // The cost is a text of the button itself, so it needs no handling of its own when the button
    // gives way to a mark.
    _EnergyCost = battle.Price().SetFontSize(40.0f);
    battle.OnClick.Add(this, &MissionBattleSegment::Button_Battle);
    // Comes last because the marks copy the place that DockBottom gave the button.
    _states = BuildStates(battle.GetObject(), "Mission won");
}

// The segment component is added once the visuals exist, and is then given the parts it changes
// later. The Collect button was placed in BuildRewardParts, so its marks can be built here.
MissionRewardSegment& MissionRewardSegment::Build(Object& parent) {
    const Notice notice = BuildNotice(parent, "RewardSegment", Theme::Cyan, true);
    const RewardParts parts =
        BuildRewardParts(notice, "Rewards/Container", "Supply cache", "Left on the route for whoever gets this far.");
    auto& segment = notice.Root.Add<MissionRewardSegment>();
    segment._RewardContent = parts.Content;
    parts.Collect.OnClick.Add(&segment, &MissionRewardSegment::Button_Collect);
    segment._states = BuildStates(parts.Collect.GetObject(), "Collected");
    return segment;
}

// Builds no passed or locked mark beside the button, unlike the supply cache. A journey with
// nothing left to give has CompletedMissionSegment instead.
MissionMainRewardSegment& MissionMainRewardSegment::Build(Object& parent) {
    const Notice notice = BuildNotice(parent, "MainRewardSegment", Theme::Amber, true);
    const RewardParts parts = BuildRewardParts(notice, "Rewards/Coins4", "Journey's end",
                                               "The route is safe again. The sector thanks you, Commander.");
    auto& segment = notice.Root.Add<MissionMainRewardSegment>();
    segment._RewardContent = parts.Content;
    parts.Collect.OnClick.Add(&segment, &MissionMainRewardSegment::Button_Collect);
    return segment;
}

// Title and note get no text here, since both depend on the journey. They are handed to the
// segment as fields, and the note's dim colour is replaced by a stronger one.
MissionLockedSegment& MissionLockedSegment::Build(Object& parent) {
    const Notice notice = BuildNotice(parent, "LockedSegment", Theme::DimText, false);
    notice.Picture.SetIcon(Theme::Icon::Lock).Color = Theme::DimText;
    auto& segment = notice.Root.Add<MissionLockedSegment>();
    segment._JourneyNameText = notice.Title;
    segment._LockedText = notice.Note.SetFontSize(36.0f);
    segment._LockedText->Color = Theme::Amber;
    return segment;
}

// All of its content is fixed, so the segment keeps no references to its texts.
CompletedMissionSegment& CompletedMissionSegment::Build(Object& parent) {
    const Notice notice = BuildNotice(parent, "CompletedSegment", Theme::Gain, false);
    notice.Picture.SetIcon("flag-checkered").Color = Theme::Gain;
    Kit::SetKey(notice.Title, "Journey completed");
    Kit::SetKey(notice.Note, "Every mission is won and every reward collected.");
    return notice.Root.Add<CompletedMissionSegment>();
}

} // namespace Quorvex
