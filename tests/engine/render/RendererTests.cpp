/*
 * Draws small scenes into an offscreen window and checks the pixels that come back. A test builds
 * objects in the world, calls Draw, which renders a frame and keeps a copy in _picture, and then
 * looks up colours through Shows, Seen, AtScreen or LitPixels. These read the copy, so a change to
 * the scene is visible to them only after another Draw. Draw does not advance time; tests that
 * need simulated time or canvases step the world themselves first.
 */
#include "tools/bench/SampleBattle.h"

#include "base/Files.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleBattle;

constexpr Vector2Int ScreenSize(1280, 720);
constexpr Color PureRed{1, 0, 0};
constexpr Color PureGreen{0, 1, 0};
constexpr Color PureBlue{0, 0, 1};

// Members are built from the window downwards and destroyed in reverse, so the world and its
// objects go before the painter, the renderer and the window.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        Screen::SetSize(ScreenSize);
        _renderer.SetCanvasPainter(&_painter);
    }

    /// With QUORVEX_PICTURES set, the last frame of each test is left in that folder.
    void TearDown() override {
        if (const char* folder = std::getenv("QUORVEX_PICTURES")) {
            const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            EXPECT_TRUE(_picture.SavePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }

    /// Looks along +z from ten units away at a black background.
    static Camera& AddCamera() {
        auto& camera = At({0, 0, -10}).Add<Camera>();
        camera.Background = Color::Black();
        return camera;
    }

    static MeshRenderer& AddSquare(Vector3 position, float size, Color color, Blend blend = Blend::Opaque) {
        return At(position, nullptr, Vector3(size)).Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(color, blend));
    }

    void Draw() {
        _renderer.DrawFrame(ScreenSize);
        _picture = _renderer.ReadPixels();
    }

    // Screen points count y from the bottom while picture rows count from the top, so y = 690
    // reads row 29 of 720.
    glm::ivec3 AtScreen(Vector2Int point) const { return _picture.At(point.x, ScreenSize.y - 1 - point.y); }
    // Projects through Camera::Main(), so with several cameras the point is the one which that
    // camera sees.
    glm::ivec3 Seen(Vector3 world) const { return AtScreen(Camera::Main()->WorldToScreenPoint(world)); }

    testing::AssertionResult Shows(Vector3 world, Color color) const {
        const glm::ivec3 seen = Seen(world);
        // The tolerance is a distance over all three channels, not per channel: 3 off in each
        // gives about 5.2 and passes, 4 off in each gives about 6.9 and fails.
        return testing::AssertionResult(glm::distance(Vector3(seen), Vector3(ToVector(color)) * 255.0f) < 6)
               << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    int LitPixels() const {
        // A channel sum of up to 12 still counts as dark, so (4, 4, 4) is not lit. Alpha is
        // ignored.
        return static_cast<int>(std::ranges::count_if(_picture.Pixels, [](Pixel p) { return p.r + p.g + p.b > 12; }));
    }

    Window _window{{.Size = ScreenSize, .Offscreen = true}};
    Renderer _renderer{Base::Files::ShareFolder() / "content/shaders"};
    UiPainter _painter;
    World _world;
    Picture _picture;
};

TEST_F(RendererTest, DrawsABattle) {
    Camera& camera = AddSpace({0, 4.2f, -12});
    camera.PostProcessing = true;
    camera.AntiAliasing = AntiAliasingMode::Multisample;
    AddRocks(70);
    const MeshPtr hull = Hull();
    const MeshPtr turret = Turret();
    const Vector3 muzzle(-0.8f, 0.5f, -5.2f);
    const Vector3 hit(2.6f, 0.2f, 0.4f);
    const Vector3 blast(1.8f, 1.6f, 4);
    Object& flagship = AddShip(hull, turret, {-1.1f, 0.2f, -5.4f}, 62, Cyan);
    Object& escort = AddShip(hull, turret, {-5.5f, 0.8f, 2}, 75, Cyan);
    escort.Add<MeshRenderer>(hull, Material::Outline()).Values.Tint = Cyan * 5;
    AddShield(AddShip(hull, turret, {4.4f, 0.2f, 1}, 250, Red), Cyan, hit);
    AddShip(hull, turret, {4.6f, -1.3f, -2.5f}, 280, Red);
    AddShip(hull, turret, blast + Vector3(0.9f, 0, 0.4f), 260, Red).Get<MeshRenderer>()->Values.Disolve = 0.4f;
    AddBeam(muzzle, hit);
    for (float along : {0.25f, 0.4f, 0.55f, 0.7f}) {
        AddTracer(Lerp(escort.GetTransform().Position(), blast, along), blast);
    }
    RectTransform& clock = RectTransform::Create(Canvas::Create("Hud").GetObject(), "Clock");
    auto& panel = clock.Place(Anchor::Top, {0, -24}, {220, 80}).Add<Shape>(Color::Hex(0x101A2E));
    panel.Corners = {.TopLeft = 16, .BottomRight = 16};
    panel.OutlineWidth = 2;
    panel.OutlineColor = Color::Hex(0x27405F);
    RectTransform::Create(clock.GetObject(), "Time")
        .Place(Anchor::Center, {}, {220, 80})
        .Add<Text>("02:14", TextStyle{.Size = 48, .Alignment = Anchor::Center});
    Object& missile = AddMissile({});
    auto& explosion = At(blast).Add<ParticleSystem>(Explosion(), false);
    // Runs 51 frames of 0.02 s. The missile goes from (3.3, -1.3, -2.6) to about (1.1, -1.77,
    // -4.6), and is placed before each step so that the step sees its new position.
    for (int frame = 0; frame <= 50; ++frame) {
        const float flown = static_cast<float>(frame) / 50;
        missile.GetTransform().SetPosition(
            {3.3f - 2.2f * flown, -1.3f - 0.7f * std::sin(flown * 2.4f), -2.6f - 2 * flown});
        // Eleven steps remain from here, so the explosion is 0.22 s old in the picture.
        if (frame == 40) {
            explosion.Play();
        }
        _world.Step(0.02f);
    }
    Draw();
    // The checks below read this second frame, since Draw replaces _picture.
    Draw();

    // The point is given in the ship's own space, so it stays on the same spot of the hull if the
    // ship is moved or turned.
    const glm::ivec3 plating = Seen(flagship.GetTransform().TransformPoint({0.14f, 0.16f, 0.3f}));
    EXPECT_GT(plating.r, 90);
    EXPECT_LT(std::abs(plating.b - plating.r), 70);
    const glm::ivec3 band = Seen(flagship.GetTransform().TransformPoint({0.22f, 0, 0.73f}));
    EXPECT_GT(band.b, band.r + 90);
    EXPECT_GT(Seen(Lerp(muzzle, hit, 0.5f)).b, 230);
    EXPECT_GT(Seen(blast).r, 230);
    // A point on the line from the missile to the camera projects onto the missile's own pixel.
    EXPECT_GT(Seen(Lerp(missile.GetTransform().Position(), camera.GetTransform().Position(), 0.1f)).b, 200);
    EXPECT_GT(Seen({230, -10, 500}).g, 240) << "the sun";
    const glm::ivec3 sky = AtScreen({500, 690});
    EXPECT_GT(sky.b, sky.g);
    EXPECT_LT(sky.b, 130);
    // Canvas units are two thirds of a pixel at this screen size, so the panel covers about x 567
    // to 713 and rows 16 to 69. The point is at mid height near the left edge, clear of corners,
    // outline and text.
    EXPECT_EQ(AtScreen({580, 677}), glm::ivec3(0x10, 0x1A, 0x2E)) << "the panel";
    // The ships share one hull and one turret mesh, which lets equal parts be drawn together;
    // building meshes per ship would work against this limit.
    EXPECT_LT(_renderer.Stats().DrawCalls, 25);
}

TEST_F(RendererTest, DrawsEveryMaterialAndShape) {
    Camera& camera = AddCamera();
    camera.Orthographic = true;
    Draw();
    // The later checks count added light, so the picture must start out black.
    ASSERT_EQ(LitPixels(), 0);

    const MeshPtr hull = MeshBuilder().Place({}, FromEuler(-50, 50, 0), Vector3(0.4f)).Append(*Hull()).Build();
    const MeshPtr ring = MeshBuilder().Place({}, FromEuler(-40, 0, 0)).Ring(0.3f, 0.5f).Build();
    const std::vector<std::tuple<MeshPtr, MaterialPtr, float>> cases{
        {hull, Material::Lit(), 0},
        {hull, Material::Lit(), 0.45f},
        {hull, Material::Outline(Amber), 0},
        {hull, Material::Hologram(Cyan.WithAlpha(0.85f)), 0},
        {Mesh::Quad(), Material::Unlit(Violet, Blend::Alpha), 0.45f},
        {Mesh::Sphere(), Material::Shield({.Pattern = 1, .Flare = 1}), 0},
        {Mesh::Sphere(), Material::Shield({}), 0.45f},
        {Mesh::Sphere(), Material::Refraction(Violet), 0},
        {Mesh::Globe(), Material::Planet({}), 0},
        {Mesh::Globe(),
         Material::Planet({.Low = Red.Scaled(0.5f), .Middle = Amber, .Clouds = 0, .IceCaps = 0, .Banding = 1}), 0},
        {Mesh::Globe(), Material::Atmosphere(Cyan), 0},
        {ring, Material::Rings({.PlanetRadius = 0.2f}), 0},
        {Mesh::Quad(), Material::Sun(Amber), 0},
    };
    int cell = 0;
    const auto nextCell = [&]() -> Object& {
        // Fills rows of eight from the top left, 2.2 units apart: cell 0 is at (-7.7, 3.3) and
        // cell 8 at (-7.7, 1.1). The integer division picks the row. Four rows are centred on the
        // origin; the 13 materials leave 19 of their 32 cells for shapes.
        const Vector2 place = Vector2(static_cast<float>(cell % 8) - 3.5f, 1.5f - static_cast<float>(cell / 8)) * 2.2f;
        ++cell;
        return At({place, 0}, nullptr, Vector3(2.0f));
    };
    // Earlier objects stay in place, so the gain over the previous picture comes from the newest
    // one, which must light more than 500 pixels. The cell in the message counts from one, because
    // nextCell has already moved on.
    const auto expectMoreLight = [&] {
        const int before = LitPixels();
        Draw();
        EXPECT_GT(LitPixels(), before + 500) << "cell " << cell;
    };
    for (const auto& [mesh, material, dissolved] : cases) {
        nextCell().Add<MeshRenderer>(mesh, material).Values.Disolve = dissolved;
        expectMoreLight();
    }
    // Walks the names of the enum, so a shape added there is tested without a change here; it does
    // need a free cell.
    for (const Base::EnumEntry& shape : NamesOf(EffectShape())) {
        auto& sprite = nextCell().Add<SpriteRenderer>();
        sprite.Paint = {.Shape = static_cast<EffectShape>(shape.Value), .Heat = 0.5f};
        sprite.Tint = Amber;
        expectMoreLight();
    }
}

TEST_F(RendererTest, SolidsFaceOutwardsEvenWhenMirrored) {
    AddCamera();
    const auto radius = [](Vector3) { return 1.0f; };
    // A mirror of -1 flips the winding of the triangles, which the builder has to make up for.
    for (float mirror : {1.0f, -1.0f}) {
        const auto placed = [&] { return MeshBuilder().Place({}, {}, {mirror, 1, 1}); };
        for (const MeshPtr& mesh :
             {placed().Box({}, Vector3(2)).Build(), placed().Sphere({}, 1).Build(),
              placed().Cylinder({0, -1, 0}, {0, 1, 0}, 1, 1).Build(),
              placed().Cylinder({0, 0, -1}, {0, 0, 1}, 1, 0).Build(),
              placed().Cylinder({0, 0, 1}, {0, 0, -1}, 1, 1).Build(), placed().Lump({}, 1, radius).Build()}) {
            Object& solid = At({});
            solid.Add<MeshRenderer>(mesh, Material::Unlit(PureGreen));
            // A red square in the middle of the solid. If the solid's near side were wound inwards
            // and culled, the view would not stop at green there.
            Object& inside = AddSquare({}, 0.5f, PureRed).GetObject();
            Draw();
            EXPECT_TRUE(Shows({}, PureGreen)) << mesh->TriangleCount() << " triangles, mirror " << mirror;
            // Both go at once so that the next mesh is judged alone.
            solid.DestroyNow();
            inside.DestroyNow();
        }
    }
}

TEST_F(RendererTest, BatchesEqualThingsAndLeavesOutWhatCannotBeSeen) {
    AddCamera().Layers = MaskOf(Layer::Default);
    for (int i = 0; i < 100; ++i) {
        const Vector3 place(i % 10 - 5, i / 10 - 5, 0);
        // The tint is a per-object value, so two colours must not split the batch.
        AddSquare(place, 0.5f, Color::White()).Values.Tint = i % 2 == 0 ? PureRed : PureBlue;
        At(place + Vector3(0.5f, 0.5f, 0), nullptr, Vector3(0.2f)).Add<SpriteRenderer>();
    }
    // Four globes that must not be drawn: behind the camera, far off to the side, on a layer
    // outside the camera's mask, and disabled.
    At({0, 0, -20}).Add<MeshRenderer>(Mesh::Globe());
    At({50, 0, 0}).Add<MeshRenderer>(Mesh::Globe());
    At({}).Add<MeshRenderer>(Mesh::Globe()).GetObject().SetLayer(Layer::UI);
    At({}).Add<MeshRenderer>(Mesh::Globe()).SetEnabled(false);
    const MeshPtr cube = MeshBuilder().Box({}, Vector3(1)).Build();
    // From 110 units away the coarsest level should be chosen; the triangle count below includes
    // the cube's and no globe's.
    At({0, 0, 100}).Add<MeshRenderer>(Mesh::Globe()).DetailLevels = {{0.1f, Mesh::Sphere()}, {0.05f, cube}};
    Draw();

    // One call each for the 100 squares, the 100 sprites and the cube.
    EXPECT_EQ(_renderer.Stats().DrawCalls, 3);
    EXPECT_EQ(_renderer.Stats().Triangles, 200 + 200 + cube->TriangleCount());
    // (1, 1) is square 66, which is even and red; (2, 1) is square 67, which is odd and blue.
    EXPECT_TRUE(Shows({1, 1, 0}, PureRed));
    EXPECT_TRUE(Shows({2, 1, 0}, PureBlue));
}

TEST_F(RendererTest, TexturesAndRenderTexturesAreShownUpright) {
    const auto texture = std::make_shared<Texture>(Picture(16, 16, {255, 0, 0, 255}));
    Object& poster = At({}, nullptr, Vector3(10));
    poster.SetLayer(Layer::FirstCustom);
    poster.Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(Color::White(), Blend::Opaque, texture));
    Camera& inner = AddCamera();
    inner.Orthographic = true;
    inner.Layers = MaskOf(Layer::FirstCustom);
    // Whatever this order, the target must be filled before the other camera samples it, as the
    // very first Draw already has to show red.
    inner.Order = 5;
    inner.Target = std::make_shared<RenderTexture>(64, 64);
    AddCamera().Layers = MaskOf(Layer::Default);
    At({}, nullptr, Vector3(8))
        .Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(Color::White(), Blend::Opaque, inner.Target));
    Draw();
    EXPECT_TRUE(Shows({-2, 2, 0}, PureRed));

    // Starts four columns left of the texture, so 8 of the 12 columns land and the top left
    // quarter turns green. The texture has already been drawn by now, so the change has to reach a
    // texture in use.
    texture->Write(-4, 0, Picture(12, 8, {0, 255, 0, 255}));
    for (auto mode : {AntiAliasingMode::None, AntiAliasingMode::Fast, AntiAliasingMode::Multisample}) {
        inner.AntiAliasing = mode;
        Draw();
        EXPECT_TRUE(Shows({-2, 2, 0}, PureGreen));
        // Green in the top left alone rules out a picture that is flipped either way.
        EXPECT_TRUE(Shows({2, 2, 0}, PureRed));
        EXPECT_TRUE(Shows({-2, -2, 0}, PureRed));
        EXPECT_EQ(_renderer.ReadPixels(*inner.Target).At(8, 8), Pixel(0, 255, 0, 255));
    }

    inner.Still = true;
    Draw();
    // The poster goes after a frame with Still set. Were the inner camera to draw again, its black
    // background would replace the green.
    poster.DestroyNow();
    Draw();
    EXPECT_TRUE(Shows({-2, 2, 0}, PureGreen)) << "a still picture is kept";
}

