/*
 * Builds the battle overlay in code and gives the finished scene component the references it works
 * with. CanvasBattleScene::Build makes the screen and runs a short-lived Layout, whose constructor
 * adds the parts one after another and writes them into the hud's members. Automatic battle and
 * manual flight each get a screen of their own with two card lists, while the timer, pause button,
 * special actions and messages hang on the root. Cards, action buttons and messages are not made
 * here: the hud receives a name and a builder function for each. Parts that depend on the state of
 * the fight start inactive.
 */
#include "battle/hud/CanvasBattleScene.h"

#include "battle/cameras/FlightController.h"
#include "battle/flow/BattleContent.h"
#include "battle/hud/GameShipInfoUI.h"
#include "battle/hud/PauseScreen.h"
#include "battle/hud/SpecialActionButton.h"
#include "core/display/OutlineToggleButton.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "engine/animation/Animator.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;

constexpr float Edge = 24.0f;
// Lists start below the row of corner buttons: the margin, one control's height, then a gap.
constexpr float CardsTop = Edge + Theme::Control + Theme::Gap;
constexpr Vector2 CornerButtonSize(360.0f, Theme::Control);
/// What the joystick takes of the left edge.
constexpr float JoystickRoom = 440.0f;

/// Cards down one side. Only they catch the pointer, so that the camera can be turned below them.
Object& CardList(Kit::Parent screen, std::string name, bool left, float bottom = CardsTop) {
    // The content object is what the caller gets, since the cards are its children; the list
    // around it stays in place while they scroll.
    const Kit::List list = Kit::ScrollList(screen, std::move(name), Engine::ScrollAxes::Vertical, 8.0f);
    constexpr float ThumbRoom = 12.0f;
    // The thumb's 12 units make the list 336 + 12 = 348 wide. One side inset gives them back, 24 -
    // 12 = 12.
    const float width = GameShipInfoUI::Size.x + ThumbRoom;
    const Engine::Insets insets(Edge, CardsTop, Edge - ThumbRoom, bottom);
    left ? list.GetRect().DockLeft(width, insets) : list.GetRect().DockRight(width, insets);
    list.View.GetObject().Get<Engine::HitArea>()->RaycastTarget = false;
    return list.Content.GetObject();
}

// Serves as the builder in the hud's card prefabs. The component has to be added before Build,
// which fills the object that the component sits on.
template <class Card>
Card& BuildCard(Object& object) {
    auto& card = object.Add<Card>();
    card.Build();
    return card;
}

/// Rises, fades and removes itself.
Engine::Text& BuildMessage(Object& object) {
    Engine::RectOf(object).Stretch();
    auto& text = Kit::Value(object, "Text", TextKind::Heading).SetAlignment(Anchor::Center);
    text.Color = Theme::Amber;
    text.ShadowColor = Theme::Ground;

    // The message climbs evenly but keeps full opacity for the first two thirds: at progress 0.5
    // it is 44 units up with 3 * 0.5 clamped to 1, and at 0.9 the alpha is 0.3.
    const auto pose = [](Object& message, float progress) {
        constexpr float Rise = 88.0f;
        Engine::RectOf(message).SetAnchoredPosition({0.0f, Rise * progress});
        message.Get<Engine::CanvasGroup>()->Alpha = Engine::Clamp01(3.0f * (1.0f - progress));
    };
    // The pose reads this group without a check, so it has to be on the object before the clip
    // plays.
    object.Add<Engine::CanvasGroup>();
    auto& animator = object.Add<Engine::Animator>();
    animator.AddClip("Rise",
                     {.Seconds = 1.6f, .Pose = pose, .Events = {{1.0f, [](Object& message) { message.Destroy(); }}}});
    animator.EntryTrigger = "Rise";
    // The pause and fast-forward change the time scale. In real time a message lasts equally long
    // at any of them.
    animator.UsesRealTime = true;
    return text;
}

// Stands one control and a gap to the right of the pause button, which takes the corner itself.
// Both eye icons are made in the same place and passed to the toggle, the crossed-out one first.
void BuildOutlineButton(Kit::Parent screen) {
    ThemedButton& button = Kit::Card(screen, "OutlineButton", {});
    button.GetRect().Place(Anchor::TopLeft, {Edge + Theme::Control + Theme::Gap, -Edge}, Vector2(Theme::Control));
    Object& off = Kit::Icon(button, "eye-off", 44.0f, Theme::DimText).GetObject();
    Object& on = Kit::Icon(button, "eye", 44.0f, Theme::Cyan).GetObject();
    button.GetObject().Add<OutlineToggleButton>(off, on);
}

} // namespace

