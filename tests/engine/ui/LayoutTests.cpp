/*
 * Checks where rectangles end up on the screen after anchoring, reparenting, canvas scaling and
 * the layout groups have had their say. Most changes to a group's children take effect in the next
 * Step, so the tests step before they measure; where a test does without, it checks that the
 * result is there at once. Expected corners are bottom left ones in screen pixels, with y growing
 * upwards, while columns and grids fill from the top.
 */
#include "UiTest.h"

#include "engine/camera/Camera.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, CanvasHoldsTheReferenceSizeOnEveryScreen) {
    auto& corner = RectTransform::Create(_canvas, "Corner").Place(Anchor::TopRight, {-30, -30}, {90, 60});
    auto& bar = RectTransform::Create(_canvas, "Bar").DockBottom(120, {30, 0, 60, 15});
    // The scale is the smaller of width / 1920 and height / 1080, so that the reference size fits:
    // 960 x 720 gives 0.5 and 0.67, hence 0.5, and 5040 x 2160 gives 2.625 and 2, hence 2.
    const std::pair<Vector2Int, float> screens[] = {{{1280, 720}, 2 / 3.0f}, {{960, 720}, 0.5f}, {{5040, 2160}, 2.0f}};
    for (const auto& [pixels, scale] : screens) {
        Screen::SetSize(pixels);
        Step();
        EXPECT_TRUE(IsAt(corner, Vector2(pixels) - Vector2(120, 90) * scale, Vector2(90, 60) * scale));
        EXPECT_TRUE(IsAt(bar, Vector2(30, 15) * scale, {static_cast<float>(pixels.x) - 90 * scale, 120 * scale}));
    }
}

TEST_F(LayoutTest, TransformAndAnchoredPositionAgree) {
    auto& left = AddBox(_canvas, "Left", {100, 100}, {200, 200});
    auto& right = AddBox(_canvas, "Right", {1000, 500}, {400, 400});
    auto& mark = RectTransform::Create(left, "Mark").Place(Anchor::TopRight, {}, {20, 20});
    mark.GetTransform().SetPosition({250, 280, 0});
    // The anchor is the parent's top right corner at 300, 300, and 250, 280 is 50 to the left of
    // it and 20 below.
    EXPECT_EQ(mark.AnchoredPosition(), Vector2(-50, -20));
    left.SetWidth(300);
    // The parent's right edge went from 300 to 400 and took the mark along, to 350, 280 for its
    // own top right corner.
    EXPECT_TRUE(IsAt(mark, {330, 260}, {20, 20}));

    // A copy keeps its anchored position, so under the new parent it is measured from 1400, 900.
    EXPECT_TRUE(IsAt(RectOf(mark.GetObject().Copy(&right.GetObject())), {1330, 860}, {20, 20}));
    mark.GetObject().SetParent(&right.GetObject(), Keep::World);
    EXPECT_TRUE(IsAt(mark, {330, 260}, {20, 20}));
    mark.SetAnchoredPosition({});
    mark.GetObject().SetActive(false);
    // Done while inactive, to see that the place still follows the new parent: 400, 300 less its
    // size of 20.
    mark.GetObject().SetParent(&left.GetObject(), Keep::Local);
    EXPECT_TRUE(IsAt(mark, {380, 280}, {20, 20}));
}

TEST_F(LayoutTest, CameraCanvasFillsTheViewAndTakesThePointer) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    _canvas.SetCameraSpace(camera, 20);
    auto& box = AddBox(_canvas, "Box", {100, 200}, {300, 50});
    // The turns and moves add up over both rounds, and neither they nor the projection may shift
    // the box on the screen.
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        camera.GetTransform().Rotate({30, 40, 0});
        camera.GetTransform().Translate({5, 6, 7});
        Step();
        EXPECT_TRUE(IsAt(box, {100, 200}, {300, 50}));
        EXPECT_LT(glm::distance(box.ScreenToLocal({150, 210}), {50, 10}), 0.5f);
        EXPECT_EQ(EventSystem::TopHit({150, 210}), &box.GetObject());
    }
}