TEST_F(RendererTest, LayersBoardMeshesOverlayAndFlyingEffectsInThatOrder) {
    Camera& camera = AddCamera();
    camera.Layers = MaskOf(Layer::Default, Layer::UI);
    RenderSettings::Get().RenderScale = 0.25f;
    const auto addPanel = [](Canvas& canvas, float size, Color color) {
        RectTransform::Create(canvas.GetObject(), "Panel").Place(Anchor::Center, {}, {size, size}).Add<Shape>(color);
    };
    addPanel(Canvas::Create("Board").SetCameraSpace(camera, 20), 900, PureBlue);
    AddSquare({0, 0, 20}, 100, Color::White());
    AddSquare({}, 6, PureGreen);
    addPanel(Canvas::Create("Overlay"), 300, PureRed);
    Camera& onTop = AddCamera();
    onTop.OverOverlay = true;
    // Clearing depth alone keeps the picture beneath. It also lets the amber square at z = 5 show
    // although the green one at z = 0 is nearer.
    onTop.Clear = ClearMode::Depth;
    onTop.Layers = MaskOf(Layer::FirstCustom);
    AddSquare({0, 0, 5}, 1, Amber).GetObject().SetLayer(Layer::FirstCustom);
    _world.Step(0.02f);
    Draw();

    // The points move outwards from the centre, each beyond the edge of the layer before it, so
    // they uncover the stack from top to bottom.
    EXPECT_TRUE(Shows({}, Amber));
    EXPECT_TRUE(Shows({1, 0, 0}, PureRed));
    EXPECT_TRUE(Shows({2.5f, 0, 0}, PureGreen));
    EXPECT_TRUE(Shows({4, 0, 0}, PureBlue));
    EXPECT_TRUE(Shows({6, 0, 0}, Color::White()));
    // The board's 900 units are 600 pixels, so its right edge is at 640 + 300 = 940. At a quarter
    // of the resolution a scene pixel covers four screen pixels, too coarse for exact colours two
    // pixels either side.
    EXPECT_EQ(AtScreen({938, 360}), glm::ivec3(0, 0, 255)) << "the board's edge is sharp at any render scale";
    EXPECT_EQ(AtScreen({942, 360}), glm::ivec3(255));
}

TEST_F(RendererTest, BloomSpillsAndALensBendsWhatIsBehindIt) {
    Camera& camera = AddCamera();
    AddSquare({}, 1, PureGreen);
    auto& volume = At({}).Add<PostProcessVolume>();
    // The square ends at x = 0.5, so light found here has spilled over its edge.
    const Vector3 beside(0.7f, 0, 0);
    camera.PostProcessing = true;
    RenderSettings::Get().RenderScale = 0.5f;
    Draw();
    EXPECT_GT(Seen(beside).g, 30);
    volume.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(beside, Color::Black()));

    auto& lens =
        At({0, 0, -3}, nullptr, Vector3(3)).Add<MeshRenderer>(Mesh::Sphere(), Material::Refraction(Color::Black()));
    const Vector3 nearEdge(0.4f, 0, 0);
    Draw();
    // With no distortion set, the lens shows the square where it is.
    EXPECT_TRUE(Shows(nearEdge, PureGreen));
    lens.Values.Distortion = 1;
    Draw();
    EXPECT_TRUE(Shows({}, PureGreen));
    // The bent view near the edge now looks past the square onto black, while the centre is seen
    // straight through.
    EXPECT_TRUE(Shows(nearEdge, Color::Black()));
}

} // namespace