/// Makes the overlay's parts, and hands them to it.
class CanvasBattleScene::Layout {
public:
    // The kind decides two things, both for a battle alone: whether the timer shows and whether
    // the pause dialog offers surrender. The last two lines store builders, so no card exists
    // until the hud makes one.
    Layout(CanvasBattleScene& hud, Kind kind) : _hud(hud), _screen(hud.GetObject()) {
        AddAutoBattleScreen();
        AddFullControlScreen();
        AddSpecialActions();
        AddTimer(kind == Kind::Battle);
        AddBeginButton();
        AddPause(kind == Kind::Battle);
        BuildOutlineButton(_screen);
        _hud._GameShipInfoUIPrefab = {"ShipCard", BuildCard<GameShipInfoUI>};
        _hud._FullControlEnemyShipUIPrefab = {"TargetCard", BuildCard<FullControlEnemyShipUI>};
    }

private:
    void AddAutoBattleScreen() {
        RectTransform& screen = Kit::Box(_screen, "AutoBattleScreen");
        _hud._AutoBattleScreen = screen.GetObject();
        _hud.PlayerShipUIs = CardList(screen, "PlayerShips", true);
        _hud.EnemyShipUIs = CardList(screen, "EnemyShips", false);
        AddFastForward(screen);

        ThemedButton& camera = Kit::Card(screen, "CameraButton", {}).SetIcon("video");
        camera.GetRect().Place(Anchor::BottomLeft, {Edge, Edge}, CornerButtonSize);
        camera.Icon().Color = Theme::Cyan;
        camera.OnClick.Add(&_hud, &CanvasBattleScene::Button_CinematicCamera);
        // Kept by the hud as the place for the camera's name, hence without capitals.
        _hud._CameraName = camera.Caption().SetCapitals(false).SetFontSize(28.0f);

        ThemedButton& control =
            Kit::Button(screen, "FullControlButton", "Full control", ButtonStyle::Secondary, "gamepad-variant");
        control.GetRect().Place(Anchor::BottomRight, {-Edge, Edge}, CornerButtonSize);
        control.OnClick.Add(&_hud, &CanvasBattleScene::Button_FullControll);
        // Hidden until the hud turns it on through the reference kept below.
        control.GetObject().SetActive(false);
        _hud._FullControlButton = control.GetObject();
    }

    void AddFastForward(Kit::Parent screen) {
        ThemedButton& button = Kit::Card(screen, "FastForwardButton", {});
        button.GetRect().Place(Anchor::TopRight, {-Edge, -Edge}, {168.0f, Theme::Control});
        button.OnClick.Add(&_hud, &CanvasBattleScene::Button_Fastforward);
        _hud._FastForwardButton = button.Icon();
        _hud._FastForwardButton->Color = Theme::Cyan;
        _hud._FastForwardText = button.Caption().SetCapitals(false).SetFontSize(36.0f);
        // The steps are copied from the battle content into the hud, value and icon together, so
        // the button and the time scale read one list.
        for (const auto& step : BattleContent::Get().FastForward) {
            _hud._FastForwardTimes.push_back({step.Value, step.Icon});
        }
        // Comes last because the list of steps, the icon and the caption have to be in place
        // first. Index 0 is the first step.
        _hud.InitFastforwardButton(0);
    }

    void AddFullControlScreen() {
        RectTransform& screen = Kit::Box(_screen, "FullControlScreen");
        screen.GetObject().SetActive(false);
        _hud._FullControlScreen = screen.GetObject();
        // The flown ship's list ends 440 units above the bottom instead of at the usual inset,
        // which leaves the joystick its corner.
        _hud.FullControlPlayerShipUIs = CardList(screen, "FlownShip", true, JoystickRoom);
        _hud.FullControlEnemyShipUIs = CardList(screen, "Targets", false);
        // Built inside this screen, so the flight controls appear and vanish with it.
        FlightController::Build(screen.GetObject());

        Engine::Text& heading = Kit::Label(screen, "Choose a target", TextKind::Tag);
        // Sits just above the target list: its top is 44 units over the list's and it is 40 high,
        // which leaves a gap of 4.
        heading.GetRect().Place(Anchor::TopRight, {-Edge, 44.0f - CardsTop}, {GameShipInfoUI::Size.x, 40.0f});
        heading.Color = Theme::Text;
        heading.ShadowColor = Theme::Ground;

        ThemedButton& exit =
            Kit::Button(screen, "ExitFullControlButton", "Autopilot", ButtonStyle::Secondary, "autorenew");
        // Same corner and size as the full control button on the other screen, so the way in and
        // the way out share one spot.
        exit.GetRect().Place(Anchor::BottomRight, {-Edge, Edge}, CornerButtonSize);
        exit.OnClick.Add(&_hud, &CanvasBattleScene::Button_ExitFullControl);
    }