TEST_F(LayoutTest, RowSharesItsRoomAndFollowsItsChildren) {
    auto& row = AddBox(_canvas, "Row", {}, {500, 100});
    row.Add<HorizontalLayoutGroup>(10.0f, 20.0f);
    auto& first = RectTransform::Create(row, "First").SetSize({100, 40});
    auto& spacer = RectTransform::Create(row, "Spacer");
    spacer.Add<LayoutElement>().SetFlexibleWidth().SetFlexibleHeight();
    auto& last = RectTransform::Create(row, "Last").SetSize({50, 20});
    auto& badge = AddBox(row, "Badge", {1, 2}, {3, 4});
    badge.Add<LayoutElement>().SetIgnored();
    Step();
    EXPECT_TRUE(IsAt(first, {20, 30}, {100, 40}));
    // Of 500, the padding takes 40, the two gaps 20 and the fixed children 150, which leaves 290
    // for the spacer. The ignored badge takes neither room nor a gap.
    EXPECT_TRUE(IsAt(spacer, {130, 20}, {290, 60}));
    EXPECT_TRUE(IsAt(last, {430, 40}, {50, 20}));
    EXPECT_TRUE(IsAt(badge, {1, 2}, {3, 4}));

    spacer.GetObject().SetActive(false);
    Step();
    // An inactive child gives up its gap too: 20 + 100 + 10 = 130.
    EXPECT_TRUE(IsAt(last, {130, 40}, {50, 20}));
    first.SetWidth(200);
    Step();
    EXPECT_TRUE(IsAt(last, {230, 40}, {50, 20}));
    first.GetObject().Destroy();
    // Brings the layout up to date without a step, right after the child was destroyed.
    Layout::RebuildNow(row);
    EXPECT_TRUE(IsAt(last, {20, 40}, {50, 20}));
}

TEST_F(LayoutTest, FittedColumnGrowsWithTextThatWrapsInANestedRow) {
    auto& column = RectTransform::Create(_canvas, "Column").Place(Anchor::TopLeft, {}, {300, 0});
    column.Add<VerticalLayoutGroup>(0.0f, 10.0f).SetStretchAcross();
    column.Add<ContentSizeFitter>(FitAxes::Height);
    auto& row = RectTransform::Create(column, "Row");
    row.Add<HorizontalLayoutGroup>();
    auto& label = RectTransform::Create(row, "Label").Add<Text>("Hull armour", TextStyle{.Size = 20});
    auto& text = RectTransform::Create(row, "Text").Add<Text>("Short", TextStyle{.Size = 20});
    // Makes the text take what the label leaves over. Its height depends on that width, so the
    // column can be fitted only once the row has shared out its width.
    text.GetRect().Add<LayoutElement>().SetFlexibleWidth();
    Step();
    EXPECT_FLOAT_EQ(column.Height(), 24 + 20);

    text.SetText("A much longer text that cannot stay on a single line of this row");
    Step();
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_GE(text.LineCount(), 3);
    EXPECT_NEAR(column.Height(), 24.0f * static_cast<float>(text.LineCount()) + 20, 0.01f);
    EXPECT_FALSE(text.Overflows());
}

TEST_F(LayoutTest, GridFillsAsManyColumnsAsItsWidthHolds) {
    // Three columns need 3 x 100 + 2 x 10 = 320, just what there is. One unit less leaves two,
    // which moves the fifth cell from the second row to the third and makes the height 3 x 50 + 2
    // x 10 = 170.
    auto& rect = RectTransform::Create(_canvas, "Grid").Place(Anchor::TopLeft, {}, {320, 0});
    rect.Add<GridLayoutGroup>(Vector2(100, 50), Vector2(10));
    rect.Add<ContentSizeFitter>(FitAxes::Height);
    for (int i = 0; i < 5; ++i) {
        RectTransform::Create(rect, "Cell");
    }
    const RectTransform& last = RectOf(rect.GetObject().Child(4));
    Step();
    EXPECT_TRUE(IsAt(last, {110, 970}, {100, 50}));
    rect.SetWidth(319);
    Step();
    EXPECT_TRUE(IsAt(last, {0, 910}, {100, 50}));
    EXPECT_EQ(rect.Height(), 170);
}

} // namespace
} // namespace Engine
