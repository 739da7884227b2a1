/*
 * Lays out the friends screen: the scrolling list on the left, and a side column with the player's
 * ID, the field for adding a friend and the rules. BuildScene creates the manager first, because
 * the builders store their parts in its fields and wire the buttons to its methods.
 * ChallengeSceneManager.cpp then fills, shows and hides those parts, so it relies on each of them
 * having been set here.
 */
#include "progression/challenge/ChallengeSceneManager.h"

#include "battle/modes/BattleChallengeSceneManager.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "online/social/FriendElement.h"
#include "online/social/PendingInvitesSegment.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// The margin around panels and inside them. Several widths below are worked out from it, so they
// follow when it changes.
constexpr float Edge = 24.0f;
constexpr float SideWidth = 600.0f;
constexpr float HeadHeight = 112.0f;
// Both the height of a list heading and the offset at which the pending rows begin.
constexpr float SectionHeadHeight = 48.0f;
constexpr float RowGap = 12.0f;
/// What a list leaves free for its thumb.
constexpr float ThumbRoom = 12.0f;
// The most characters the friend ID field accepts.
constexpr int LongestID = 32;
constexpr int SkySeed = 11;

/// A panel in a column, as tall as what is put into it.
RectTransform& BuildSection(RectTransform& column, std::string name, std::string_view titleKey) {
    // The glass panel is made first and floats, so that it fills the section as a background while
    // the title and later children stack in the column.
    RectTransform& section = Kit::Column(column, std::move(name), Theme::Gap, Edge);
    Kit::Float(Kit::Panel(section, "Glass")).Stretch();
    Kit::Label(section, titleKey, TextKind::Tag);
    return section;
}

void BuildStep(RectTransform& section, std::string_view icon, std::string_view titleKey, std::string_view textKey) {
    RectTransform& step = Kit::Row(section, "Step", Edge);
    Kit::GrowTall(step);
    Engine::Shape& tile = Kit::Panel(step, "Tile", PanelStyle::Inset);
    tile.GetRect().Place(Anchor::Center, {}, Vector2(Theme::SmallControl));
    Kit::Icon(tile, icon, 40.0f, Theme::Cyan).GetRect().Place(Anchor::Center, {}, {40.0f, 40.0f});
    RectTransform& lines = Kit::Column(step, "Lines", 0.0f);
    // What is left of the side column beside the tile: 600 less three edges of 24 (left margin,
    // gap after the tile, right margin) and the tile itself, so 528 less SmallControl.
    lines.SetWidth(SideWidth - 3 * Edge - Theme::SmallControl);
    Kit::Label(lines, titleKey, TextKind::Heading).SetFontSize(28.0f);
    Kit::Label(lines, textKey, TextKind::Small);
}

void BuildRules(RectTransform& column) {
    RectTransform& rules = BuildSection(column, "Rules", "How a challenge works");
    // The rules take the height that the sections above leave over, and the steps in turn share
    // it.
    Kit::GrowTall(rules);
    BuildStep(rules, "flask", "Equal terms", "You both get the same budgets for research and ships.");
    BuildStep(rules, "rocket", "A new fleet", "Build it from scratch, and send it to your friend.");
    BuildStep(rules, "sword", "One battle", "Your friend fights it and you watch the replay. Both are rewarded.");
}

} // namespace

void ChallengeSceneManager::BuildScene() {
    auto& scene = Object::Create("ChallengeSceneManager").Add<ChallengeSceneManager>();
    scene.ChallengeMode = BattleSceneManager::TemplateOf<BattleChallengeSceneManager>();
    // ShowFriends makes a row from this template for each friend or request it shows.
    scene._FriendElementPrefab = {"Friend", FriendElement::Build};

    Kit::Backdrop(SkySeed);
    RectTransform& body =
        Kit::Box(Kit::Screen("Friends"), "Body").Stretch({Edge, Theme::TopBarHeight + Edge, Edge, Edge});
    // The right inset is 624: 600 for the side column and a gap of 24.
    scene.BuildList(Kit::Panel(body, "FriendList").GetRect().Stretch({0.0f, 0.0f, SideWidth + Edge, 0.0f}));
    scene.BuildSide(Kit::Column(body, "Side", Edge).DockRight(SideWidth));
    PlayerHud::BuildWithBack("Challenges").Back->OnClick.Add(&scene, [] { SceneLoader::LoadScene(SceneNames::Map); });
}

