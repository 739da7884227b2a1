/*
 * Draws the cameras in three turns: into textures, onto the screen below the overlay canvases, and
 * above them. For each camera `FinishingOf` settles whether the scene goes straight into its
 * target or first into a workspace, from which it is presented with scaling, bloom or
 * anti-aliasing. `DrawScene` then runs the passes in a fixed order, as later stages build on the
 * depth and colour left by earlier ones. The passes share one `Device`, and pixels can be read
 * back once a frame is drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/EffectPass.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/PostPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/scene/StepSmoothing.h"

namespace Engine {
namespace {

using Stage = MeshPass::Stage;
using Kind = Gl::Surface::Kind;

constexpr float SmallestRenderScale = 0.25f;

enum class Turn { IntoTexture, UnderOverlay, OverOverlay };

// A texture target outranks `OverOverlay`. Textures have the first turn, so cameras on the screen
// can show what was drawn into them in the same frame.
Turn TurnOf(const Camera& camera) {
    if (camera.Target) {
        return Turn::IntoTexture;
    }
    return camera.OverOverlay ? Turn::OverOverlay : Turn::UnderOverlay;
}

/// What is done to a camera's picture between drawing it and showing it.
struct Finishing {
    Vector2Int Size;
    const PostProcessVolume* Bloom = nullptr;
    AntiAliasingMode AntiAliasing = AntiAliasingMode::None;
};

Finishing FinishingOf(const Camera& camera, const View& view, Vector2Int targetSize, bool hasCanvases) {
    // Such a camera adds to the colours already in its target, so it asks for no finishing and
    // `DrawCamera` lets it draw there directly.
    if (camera.Clear == ClearMode::Depth) {
        return {.Size = targetSize};
    }
    // Canvases stay sharp by keeping the full size and going without bloom. Either kind of
    // anti-aliasing becomes multisampling here, which works while drawing and not on the finished
    // picture.
    if (hasCanvases) {
        const bool wanted = camera.AntiAliasing != AntiAliasingMode::None;
        return {.Size = targetSize, .AntiAliasing = wanted ? AntiAliasingMode::Multisample : AntiAliasingMode::None};
    }
    // The scale applies to the screen only. At 0.5, 1280 x 720 becomes 640 x 360; a setting of 0.1
    // is raised to 0.25 and gives 320 x 180. The lower bound of 1 below keeps tiny targets from
    // shrinking to nothing.
    const float scale = camera.Target ? 1 : std::clamp(RenderSettings::Get().RenderScale, SmallestRenderScale, 1.0f);
    return {.Size = glm::max(Vector2Int(Vector2(targetSize) * scale), 1),
            .Bloom = camera.PostProcessing ? view.Find<PostProcessVolume>() : nullptr,
            .AntiAliasing = camera.AntiAliasing};
}

// Rows arrive in GL's order, from the bottom of the framebuffer. Pixels of four bytes suit the
// default pack alignment, so there is no padding between rows.
Picture Read(const Gl::Target& target) {
    Picture picture(target.Size.x, target.Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer);
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

} // namespace

class Renderer::Pipeline {
public:
    explicit Pipeline(const std::filesystem::path& shaderFolder) : Device(shaderFolder) {}

    void DrawFrame(Vector2Int size);

    // Must be declared before the passes, which are constructed from it.
    Gl::Device Device;
    Gl::Target Screen;
    CanvasPainter* Painter = nullptr;

private:
    /// What a camera draws into when its picture needs finishing.
    struct Workspace {
        Gl::Surface Plain{Kind::ColorAndDepth};
        Gl::Surface Multisampled{Kind::Multisampled};
        Gl::Surface ScreenCopy{Kind::Color};
    };

    void DrawCameras(Turn turn);
    bool IsDue(const Camera& camera);
    void DrawCamera(const Camera& camera);
    void DrawScene(const Camera& camera, const View& view, const Gl::Target& target, bool hasCanvases);
    void DrawOverlay();
    void Clear(std::optional<Color> color);
    Workspace& WorkspaceOf(const Camera& camera) { return camera.Target ? _forTextures : _forScreen; }

    MeshPass _meshes{Device};
    SkyPass _sky{Device};
    EffectPass _effects{Device};
    PostPass _post{Device};
    // Kept apart from the one for textures, so that targets of other sizes do not resize the
    // screen's surfaces.
    Workspace _forScreen;
    Workspace _forTextures;
    std::vector<const Camera*> _cameras;
    Gl::Cache<bool> _stillsDrawn;
};

void Renderer::Pipeline::DrawFrame(Vector2Int size) {
    Device.BeginFrame();
    _stillsDrawn.DropOrphans();
    Screen.Size = glm::max(size, 1);
    _cameras.assign(Camera::All().begin(), Camera::All().end());
    // Of two cameras with one order, the one that would wipe out the other goes first.
    std::ranges::sort(_cameras, {}, [](const Camera* camera) { return std::pair(camera->Order, camera->Clear); });

    DrawCameras(Turn::IntoTexture);
    // If no camera clears the screen's colours, the frame before could show through, so the screen
    // is cleared to black first.
    const auto covers = [](const Camera* camera) { return !camera->Target && camera->Clear != ClearMode::Depth; };
    if (std::ranges::none_of(_cameras, covers)) {
        Screen.Bind();
        Clear(Color::Black());
    }
    DrawCameras(Turn::UnderOverlay);
    DrawOverlay();
    DrawCameras(Turn::OverOverlay);
    Screen.Bind();
}

void Renderer::Pipeline::DrawCameras(Turn turn) {
    for (const Camera* camera : _cameras) {
        if (TurnOf(*camera) == turn && IsDue(*camera)) {
            DrawCamera(*camera);
        }
    }
}

bool Renderer::Pipeline::IsDue(const Camera& camera) {
    // Asking also marks the texture as drawn, so call this only when drawing follows. The mark
    // belongs to the texture: of two still cameras with the same target, only the first draws. The
    // earlier conditions keep other cameras from touching the marks.
    return !camera.Still || !camera.Target || !std::exchange(_stillsDrawn.Get(camera.Target->Identity(), false), true);
}

void Renderer::Pipeline::DrawCamera(const Camera& camera) {
    const View view(camera);
    const Gl::Target target = camera.Target ? Device.TargetOf(*camera.Target) : Screen;
    const bool hasCanvases = Painter && Painter->HasCanvases(camera);
    const Finishing finishing = FinishingOf(camera, view, target.Size, hasCanvases);
    // With nothing to finish, the scene needs no workspace and no extra copy.
    if (finishing.Size == target.Size && !finishing.Bloom && finishing.AntiAliasing == AntiAliasingMode::None) {
        DrawScene(camera, view, target, hasCanvases);
        return;
    }
    Workspace& workspace = WorkspaceOf(camera);
    const Gl::Target plain = workspace.Plain.Resize(finishing.Size);
    if (finishing.AntiAliasing == AntiAliasingMode::Multisample) {
        const Gl::Target multisampled = workspace.Multisampled.Resize(finishing.Size);
        DrawScene(camera, view, multisampled, hasCanvases);
        // `Present` takes its input from `Plain`, so the samples have to be merged into it first.
        multisampled.CopyTo(plain);
    } else {
        DrawScene(camera, view, plain, hasCanvases);
    }
    _post.Present(workspace.Plain, target, finishing.Bloom, finishing.AntiAliasing == AntiAliasingMode::Fast);
}

void Renderer::Pipeline::DrawScene(const Camera& camera, const View& view, const Gl::Target& target, bool hasCanvases) {
    const Sky* sky = camera.Clear == ClearMode::Sky ? view.Find<Sky>() : nullptr;
    target.Bind();
    Clear(camera.Clear == ClearMode::Depth ? std::nullopt : std::optional(camera.Background));
    // Flipping the picture for a render texture also reverses the winding of its triangles.
    glFrontFace(view.Flipped ? GL_CCW : GL_CW);
    view.Apply(Device, target.Size);
    // Sorts out the meshes for this view, so it must come before `Draw` and `Has`.
    _meshes.Gather(view);

    _meshes.Draw(Stage::Solid);
    if (sky) {
        _sky.Draw(view, *sky);
    }
    _meshes.Draw(Stage::Backdrop);
    if (hasCanvases) {
        // The depth test lets solid meshes hide canvases that stand behind them.
        Device.SetState({.DepthTest = true});
        Painter->DrawInCamera(Device, camera, {view.ToClip});
    }
    _meshes.Draw(Stage::SeeThrough);
    _effects.Draw(view);
    if (_meshes.Has(Stage::AfterScreenCopy)) {
        Gl::Surface& copy = WorkspaceOf(camera).ScreenCopy;
        // A target cannot be sampled while it is drawn into. The copy holds everything up to the
        // effects, but none of the meshes drawn from it below. The target is bound again in case
        // copying changed the binding.
        target.CopyTo(copy.Resize(target.Size));
        target.Bind();
        _meshes.Draw(Stage::AfterScreenCopy, &copy);
    }
}

void Renderer::Pipeline::DrawOverlay() {
    if (Painter) {
        const Vector2 size = Screen.Size;
        Screen.Bind();
        Device.SetState({});
        // One unit is one pixel, with the origin at the bottom left.
        Painter->DrawOverlay(Device, {glm::ortho(0.0f, size.x, 0.0f, size.y)});
    }
}

void Renderer::Pipeline::Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask, so without depth writing the old depth would stay.
    Device.SetState({.DepthWrite = true});
    if (color) {
        // Framebuffers hold premultiplied colour: (1, 0.5, 0) with alpha 0.5 is cleared to (0.5,
        // 0.25, 0, 0.5).
        glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Renderer::Renderer(const std::filesystem::path& shaderFolder) : _pipeline(std::make_unique<Pipeline>(shaderFolder)) {
    // Comes after the pipeline is made: if a shader throws, no drawer has been added, and the
    // destructor that would remove it does not run.
    StepSmoothing::AddDrawer();
}

Renderer::~Renderer() {
    StepSmoothing::RemoveDrawer();
}

void Renderer::SetCanvasPainter(CanvasPainter* painter) {
    _pipeline->Painter = painter;
}

void Renderer::DrawFrame(Vector2Int size) {
    _pipeline->DrawFrame(size);
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::ReadPixels() {
    Picture picture = Read(_pipeline->Screen);
    // Turns the rows to run from the top. With 5 rows, 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < picture.Height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.Width, &picture.At(0, picture.Height - 1 - y));
    }
    for (Pixel& pixel : picture.Pixels) {
        // The screen is opaque, whatever alpha blending has left behind.
        pixel.a = 255;
    }
    return picture;
}

Picture Renderer::ReadPixels(const RenderTexture& texture) {
    // No swapping of rows is needed, since render textures are drawn upside down.
    Picture picture = Read(_pipeline->Device.TargetOf(texture));
    for (Pixel& pixel : picture.Pixels) {
        // Added light has colour but no alpha; straight alpha can only hold it as cover.
        const unsigned alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // Undoes the premultiplication: (100, 50, 0) with alpha 0 gets alpha 100 and becomes (255,
        // 127, 0). As alpha is at least the largest channel, no result exceeds 255; the 1 avoids
        // dividing by zero on clear pixels.
        pixel = Pixel(glm::uvec3(pixel) * 255U / std::max(alpha, 1U), alpha);
    }
    return picture;
}

FrameStats Renderer::Stats() const {
    return _pipeline->Device.Stats();
}

} // namespace Engine
