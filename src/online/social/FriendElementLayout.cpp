/*
 * Builds the objects of a friend's row and ties its buttons to their handlers. Build makes the
 * plate that a swipe uncovers, then the card, and then puts the picture, the name, the figures and
 * the groups of buttons on the card. BuildOwn starts from the same row and marks it as the
 * player's. SetData, ShowOnly and the swipe work on the members set here, so a row must be built
 * before it is filled.
 */
#include "online/social/FriendElement.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr float AvatarSize = 88.0f;
// The picture starts one gap in from the left, so the text begins a gap and 8 units past the
// picture's right edge.
constexpr float TextLeft = AvatarSize + 2 * Theme::Gap + 8.0f;
constexpr float NameWidth = 376.0f;
// A swipe has to uncover all of this width before the player is asked about removing the friend.
constexpr float RevealWidth = 240.0f;
constexpr float WideButton = 344.0f;

/// An icon and the figure after it, which it gives.
Engine::Text& BuildFigure(RectTransform& row, std::string name, std::string_view icon, Engine::Color color) {
    Kit::Icon(row, icon, 30.0f, color);
    Engine::Text& figure = Kit::Value(row, std::move(name)).SetFontSize(28.0f);
    figure.GetRect().SetWidth(80.0f);
    return figure;
}

/// A hidden row of buttons, after a few words on where the two players stand.
Object& BuildGroup(Object& segment, std::string name, std::string_view statusKey, Engine::Color color) {
    // The groups stretch over the same segment and would lie on one another if two were active. So
    // each starts hidden, and ShowOnly brings up one at a time.
    RectTransform& group = Kit::Row(segment, std::move(name), Theme::Gap, {}, Anchor::Right).Stretch();
    if (!statusKey.empty()) {
        Engine::Text& status = Kit::Label(group, statusKey, TextKind::Small).SetAlignment(Anchor::Right);
        status.Color = color;
        status.GetRect().SetSize({264.0f, Theme::SmallControl});
    }
    group.GetObject().SetActive(false);
    return group.GetObject();
}

Engine::Event<>& BuildButton(Object& group, std::string name, std::string_view key, ButtonStyle style,
                             std::string_view icon, float width) {
    ThemedButton& button = Kit::SmallButton(group, std::move(name), key, style, icon);
    button.GetRect().SetWidth(width);
    return button.OnClick;
}

Engine::Event<>& BuildAccept(Object& group, std::string name, std::string_view icon, ButtonStyle style) {
    // Narrower than a wide button by one small control and one gap, which leaves that room for the
    // decline button in the same group.
    return BuildButton(group, std::move(name), "Accept", style, icon, WideButton - Theme::SmallControl - Theme::Gap);
}

Engine::Event<>& BuildDecline(Object& group, std::string name) {
    return Kit::IconButton(group, std::move(name), Theme::Icon::Close, ButtonStyle::Danger).OnClick;
}

} // namespace

FriendElement& FriendElement::Build(Object& object) {
    // The mask cuts off the part of the card that a swipe pushes past the row's edge.
    Engine::RectOf(object).SetSize({0.0f, Height}).Add<Engine::Mask>();
    auto& row = object.Add<FriendElement>();
    row.BuildReveal();
    Engine::Shape& card = Kit::Panel(object, "Card", PanelStyle::Inset);
    card.Color = Theme::Raised.WithAlpha(0.6f);
    // Must be set before the two calls below, which put their parts on it.
    row._Content = card.GetRect();
    row.BuildIdentity();
    row.BuildButtons();
    return row;
}

FriendElement& FriendElement::BuildOwn(Object& object) {
    FriendElement& row = Build(object);
    // PushNotificationFunctions passes over rows with this mark when it refills the friends, since
    // FriendInfo stays empty here.
    row.PlayerElement = true;
    row._Content->GetObject().Get<Engine::Shape>()->OutlineColor = Theme::OwnSide;
    Engine::Text& mark = Kit::Label(*row._Content, "You", TextKind::Tag).SetAlignment(Anchor::Right);
    mark.Color = Theme::OwnSide;
    mark.GetRect().Place(Anchor::Right, {-Theme::Padding, 0.0f}, {240.0f, 40.0f});
    return row;
}