void ChallengeSceneManager::BuildList(RectTransform& panel) {
    RectTransform& head = Kit::Column(panel, "Head", 0.0f, {Edge, 0.0f}, Anchor::Left).DockTop(HeadHeight);
    Kit::Label(head, "Friends", TextKind::Heading);
    Kit::Label(head, "Swipe a friend to the right to remove them", TextKind::Small).SetWrap(false);
    ThemedButton& refresh = Kit::IconButton(panel, "Refresh", "refresh");
    refresh.GetRect().Place(Anchor::TopRight, {-Edge, -20.0f}, Vector2(Theme::SmallControl));
    refresh.OnClick.Add(this, &ChallengeSceneManager::Button_Refresh);

    const Kit::List list = Kit::ScrollList(panel, "Rows", Engine::ScrollAxes::Vertical, RowGap);
    // The right inset is 24 - 12 = 12, so the thumb runs in the margin and the rows still end 24
    // from the panel's edge. The bottom inset keeps room for the player's own row with an edge
    // above and below it.
    list.GetRect().Stretch({Edge, HeadHeight, Edge - ThumbRoom, FriendElement::Height + 2 * Edge});
    // The parent of the returned part is kept, so that switching it off hides the whole note.
    _emptyNote = Kit::EmptyNote(list.View, "No friends yet. Share your ID, or enter a friend's.", "account-multiple")
                     .GetObject()
                     .Parent();
    // Hidden until OnFrame knows that the list has arrived and has no rows.
    _emptyNote->SetActive(false);

    // Heading and rows share one block, so OnFrame can hide both with a single switch. The block
    // starts at the heading's 48 units, and the rows are docked from there downwards.
    RectTransform& block = Kit::Box(list.Content, "Pending").SetSize({0.0f, SectionHeadHeight});
    _pendingBlock = block.GetObject();
    Kit::Label(block, "Pending requests", TextKind::Tag).GetRect().DockTop(SectionHeadHeight);
    RectTransform& pending =
        Kit::Column(block, "PendingRows", RowGap).DockTop(0.0f, {0.0f, SectionHeadHeight, 0.0f, 0.0f});
    // The column has height 0 at first and grows with its rows.
    pending.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);
    pending.Add<PendingInvitesSegment>(list.Content, &block);
    _PendingContent = pending.GetObject();

    // Kept apart from the rows below, because OnFrame hides this heading when there are no pending
    // requests to set the friends off from.
    _friendsHeading =
        Kit::Label(list.Content, "Friends", TextKind::Tag).GetRect().SetHeight(SectionHeadHeight).GetObject();
    _Content = Kit::Column(list.Content, "FriendRows", RowGap).GetObject();

    // The own row hangs on the panel and not on the list's content, so it stays in place while the
    // friends scroll.
    RectTransform& own = Kit::Box(panel, "OwnRow");
    _PlayerElement = FriendElement::BuildOwn(own.GetObject());
    own.DockBottom(FriendElement::Height, Edge);
}

void ChallengeSceneManager::BuildSide(RectTransform& column) {
    RectTransform& identity = BuildSection(column, "Identity", "Your ID");
    _YourIDText = Kit::Value(identity, "PlayerId", TextKind::Title);
    _YourIDText->Color = Theme::OwnSide;
    RectTransform& ways = Kit::EqualRow(identity, "Ways");
    Kit::SmallButton(ways, "Share", "Share", ButtonStyle::Secondary, "share-variant")
        .OnClick.Add(this, &ChallengeSceneManager::Button_Share);
    ThemedButton& invite = Kit::SmallButton(ways, "FacebookInvite", "Invite", ButtonStyle::Secondary, "facebook");
    invite.OnClick.Add(this, &ChallengeSceneManager::Button_FacebookInvite);
    // Kept so that OnStart can hide the button when there is no Facebook login.
    _inviteButton = invite.GetObject();

    RectTransform& line = Kit::Row(BuildSection(column, "Adding", "Add a friend"), "Entry");
    _AddFriendInputField = Kit::Input(line, "FriendId", "Enter a friend's ID");
    // The field takes what the button leaves: 600 less two edges of 24, the gap and the square
    // button.
    _AddFriendInputField->GetRect().SetSize({SideWidth - 2 * Edge - Theme::Gap - Theme::Control, Theme::Control});
    _AddFriendInputField->CharacterLimit = LongestID;
    // The submitted text is ignored because Button_AddFriend reads the field itself, so submitting
    // and pressing the button take the same path.
    _AddFriendInputField->OnSubmit.Add(this, [this](const std::string&) { Button_AddFriend(); });
    // Kept because ShowFriends restyles it, depending on whether the player has friends yet.
    _addButton = Kit::IconButton(line, "AddFriend", "account-plus", ButtonStyle::Secondary, Theme::Control);
    _addButton->OnClick.Add(this, &ChallengeSceneManager::Button_AddFriend);

    BuildRules(column);
}

} // namespace Quorvex
