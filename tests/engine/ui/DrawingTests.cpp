/*
 * Renders the canvas into an offscreen window, reads the frame back and compares single pixels or
 * draw call counts with what is expected. Each test builds its scene and canvas first and calls
 * Draw, which steps the world before it renders, so that layout and input are up to date; Shows
 * then looks only at the picture of the last Draw. Screen and reference size are made equal, so
 * that a canvas unit is a pixel and the expected places can be worked out by hand.
 */
#include "UiTest.h"
#include "tools/bench/SampleBattle.h"
#include "tools/bench/SampleScreen.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

constexpr Vector2Int ScreenSize(1280, 720);
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() {
        Screen::SetSize(ScreenSize);
        _canvas.SetReferenceSize(ScreenSize);
        _renderer.SetCanvasPainter(&_painter);
    }

    /// With QUORVEX_PICTURES set, the last frame of each test is left in that folder.
    void TearDown() override {
        if (const char* folder = std::getenv("QUORVEX_PICTURES")) {
            const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            EXPECT_TRUE(_picture.SavePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }

    static Camera& AddCamera() {
        auto& camera = SampleBattle::At({0, 0, -10}).Add<Camera>();
        camera.Background = Color::Black();
        return camera;
    }

    static Shape& AddShape(const Component& parent, Vector2 corner, Vector2 size, Color color) {
        Shape& shape = *AddBox(parent, "Shape", corner, size).GetObject().Get<Shape>();
        shape.Color = color;
        return shape;
    }

    void Draw() {
        // The step has to come before the frame is drawn, or changes made since the last one would
        // be missing from the picture.
        Step();
        _renderer.DrawFrame(ScreenSize);
        _picture = _renderer.ReadPixels();
    }

    testing::AssertionResult Shows(Vector2Int point, Color color) const {
        // Points count y from the bottom as the canvas does, while the rows of the picture start
        // at the top: y 0 is row 719.
        const Vector3 seen = _picture.At(point.x, ScreenSize.y - 1 - point.y);
        // Leaves a small distance in the 0 to 255 range for rounding, such as that of half white,
        // 127.5.
        return testing::AssertionResult(glm::distance(seen, Vector3(color.R, color.G, color.B) * 255.0f) < 6)
               << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // Declared ahead of the renderer, so that it is created first and destroyed last.
    Window _window{{.Size = ScreenSize, .Offscreen = true}};
    Renderer _renderer{Base::Files::ShareFolder() / "content/shaders"};
    UiPainter _painter;
    Picture _picture;
};

TEST_F(UiDrawingTest, DrawsAScreenfulInOneCallOverAScene) {
    SampleBattle::AddSpace({0, 4, -12});
    Draw();
    Draw();
    // Counted with the scene alone, so that the difference below is what the whole canvas costs.
    const int sceneCalls = _renderer.Stats().DrawCalls;
    Canvas& screen = SampleScreen::Build();
    Draw();
    EXPECT_EQ(_renderer.Stats().DrawCalls - sceneCalls, 1);

    // Shrunk by 14 on each side to keep the button's edge out of the count along its middle row.
    const Rect button = RectOf(*screen.GetObject().FindDescendant("Attack")).ScreenRect().Expanded(-14);
    int dark = 0;
    for (int x = static_cast<int>(button.Min.x); x < static_cast<int>(button.Max.x); ++x) {
        dark += Shows({x, button.Center().y}, SampleScreen::Ground) ? 1 : 0;
    }
    EXPECT_THAT(dark, testing::AllOf(testing::Gt(30), testing::Lt(150))) << "the caption's strokes";
}

TEST_F(UiDrawingTest, EdgesMasksFillsAndFadesLandOnTheRightPixels) {
    AddCamera();
    // The fraction is there on purpose: pixel 10 must be pure red and pixel 11 pure blue, so the
    // outline may not be smeared over two pixels. At 14, 105 the panel is about 36 from the centre
    // of its rounded corner, beyond the radius of 30, and the background shows.
    Shape& panel = AddShape(_canvas, {10.3f, 10.3f}, {100, 100}, Blue);
    panel.Corners.TopLeft = 30;
    panel.OutlineWidth = 1;
    panel.OutlineColor = Red;
    Shape& clock = AddShape(_canvas, {200, 0}, {100, 100}, Green);
    clock.FillMethod = FillMethod::Clockwise;
    // Three quarters clockwise from the top fill all but the upper left quarter, where 225, 75
    // stays black.
    clock.FillAmount = 0.75f;
    auto& hole = AddShape(_canvas, {450, 50}, {50, 50}, Color::Clear()).GetRect().Add<Mask>();
    hole.Inverse = true;
    // White covers 400 to 550 across and 0 to 150 up, at half strength over black. The inverse
    // mask cuts 450 to 500 by 50 to 100 out of it, so 475, 75 is black and 425, 25 is mid grey.
    AddShape(hole, {-50, -50}, {150, 150}, Color::White()).GetRect().Add<CanvasGroup>().Alpha = 0.5f;
    // The red shape starts at 625 and would reach 725, but its parent's mask ends it after pixel
    // 649.
    AddShape(AddShape(_canvas, {600, 0}, {50, 50}, Blue).GetRect().Add<Mask>(), {25, 0}, {100, 100}, Red);
    Draw();

    const std::pair<Vector2Int, Color> expected[] = {
        {{9, 50}, Color::Black()},       {{10, 50}, Red},    {{11, 50}, Blue},           {{14, 105}, Color::Black()},
        {{225, 75}, Color::Black()},     {{225, 25}, Green}, {{275, 75}, Green},         {{475, 75}, Color::Black()},
        {{425, 25}, {0.5f, 0.5f, 0.5f}}, {{649, 25}, Red},   {{650, 25}, Color::Black()}};
    for (const auto& [point, color] : expected) {
        EXPECT_TRUE(Shows(point, color)) << "at " << point.x << ", " << point.y;
    }
}

TEST_F(UiDrawingTest, PicturesStandUprightAndSurviveAFullAtlas) {
    Picture picture(240, 240, Pixel(0, 0, 255, 255));
    // The first 20 rows are the top of the picture, so a picture drawn upside down would show its
    // red band at the bottom.
    std::fill_n(picture.Pixels.begin(), 240 * 20, Pixel(255, 0, 0, 255));
    for (int i = 0; i < 30; ++i) {
        auto& image = RectTransform::Create(_canvas, "Small").Place(Anchor::BottomLeft, {}, {240, 240}).Add<Image>();
        // Each image gets a texture of its own; sharing one would not fill the atlas.
        image.SetTexture(std::make_shared<Texture>(picture));
    }
    const auto texture = std::make_shared<Texture>(picture);
    auto& sliced =
        RectTransform::Create(_canvas, "Sliced").Place(Anchor::BottomLeft, {300, 0}, {100, 700}).Add<Image>();
    // The border of 24 keeps the 20 red rows unscaled at the top, from 680 to 700. Plain
    // stretching to a height of 700 would make them about 58 high, and 670 would be red as well.
    sliced.SetSprite(Sprite::FromTexture(texture, 24));
    Draw();
    EXPECT_TRUE(Shows({100, 230}, Red));
    EXPECT_TRUE(Shows({100, 210}, Blue));
    EXPECT_TRUE(Shows({350, 690}, Red));
    EXPECT_TRUE(Shows({350, 670}, Blue));
}

TEST_F(UiDrawingTest, MeshesAreDrawnOverABoardAndWorldCanvasesStandInTheScene) {
    Camera& camera = AddCamera();
    // The board is 20 from the camera and the quad at the origin only 10, so the quad has to cover
    // the middle of the board.
    _canvas.SetCameraSpace(camera, 20);
    AddShape(_canvas, {100, 100}, {1080, 520}, Blue);
    AddBox(_canvas, "Title", {120, 540}, {400, 60}).Add<Text>("On the board").Color = Color::Black();
    SampleBattle::At({}).Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(Red, Blend::Opaque));
    Canvas& sign = Canvas::Create("Sign").SetWorldSpace();
    sign.GetRect().SetSize({300, 100}).Add<Shape>(Green);
    sign.GetRect().Add<Text>("In the world").Color = Color::Black();
    sign.GetTransform().SetPositionAndRotation({4, 0, 0}, FromEuler(0, 30, 0));
    // Turns the 300 by 100 canvas units into 3 by 1 in the world.
    sign.GetTransform().SetLocalScale(0.01f);
    Draw();

    // Lies on the axis the sign is turned about, so the 30 degrees do not move it, and 0.4 up is
    // still within the half height of 0.5.
    const Vector2 onSign = camera.WorldToScreenPoint({4, 0.4f, 0});
    EXPECT_TRUE(Shows({640, 360}, Red));
    EXPECT_TRUE(Shows({100, 100}, Blue));
    EXPECT_TRUE(Shows({99, 100}, Color::Black()));
    EXPECT_TRUE(Shows(onSign, Green));
    EXPECT_EQ(EventSystem::TopHit(onSign), &sign.GetObject());
}

} // namespace
} // namespace Engine