// The mask starts with no width, and the plate inside it has its full width from the start.
// Widening the mask therefore uncovers the plate from the left instead of stretching it. The swipe
// reads its limit from the plate's width, so changing RevealWidth changes both together.
void FriendElement::BuildReveal() {
    _DeleteMask = Kit::Box(GetObject(), "DeleteMask").DockLeft(0.0f);
    _DeleteMask->Add<Engine::Mask>();
    Engine::Shape& plate = Kit::Fill(*_DeleteMask, "Delete", Theme::Danger);
    plate.Corners = Kit::CutCorners(12.0f);
    _DeleteImage = plate.GetRect().DockLeft(RevealWidth);
    Kit::Icon(plate, "delete", 56.0f, Theme::Ink).GetRect().Place(Anchor::Center, {}, {56.0f, 56.0f});
}

void FriendElement::BuildIdentity() {
    Engine::Shape& window = Kit::Fill(*_Content, "Window", Theme::Track);
    window.Corners = Kit::CutCorners(12.0f);
    window.GetRect().Place(Anchor::Left, {Theme::Gap, 0.0f}, Vector2(AvatarSize)).Add<Engine::Mask>();
    _AvatarImage = Kit::Picture(window, "Avatar");

    _NameText = Kit::Value(*_Content, "Name", TextKind::Heading);
    // The style is copied, changed and set again, which keeps the rest of the heading's look. A
    // name too long for its 376 units then ends in an ellipsis.
    Engine::TextStyle style = _NameText->Style();
    style.Ellipsis = true;
    _NameText->SetStyle(style).GetRect().Place(Anchor::Left, {TextLeft, 22.0f}, {NameWidth, 48.0f});

    RectTransform& figures =
        Kit::Row(*_Content, "Figures", 8.0f).Place(Anchor::Left, {TextLeft, -24.0f}, {NameWidth, 40.0f});
    _LevelText = BuildFigure(figures, "Level", Theme::Icon::Experience, Theme::Experience);
    _RankText = BuildFigure(figures, "Rank", "trophy", Theme::Amber);
}

void FriendElement::BuildButtons() {
    Object& segment = Kit::Box(*_Content, "Buttons").Stretch({TextLeft + NameWidth, 0.0f, 24.0f, 0.0f}).GetObject();
    // DeactivateAllButtonSegment hides each child of this object, so anything meant to stay
    // visible beside the groups has to be placed elsewhere.
    _ButtonSegment = segment;

    _AcceptDeclineButtons = BuildGroup(segment, "RequestReceived", "Wants to be your friend", Theme::Text);
    BuildAccept(*_AcceptDeclineButtons, "AcceptFriend", Theme::Icon::Check, ButtonStyle::Secondary)
        .Add(this, &FriendElement::Button_AcceptFriend);
    BuildDecline(*_AcceptDeclineButtons, "DeclineFriend").Add(this, &FriendElement::Button_DeclineFriend);

    _CancelRequestButton = BuildGroup(segment, "RequestSent", "Request sent", Theme::DimText);
    BuildButton(*_CancelRequestButton, "CancelRequest", "Cancel", ButtonStyle::Card, Theme::Icon::Close, WideButton)
        .Add(this, &FriendElement::Button_CancelRequest);

    // The empty status key leaves out the words, so this group holds the button alone.
    _ChallengeButton = BuildGroup(segment, "Idle", {}, {});
    BuildButton(*_ChallengeButton, "ChallengeFriend", "Challenge", ButtonStyle::Secondary, "sword", WideButton)
        .Add(this, &FriendElement::Button_Challenge);

    _ChallengeRequestButtons = BuildGroup(segment, "ChallengeReceived", "Challenges you!", Theme::Amber);
    BuildAccept(*_ChallengeRequestButtons, "AcceptChallenge", "sword", ButtonStyle::Primary)
        .Add(this, &FriendElement::Button_AcceptChallenge);
    BuildDecline(*_ChallengeRequestButtons, "DeclineChallenge").Add(this, &FriendElement::Button_DeclineChallenge);

    _WatchResultsButton = BuildGroup(segment, "ReplayArrived", "Has answered your challenge", Theme::Gain);
    BuildButton(*_WatchResultsButton, "WatchResults", "Watch battle", ButtonStyle::Primary, "play", WideButton)
        .Add(this, &FriendElement::Button_WatchResults);

    // Has no button: while the friend has yet to answer, the row only tells that the challenge is
    // out.
    _ChallengeSent = BuildGroup(segment, "ChallengeSent", {}, {});
    RectTransform& mark = Kit::Row(*_ChallengeSent, "Mark", 12.0f, {Theme::Gap, 0.0f});
    Kit::Icon(mark, Theme::Icon::Timer, 36.0f, Theme::DimText);
    Kit::Label(mark, "Challenge sent", TextKind::Tag);
}

} // namespace Quorvex
