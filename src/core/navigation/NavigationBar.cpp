/*
 * Builds the bottom bar as a tree of UI objects and returns references into it. Build lays out the
 * strip and its row, then calls BuildTab once per destination: the template argument picks the
 * component that handles the click, and the scene name decides when the tab is lit. A tab holds a
 * lit overlay and a dim icon, and NavigationBarButton shows one or the other.
 */
#include "core/navigation/NavigationBar.h"

#include "core/loading/SceneNames.h"
#include "core/navigation/NavigationBarButton.h"
#include "core/navigation/SceneButtons.h"
#include "core/ui/Kit.h"

namespace Quorvex {

namespace {

using Engine::Anchor;
using Engine::RectTransform;

constexpr float TabWidth = 360.0f;
constexpr float IconSize = 52.0f;

// The lit and the dim icon both come from here, so they share one size and place and nothing jumps
// when they swap.
Engine::Image& BuildIcon(Kit::Parent parent, std::string_view name, Engine::Color color) {
    Engine::Image& icon = Kit::Icon(parent, name, IconSize, color);
    icon.GetRect().Place(Anchor::Top, {0.0f, -20.0f}, Engine::Vector2(IconSize));
    return icon;
}

// `SceneButton` and `scene` must stand for the same scene: the first decides what a click loads,
// the second which tab lights up.
template <class SceneButton>
NavigationBar::Tab BuildTab(RectTransform& row, const std::string& caption, std::string_view icon, const char* scene) {
    RectTransform& rect =
        Kit::Box(row, caption + "Tab").Place(Anchor::Center, {}, {TabWidth, Theme::NavigationBarHeight});
    ThemedButton::AddTo(rect.GetObject(), ButtonStyle::Quiet).Frame().Corners = {};
    rect.Add<SceneButton>();

    // The edge and the cyan icon are children of this overlay, so hiding it hides them too.
    Engine::Shape& lit = Kit::Fill(rect, "Lit", Theme::Cyan.WithAlpha(0.24f));
    lit.BottomColor = Theme::Cyan.WithAlpha(0.0f);
    Kit::Fill(lit, "Edge", Theme::Cyan).GetRect().DockTop(5.0f);
    BuildIcon(lit, icon, Theme::Cyan);
    Engine::Image& dimIcon = BuildIcon(rect, icon, Theme::DimText);
    Engine::Text& label = Kit::Label(rect, caption, TextKind::Button).SetFontSize(26.0f);
    label.GetRect().DockBottom(40.0f, {Theme::Gap, 10.0f});
    Engine::Object& badge = Kit::Badge(rect);
    Engine::RectOf(badge).Place(Anchor::Top, {44.0f, -14.0f}, {26, 26});

    // OnCreate reads the scene name, the label and both lists, so they must be filled in before it
    // runs.
    auto& tab = rect.Add<NavigationBarButton>();
    tab.SceneToLoad = scene;
    tab._TextObj = label;
    tab._TextActiveColor = Theme::Cyan;
    tab._TextDeactivatedColor = Theme::DimText;
    tab._OnActivatedObjects = {lit.GetObject()};
    tab._OnDeactivatedObjects = {dimIcon.GetObject()};
    // The icon handed out is the dim one; changing it leaves the lit copy as it was.
    return {rect.GetObject(), dimIcon, badge};
}

} // namespace

NavigationBar NavigationBar::Build(Engine::Object& canvas) {
    const Engine::BuildScope scope;
    RectTransform& bar = Kit::Box(canvas, "NavigationBar").DockBottom(Theme::NavigationBarHeight);
    bar.Add<Engine::Shape>(Theme::Ground.WithAlpha(0.92f));
    Kit::Fill(bar, "Line", Theme::Line).GetRect().DockTop(Theme::LineWidth);
    RectTransform& row = Kit::Row(bar, "Tabs", 0.0f, {}, Anchor::Center).Stretch();
    // Braced initialisers run in order, so the tabs join the row as Shop, Fleet, Research, Map.
    return {.Bar = bar,
            .Shop = BuildTab<Button_LoadShopScene>(row, "Shop", "cart", SceneNames::Shop),
            .Fleet = BuildTab<Button_LoadFleetScene>(row, "Fleet", "rocket", SceneNames::Fleet),
            .Research = BuildTab<Button_LoadResearchScene>(row, "Research", "flask", SceneNames::Research),
            .Map = BuildTab<Button_LoadMapScene>(row, "Map", "radar", SceneNames::Map)};
}

} // namespace Quorvex
