/*
 * Builds the flight controller with its pair of nested pivots, draws the joystick on the given
 * screen, and hands the controller references to both.
 */
#include "battle/cameras/FlightController.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

constexpr float BaseSize = 288;
// At rest the handle's edge is (288 - 112) / 2 = 88 from the rim. An arrow takes up 8 + 48 = 56 of
// that, so the handle does not cover it.
constexpr float HandleSize = 112;
constexpr float ArrowSize = 48;
constexpr float ArrowInset = 8;
constexpr float Inset = Theme::Margin * 2;

// `inwards` is a unit step from the side towards the middle: {0, -1} becomes {0, -8}, which puts
// the top arrow 8 below the upper edge.
void AddArrow(Engine::Shape& base, std::string_view icon, Anchor side, Vector2 inwards) {
    Kit::Icon(base, icon, ArrowSize, Theme::DimText).GetRect().Place(side, inwards * ArrowInset, Vector2(ArrowSize));
}

Engine::Joystick& AddJoystick(Engine::Object& screen) {
    Engine::Shape& base = Kit::Panel(screen, "Joystick");
    base.Form = Engine::ShapeForm::Circle;
    base.GetRect().Place(Anchor::BottomLeft, Vector2(Inset), Vector2(BaseSize));
    AddArrow(base, "chevron-up", Anchor::Top, {0, -1});
    AddArrow(base, "chevron-down", Anchor::Bottom, {0, 1});
    AddArrow(base, "chevron-left", Anchor::Left, {1, 0});
    AddArrow(base, "chevron-right", Anchor::Right, {-1, 0});

    Engine::Shape& handle = Kit::Fill(base, "Handle", Theme::Raised, Engine::ShapeForm::Circle);
    handle.OutlineWidth = Theme::LineWidth * 2;
    handle.OutlineColor = Theme::Cyan;
    handle.GlowSize = Theme::Gap;
    handle.GlowColor = Theme::Cyan.WithAlpha(0.35f);
    handle.GetRect().Place(Anchor::Center, {}, Vector2(HandleSize));

    auto& joystick = base.GetObject().Add<Engine::Joystick>();
    joystick.Handle = handle.GetRect();
    return joystick;
}

} // namespace

FlightController& FlightController::Build(Engine::Object& fullControlScreen) {
    const Engine::BuildScope scope;
    Engine::Object& root = Engine::Object::Create("FlightController");
    auto& controller = root.Add<FlightController>();
    Engine::Object& yaw = root.AddChild("Yaw");
    controller._XTransform = yaw.GetTransform();
    // Hangs under the yaw pivot, so its forward direction holds both turns, and the controller can
    // steer the ship by that alone.
    controller._YTransform = yaw.AddChild("Pitch").GetTransform();
    controller._Joystick = AddJoystick(fullControlScreen);
    return controller;
}

} // namespace Quorvex
