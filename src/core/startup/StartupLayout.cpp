// The look of the first scene and the splash.

#include "core/startup/LoadingBar.h"
#include "core/startup/PreSplashSceneManager.h"
#include "core/startup/SplashCanvas.h"
#include "core/startup/SplashSceneManager.h"
#include "core/startup/TitleArt.h"
#include "core/ui/Kit.h"

namespace Quorvex {

namespace {

using Engine::Anchor;
using Engine::RectTransform;

// The y value is the bar's thickness; the highlight reuses it so that both stay equally tall.
const Vector2 BarSize(720.0f, 10.0f);
// The bar's distance from the bottom of the screen, not its thickness. The status line at 96 + 24
// = 120 and the spinner at 96 - 48 = 48 are derived from it, so all three move together.
constexpr float BarHeight = 96.0f;

/// The line of text above the bar.
Engine::Text& PlaceStatus(Engine::Text& text) {
    text.SetAlignment(Anchor::Center).ShadowColor = Theme::Ground;
    text.GetRect().Place(Anchor::Bottom, {0.0f, BarHeight + 24.0f}, {1200, 48});
    return text;
}

} // namespace

LoadingBar& LoadingBar::Build(Engine::Object& parent) {
    Meter& meter = Kit::Bar(parent, "LoadingBar", Theme::Cyan);
    // The component shares the meter's own object, so the container below is the track's
    // rectangle.
    auto& bar = meter.GetObject().Add<LoadingBar>();
    bar._Container = meter.GetRect().Place(Anchor::Bottom, {0.0f, BarHeight}, BarSize);
    bar._FillImage = meter.Fill();

    // The highlight overhangs the fill by half of its extra length at each end.
    constexpr float Overhang = 35.0f;
    bar._Highlight = Kit::Box(meter, "Highlight").Place(Anchor::Left, {-Overhang, 0.0f}, {2.0f * Overhang, BarSize.y});
    Engine::Shape& spark = Kit::Fill(*bar._Highlight, "Spark", Theme::Text, Engine::ShapeForm::Diamond);
    spark.GlowSize = 24.0f;
    spark.GlowColor = Theme::Cyan.WithAlpha(0.6f);
    // The highlight ends 35 past the fill. An offset of 11 - 35 = -24 leaves the right edge of the
    // 22 wide diamond 11 past the fill, so its centre sits on the tip.
    spark.GetRect().Place(Anchor::Right, {11.0f - Overhang, 0.0f}, {22, 22});
    return bar;
}

PreSplashSceneManager& PreSplashSceneManager::Build() {
    RectTransform& screen = Kit::Screen("PreSplashCanvas");
    Kit::Fill(screen, "Ground", Theme::Ground);
    LoadingBar::Build(screen.GetObject());
    return Engine::Object::Create("PreSplashSceneManager").Add<PreSplashSceneManager>();
}

SplashCanvas& SplashCanvas::Build(Engine::Object& parent) {
    RectTransform& root = Kit::Box(parent, "Splash");
    auto& splash = root.Add<SplashCanvas>();
    RectTransform& logo = TitleArt::BuildLogo(root);
    splash._GameSplashScreen = logo.GetObject();
    // One group on the logo's root lets a single alpha fade the emblem, the name and the motto
    // together.
    splash._GameSplashRenderer = logo.Add<Engine::CanvasGroup>();
    return splash;
}

SplashSceneManager& SplashSceneManager::Build() {
    auto& manager = Engine::Object::Create("SplashSceneManager").Add<SplashSceneManager>();
    manager._Backdrop = TitleArt::BuildBackdrop();
    RectTransform& screen = Kit::Screen("SplashCanvas", Theme::Order::Menu);
    SplashCanvas::Build(screen.GetObject());

    RectTransform& loading = Kit::Box(screen, "Loading");
    manager.LoadingBar = loading.GetObject();
    // Inside this class the plain name `LoadingBar` finds the member assigned above, so the type
    // needs its namespace.
    Quorvex::LoadingBar::Build(loading.GetObject());
    manager.LoadingText = PlaceStatus(Kit::Label(loading, "Loading"));

    RectTransform& finding = Kit::Box(screen, "FindingOptimalSettings");
    // Hidden from the start, because its status line takes the same place as the loading text.
    finding.GetObject().SetActive(false);
    manager.FindingOptimalSettingsObjectBar = finding.GetObject();
    // A `Value` and not a `Label`, as it has no key until code gives it one.
    manager.FindingOptimalSettingsObject = PlaceStatus(Kit::Value(finding, "Status", TextKind::Body));
    Kit::Spinner(finding, 56.0f).Place(Anchor::Bottom, {0.0f, BarHeight - 48.0f}, {56, 56});
    return manager;
}

} // namespace Quorvex
