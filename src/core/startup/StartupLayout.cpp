// The look of the first scene and the splash.

#include "core/startup/LoadingBar.h"
#include "core/startup/PreSplashSceneManager.h"
#include "core/startup/SplashCanvas.h"
#include "core/startup/SplashSceneManager.h"
#include "core/ui/Kit.h"
#include "core/ui/Spin.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

namespace {

using Engine::Anchor;
using Engine::RectTransform;

const Vector2 BarSize(720.0f, 10.0f);
constexpr float BarHeight = 96.0f;

/// A planet's lit rim rising under the logo, before a nebula.
Engine::Object& BuildBackdrop() {
    Engine::Object& backdrop = Engine::Object::Create("Backdrop");
    auto& camera = backdrop.AddChild("Camera").Add<Engine::Camera>();
    camera.FieldOfView = 40.0f;
    Engine::Object& sky = backdrop.AddChild("Sky");
    sky.Add<Engine::Sky>();
    sky.Add<Spin>(Vector3(0.0f, 0.4f, 0.0f));

    constexpr float AirScale = 1.025f;
    const Vector3 toSun(0.2f, 0.25f, 0.95f);
    Engine::Object& planet = backdrop.AddChild("Planet");
    planet.GetTransform().SetPositionAndRotation({0.0f, -43.0f, 58.0f}, Engine::FromEuler(0.0f, 0.0f, 70.0f));
    planet.GetTransform().SetLocalScale(68.0f);
    planet.Add<Spin>(Vector3(0.0f, 0.8f, 0.0f));
    planet.Add<Engine::MeshRenderer>(Engine::Mesh::Globe(), Engine::Material::Planet({.Seed = 7, .IceCaps = 0.0f}))
        .Values.LightSource = toSun;
    Engine::Object& air = planet.AddChild("Air");
    air.GetTransform().SetLocalScale(AirScale);
    air.Add<Engine::MeshRenderer>(Engine::Mesh::Globe(), Engine::Material::Atmosphere(Theme::Cyan, AirScale))
        .Values.LightSource = toSun;
    return backdrop;
}

void BuildEmblem(const RectTransform& logo) {
    Engine::Shape& frame = Kit::Fill(logo, "Emblem", Theme::Raised, Engine::ShapeForm::Hexagon);
    frame.BottomColor = Theme::Ground;
    frame.OutlineWidth = 5.0f;
    frame.OutlineColor = Theme::Cyan;
    frame.GlowSize = 40.0f;
    frame.GlowColor = Theme::Cyan.WithAlpha(0.3f);
    frame.GetRect().Place(Anchor::Center, {0, 200}, {152, 176});

    // Three ships in formation.
    Kit::Icon(frame, "navigation", 84.0f, Theme::Amber).GetRect().SetAnchoredPosition({0, 18});
    for (const float side : {-1.0f, 1.0f}) {
        Kit::Icon(frame, "navigation", 40.0f, Theme::Cyan).GetRect().SetAnchoredPosition({side * 38.0f, -30.0f});
    }
}

void BuildLogo(const RectTransform& logo) {
    BuildEmblem(logo);

    Engine::Text& name = Kit::Value(logo, "Name", TextKind::Display).SetText("QUORVEX");
    Engine::TextStyle style = name.Style();
    style.Size = 184.0f;
    style.LetterSpacing = 0.12f;
    name.SetStyle(style).ShadowColor = Theme::Cyan.Scaled(0.55f);
    name.GetRect().Place(Anchor::Center, {}, {1500, 232});

    Engine::Text& motto = Kit::Label(logo, "Design. Deploy. Prevail.", TextKind::Button);
    style = motto.Style();
    style.LetterSpacing = 0.25f;
    motto.SetStyle(style).Color = Theme::Cyan;
    motto.GetRect().Place(Anchor::Center, {0, -136}, {1100, 48});
}

/// The line of text above the bar.
Engine::Text& PlaceStatus(Engine::Text& text) {
    text.SetAlignment(Anchor::Center).ShadowColor = Theme::Ground;
    text.GetRect().Place(Anchor::Bottom, {0.0f, BarHeight + 24.0f}, {1200, 48});
    return text;
}

} // namespace

LoadingBar& LoadingBar::Build(Engine::Object& parent) {
    Meter& meter = Kit::Bar(parent, "LoadingBar", Theme::Cyan);
    auto& bar = meter.GetObject().Add<LoadingBar>();
    bar._Container = meter.GetRect().Place(Anchor::Bottom, {0.0f, BarHeight}, BarSize);
    bar._FillImage = meter.Fill();

    // The highlight overhangs the fill by half of its extra length at each end.
    constexpr float Overhang = 35.0f;
    bar._Highlight = Kit::Box(meter, "Highlight").Place(Anchor::Left, {-Overhang, 0.0f}, {2.0f * Overhang, BarSize.y});
    Engine::Shape& spark = Kit::Fill(*bar._Highlight, "Spark", Theme::Text, Engine::ShapeForm::Diamond);
    spark.GlowSize = 24.0f;
    spark.GlowColor = Theme::Cyan.WithAlpha(0.6f);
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
    RectTransform& logo = Kit::Box(root, "Logo").Place(Anchor::Center, {0, 96}, {1500, 600});
    splash._GameSplashScreen = logo.GetObject();
    splash._GameSplashRenderer = logo.Add<Engine::CanvasGroup>();
    BuildLogo(logo);
    return splash;
}

SplashSceneManager& SplashSceneManager::Build() {
    auto& manager = Engine::Object::Create("SplashSceneManager").Add<SplashSceneManager>();
    manager._Backdrop = BuildBackdrop();
    RectTransform& screen = Kit::Screen("SplashCanvas", Theme::Order::Menu);
    SplashCanvas::Build(screen.GetObject());

    RectTransform& loading = Kit::Box(screen, "Loading");
    manager.LoadingBar = loading.GetObject();
    Quorvex::LoadingBar::Build(loading.GetObject());
    manager.LoadingText = PlaceStatus(Kit::Label(loading, "Loading"));

    RectTransform& finding = Kit::Box(screen, "FindingOptimalSettings");
    finding.GetObject().SetActive(false);
    manager.FindingOptimalSettingsObjectBar = finding.GetObject();
    manager.FindingOptimalSettingsObject = PlaceStatus(Kit::Value(finding, "Status", TextKind::Body));
    Kit::Spinner(finding, 56.0f).Place(Anchor::Bottom, {0.0f, BarHeight - 48.0f}, {56, 56});
    return manager;
}

} // namespace Quorvex