    void AddSpecialActions() {
        // The row has no size of its own; the fitter takes it from the buttons inside. One object
        // serves both as the part that is shown or hidden and as the parent of the buttons.
        RectTransform& row = Kit::Row(_screen, "SpecialActions", 12.0f, 12.0f, Anchor::Center);
        row.Place(Anchor::Bottom, {0.0f, Edge}, {});
        row.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Both);
        Kit::Float(Kit::Panel(row, "Backing", PanelStyle::Inset));
        row.GetObject().SetActive(false);
        _hud._SpecialActionsUI = row.GetObject();
        _hud._SpecialActionsContainer = row.GetObject();
        _hud._SpecialActionsButtonPrefab = {"SpecialAction", SpecialActionButton::Build};

        // The row stands 24 up and its buttons are 176 high, reaching at least 200, so a message
        // that starts at 264 rises clear of them. BuildMessage stretches each message over this
        // box.
        RectTransform& messages = Kit::Box(_screen, "Messages").Place(Anchor::Bottom, {0.0f, 264.0f}, {960.0f, 56.0f});
        _hud._SpecialActionMessageContainer = messages.GetObject();
        _hud._SpecialActionMessage = {"Message", BuildMessage};
    }

    // The panel is made even when it is not shown, so that TimerText refers to a real text in
    // either kind.
    void AddTimer(bool shown) {
        Engine::Shape& panel = Kit::Panel(_screen, "Timer");
        panel.GetRect().Place(Anchor::Top, {0.0f, -Edge}, {216.0f, Theme::Control});
        panel.GetObject().SetActive(shown);
        _hud.TimerText = Kit::Value(panel, "TimerText", TextKind::Title).SetAlignment(Anchor::Center);
    }

    // Shares the bottom centre with the special actions row. Both start hidden, and the hud
    // decides which to show.
    void AddBeginButton() {
        ThemedButton& begin = Kit::Button(_screen, "BattleButton", "Begin battle", ButtonStyle::Primary, "target");
        begin.GetRect().Place(Anchor::Bottom, {0.0f, 56.0f}, {480.0f, 112.0f});
        begin.Caption().SetFontSize(40.0f);
        begin.GetObject().SetActive(false);
        begin.GetObject().Add<EaseIn>().Growing = begin.GetTransform();
        begin.OnClick.Add(&_hud, &CanvasBattleScene::Button_BeginBattle);
        _hud.BattleButton = begin.GetObject();
    }

    void AddPause(bool withSurrender) {
        ThemedButton& button = Kit::IconButton(_screen, "PauseButton", "pause", ButtonStyle::Card, Theme::Control);
        button.GetRect().Place(Anchor::TopLeft, {Edge, -Edge}, Vector2(Theme::Control));
        // The dialog is built while the click handler is being added, and the handler is bound to
        // the screen that Build returns.
        button.OnClick.Add(&PauseScreen::Build(_screen, withSurrender), &PauseScreen::Button_Open);
    }

    CanvasBattleScene& _hud;
    Object& _screen;
};

// Needs the canvas group that Build adds. The objects stay active; the overlay merely becomes
// transparent.
void CanvasBattleScene::Hide() {
    GetObject().Get<Engine::CanvasGroup>()->Alpha = 0.0f;
}

CanvasBattleScene& CanvasBattleScene::Build(Kind kind) {
    auto& hud = Kit::Screen("BattleHud").Add<CanvasBattleScene>();
    hud.GetObject().Add<Engine::CanvasGroup>();
    // The constructor does all the work. Layout holds two references and can go as soon as it has
    // run.
    const Layout layout(hud, kind);
    return hud;
}

} // namespace Quorvex
