/*
 * Builds the loading screen as two separate trees: a canvas branch under the given parent, and a
 * distant stage where a camera draws the dissolving cover. `LoadingScreen::Init` later joins them
 * through a render texture. Both start inactive, and the screen's `OnEnable` and `OnDisable`
 * switch the stage along with it.
 */
#include "core/loading/LoadingScreen.h"

#include "core/ui/Kit.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Quorvex {

namespace {

using Engine::Anchor;

/// Out of the reach of every other camera.
const Engine::Vector3 StagePosition(0.0f, -20000.0f, 0.0f);

Engine::Camera& BuildStage() {
    Engine::Object& stage = Engine::Object::Create("LoadingStage");
    stage.SetActive(false);
    stage.SetLayer(Engine::Layer::UI);
    stage.GetTransform().SetPosition(StagePosition);
    // The stage is not under the canvas, so it has to outlast scene loads by itself, or the screen
    // would lose its camera and cover.
    stage.MakePersistent();

    auto& camera = stage.Add<Engine::Camera>();
    camera.IsMain = false;
    camera.Orthographic = true;
    camera.FarPlane = 10.0f;
    camera.Layers = Engine::MaskOf(Engine::Layer::UI);
    camera.Clear = Engine::ClearMode::Color;
    // Transparent, so that the scene can show through where the cover has dissolved.
    camera.Background = Engine::Color::Clear();
    return camera;
}

/// A quad that fills the camera's view, a little lighter in the middle.
Engine::MeshRenderer& BuildCover(const Engine::Camera& camera) {
    // The radius of 84 lies between the distance to the edges, 64, and to the corners, about 90.5:
    // the middle of an edge is 76 percent of the way to the outer colour, and the corners have it
    // in full.
    const std::string glow = fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
        <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="84">
        <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>
        <rect width="128" height="128" fill="url(#glow)"/></svg>)svg",
                                         Theme::Panel.ToHex(), Theme::Ground.ToHex());
    constexpr float Grain = 40.0f;
    constexpr float Overlap = 1.02f;
    Engine::Object& cover = camera.GetObject().AddChild("Cover");
    cover.GetTransform().SetLocalPosition(Engine::Axis::Forward);
    // Twice the orthographic size is the height of the view, and the overlap adds 2 percent
    // against gaps at the rim: a size of 5 gives 10.2. `Init` fits the width to the window.
    cover.GetTransform().SetLocalScale(2.0f * camera.OrthographicSize * Overlap);
    return cover.Add<Engine::MeshRenderer>(
        Engine::Mesh::Quad(), Engine::Material::Curtain(Engine::Texture::FromSvg(glow), Theme::Raised, Grain));
}

} // namespace

LoadingScreen& LoadingScreen::Build(Engine::Object& parent) {
    Engine::RectTransform& root = Kit::Box(parent, "LoadingScreen");
    root.GetObject().SetActive(false);
    root.Add<Engine::Canvas>().SetSortOrder(Theme::Order::Loading);
    auto& screen = root.Add<LoadingScreen>();
    screen._RendCamera = BuildStage();
    screen._RenderImage = BuildCover(*screen._RendCamera);
    // Has no texture yet; `Init` makes one of the window's size at the first `Show`.
    screen._RawImage = Kit::Box(root, "Cover").Add<Engine::Image>();

    Engine::RectTransform& elements = Kit::Box(root, "Elements");
    screen._Elements = elements.Add<Engine::CanvasGroup>();
    Engine::RectTransform& spinner = Kit::Spinner(elements, 144.0f).Place(Anchor::Center, {0, 56}, {144, 144});
    Kit::Icon(spinner, "rocket", 64.0f);
    screen._LoadingCircle = spinner.GetObject();
    screen._loadingMainText = Kit::Label(elements, "Loading", TextKind::Button);
    screen._loadingMainText->GetRect().Place(Anchor::Center, {0, -72}, {800, 48});
    screen.loadingText = Kit::Value(elements, "LoadingText", TextKind::Dim).SetAlignment(Anchor::Center);
    screen.loadingText->GetRect().Place(Anchor::Center, {0, -176}, {1200, 48});

    Meter& bar = Kit::Bar(elements, "Progress", Theme::Cyan);
    bar.GetRect().Place(Anchor::Center, {0, -128}, {480, 8});
    screen._LoadingBar = bar.GetObject();
    // `UpdateProgress` fills this part, while `_LoadingBar` switches the whole bar.
    screen.progressImage = bar.Fill();
    return screen;
}

} // namespace Quorvex
