/*
 * Builds the outer parts that screens share: a root canvas, a sky with its camera, the frame of a
 * dialog and the bar along the top. The functions create the objects and hand back the parts that
 * a caller has yet to fill or connect. No click handler is attached here, so the close and back
 * buttons are left for the caller to connect.
 */
#include "core/ui/Kit.h"

#include "core/ui/EaseIn.h"
#include "core/ui/Spin.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"

namespace Quorvex::Kit {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

constexpr float DialogHeader = 104.0f;

} // namespace

RectTransform& Screen(std::string name, int order) {
    return Engine::Canvas::Create(std::move(name), order).GetRect();
}

Engine::Camera& Backdrop(int skySeed) {
    Engine::Object& sky = Engine::Object::Create("Sky");
    sky.Add<Engine::Sky>(Engine::SkyLook{.Seed = skySeed});
    sky.Add<Spin>(Engine::Vector3(0.08f, 0.45f, 0.0f));
    return Engine::Object::Create("Camera").Add<Engine::Camera>();
}

// A `size.y` of 0 asks for a panel as tall as its content; a greater one fixes the height. The
// root starts inactive, so it has to be activated before the dialog can be seen.
Dialog Modal(Parent parent, std::string name, std::string_view titleKey, Engine::Vector2 size, int order) {
    RectTransform& root = Box(parent, std::move(name));
    root.GetObject().SetActive(false);
    root.Add<Engine::Canvas>().SetSortOrder(order);
    root.Add<Engine::Shape>(Theme::Scrim);

    Engine::Shape& frame = Panel(root, "Panel", PanelStyle::Solid);
    frame.Corners = CutCorners(28.0f);
    frame.OutlineColor = Theme::Line.Scaled(1.3f);
    RectTransform& panel = frame.GetRect().Place(Anchor::Center, {}, size);
    root.Add<EaseIn>().Growing = panel.GetTransform();

    RectTransform& header = Float(Box(panel, "Header")).DockTop(DialogHeader, {Theme::Padding, 0.0f});
    Engine::Text& title = Label(header, titleKey, TextKind::Title).SetFontSize(40.0f);
    // The right inset equals the close button's width, which keeps the title from running under
    // it.
    title.GetRect().Stretch({8.0f, 0.0f, Theme::SmallControl, 0.0f});
    Divider(header);
    Fill(header, "Accent", Theme::Cyan).GetRect().Place(Anchor::BottomLeft, {}, {96.0f, 4.0f});
    ThemedButton& close = IconButton(header, "Close", Theme::Icon::Close, ButtonStyle::Quiet);
    close.GetRect().Place(Anchor::Right, {8.0f, 0.0f}, Engine::Vector2(Theme::SmallControl));

    // The top inset leaves room for the header, 104 + 24 = 128 units, in both kinds of panel.
    const Engine::Insets insets(Theme::Padding, DialogHeader + 24.0f, Theme::Padding, Theme::Padding);
    if (size.y > 0.0f) {
        return {root.GetObject(), panel, title, Box(panel, "Body").Stretch(insets), close};
    }
    panel.Add<Engine::VerticalLayoutGroup>(0.0f, insets).SetStretchAcross();
    panel.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);
    return {root.GetObject(), panel, title, Column(panel, "Body", 24.0f), close};
}

TopBarParts TopBar(Parent parent) {
    RectTransform& bar = Box(parent, "TopBar").DockTop(Theme::TopBarHeight);
    bar.Add<Engine::Shape>(Theme::Ground.WithAlpha(0.92f));
    Divider(bar);
    RectTransform& ends = Row(bar, "Ends", Theme::Gap, {24.0f, 0.0f}).Stretch();
    RectTransform& left = Row(ends, "Left").SetHeight(Theme::TopBarHeight);
    // Taking the spare width, the left row pushes the right one to the far edge.
    GrowWide(left);
    return {bar, left, Row(ends, "Right", Theme::Gap, {}, Anchor::Right).SetHeight(Theme::TopBarHeight)};
}

ThemedButton& BackAndTitle(Parent row, std::string_view titleKey) {
    ThemedButton& back = IconButton(row, "Back", Theme::Icon::Back, ButtonStyle::Secondary);
    back.GetRect().SetWidth(104.0f);
    Label(row, titleKey, TextKind::Title).SetFontSize(40.0f).SetCapitals(true);
    return back;
}

} // namespace Quorvex::Kit
