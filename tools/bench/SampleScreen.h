/*
 * Builds one canvas with three equal columns, a long list, texts with input fields, and a grid of
 * shapes, above a large button. `Build` is the entry: it makes each column's panel and passes it
 * to `AddList`, `AddTexts` or `AddShapes`, which add their own layout group and content.
 * `AddPanel` and `AddText` are the common parts that they draw with. Flags are read from the share
 * folder, so that has to be in place.
 */
#pragma once

#include "base/Files.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"

/// A crowded screen with some of everything that the interface can draw, for the benchmark and the drawing tests.
namespace SampleScreen {

using namespace Engine;

inline constexpr Color Ground = Color::Hex(0x070B16);
inline constexpr Color Glass = Color::Hex(0x101A2E, 0.9f);
inline constexpr Color Line = Color::Hex(0x27405F);
inline constexpr Color Cyan = Color::Hex(0x38D6FF);
inline constexpr Color Amber = Color::Hex(0xFFB23E);

// Adds the background to a rect that exists already. The shape is returned so that callers can
// recolour it, as `Build` does for the attack button.
inline Shape& AddPanel(RectTransform& rect, Color line = Line) {
    auto& shape = rect.Add<Shape>(Glass);
    shape.Corners = {.TopLeft = 18, .BottomRight = 18};
    shape.OutlineWidth = 2;
    shape.OutlineColor = line;
    return shape;
}

inline Text& AddText(const Component& parent, std::string text, const TextStyle& style = {}) {
    return RectTransform::Create(parent, "Text").Add<Text>(std::move(text), style);
}

inline SpritePtr Flag(std::string_view code) {
    return Sprite::FromTexture(Texture::Load(Base::Files::ShareFolder() / fmt::format("flags/{}.png", code)));
}

inline void AddList(RectTransform& panel) {
    const std::array flags{Flag("de"), Flag("fr"), Flag("jp"), Flag("br"), Flag("ke")};
    // The inset of 32 leaves room on the right for the track, which is 6 wide. The track belongs
    // to the panel and not to the content, so it stays put while the rows scroll.
    auto& scroll = RectTransform::Create(panel, "List").Stretch({16, 16, 32, 16}).Add<ScrollRect>();
    scroll.Thumb = RectTransform::Create(RectTransform::Create(panel, "Track").DockRight(6, {12, 24}), "Thumb");
    scroll.Thumb->Add<Shape>(Cyan, ShapeForm::Rounded).Corners = CornerSizes::All(3);
    RectTransform& list = scroll.CreateContent(ScrollAxes::Vertical);
    list.Add<VerticalLayoutGroup>(8.0f).SetStretchAcross();
    // The content grows with its rows: 100 rows of 72 and 99 gaps of 8 make it 7992 high, far more
    // than the panel shows.
    list.Add<ContentSizeFitter>(FitAxes::Height);
    for (std::size_t i = 0; i < 100; ++i) {
        RectTransform& row = RectTransform::Create(list, "Row").SetHeight(72);
        // The right side of an assignment is evaluated first, so the row has its shape before it
        // gets the button.
        row.Add<Button>().TargetGraphic = AddPanel(row);
        row.Add<HorizontalLayoutGroup>(16.0f, Insets(20, 8));
        // The five flags are loaded once, ahead of the loop, and shared in turn: row 7 takes
        // number 2, "jp".
        RectTransform::Create(row, "Flag").SetSize({56, 42}).Add<Image>().SetSprite(flags[i % flags.size()]);
        // Every third row, from row 0 on, gets the long name, which gives the ellipsis something
        // to cut.
        const std::string name = fmt::format("Captain {}{}", i, i % 3 ? "" : " of the Very Long Outer Rim Squadron");
        // The name takes the width that the flag and the score leave over, and shortens itself
        // instead of wrapping.
        AddText(row, name, {.Wrap = false, .Ellipsis = true}).GetRect().Add<LayoutElement>().SetFlexibleWidth();
        // Ends at 5337 in row 99. The sum is unsigned and would wrap around from row 244 on, so
        // lower the 37 before adding that many rows.
        AddText(row, fmt::format("<icon=trophy> {}", 9000 - 37 * i), {.Font = Font::Title}).Color = Amber;
    }
    // Comes after the rows, and is neither end of the range from 0 to 1, so the list rests in a
    // scrolled position.
    scroll.SetVerticalNormalizedPosition(0.9f);
}

inline void AddTexts(RectTransform& panel) {
    panel.Add<VerticalLayoutGroup>(16.0f, 28.0f).SetStretchAcross();
    AddText(panel, "Away Team", {.Font = Font::Title, .Size = 56, .Capitals = true, .LetterSpacing = 0.05f});
    AddText(panel, "Beams deal <color=#38D6FF><icon=flash>12 energy</color> damage, and are <b>strong</b> against "
                   "armour. <size=85%>Shields recover after 5 s.</size>");
    AddText(panel, "Größere Schiffe benötigen mehr Energie. Vérifiez vos réacteurs !", {.Size = 24});
    AddText(panel, "Флот готов к бою", {.Font = Font::Title, .Size = 36, .Capitals = true});
    AddText(panel, "艦隊を配置して、戦闘を開始してください。シールドは「エネルギー」で回復します。");
    // Only the plain field takes the focus, since just one can have it. The text goes in through
    // the field and not through `line`, so that the masking applies.
    for (const bool masked : {false, true}) {
        RectTransform& box = RectTransform::Create(panel, "Input").SetHeight(72);
        AddPanel(box, Cyan);
        Text& line = AddText(box, "");
        line.GetRect().Stretch({20, 0});
        auto& input = box.Add<InputField>().SetParts(line).SetMasked(masked);
        input.SetText(masked ? "secret" : "A name that is far too long for the line that it has been typed into");
        if (!masked) {
            input.Focus();
        }
    }
}

inline void AddShapes(RectTransform& panel) {
    panel.Add<GridLayoutGroup>(Vector2(112), Vector2(32)).SetPadding(32).SetAlignment(Anchor::Top);
    // All forms get the same corner sizes, whether or not their outline has corners.
    const auto add = [&](ShapeForm form, Color color) -> Shape& {
        auto& shape = RectTransform::Create(panel, "Shape").Add<Shape>(color, form);
        shape.Corners = CornerSizes::All(24);
        return shape;
    };
    for (const ShapeForm form : {ShapeForm::Rectangle, ShapeForm::Rounded, ShapeForm::Circle, ShapeForm::Diamond,
                                 ShapeForm::Hexagon, ShapeForm::Triangle}) {
        Shape& shape = add(form, Cyan.Scaled(0.4f));
        shape.BottomColor = Glass;
        shape.OutlineWidth = 3;
        shape.OutlineColor = Cyan;
        shape.GlowSize = 20;
        shape.GlowColor = Cyan.WithAlpha(0.4f);
    }
    for (const FillMethod method : {FillMethod::Clockwise, FillMethod::CounterClockwise, FillMethod::BottomToTop}) {
        Shape& ring = add(ShapeForm::Circle, Amber);
        ring.Thickness = 14;
        ring.FillMethod = method;
        // Gives 0.7, 0.3 and 0.7, so an arc below and arcs above one half are both drawn.
        ring.FillAmount = method == FillMethod::CounterClockwise ? 0.3f : 0.7f;
    }
    for (const bool inverse : {false, true}) {
        // The masking shape itself is clear, so that only the flag shows: cut to a circle, then
        // with a diamond as the inverse mask.
        Shape& hole = add(inverse ? ShapeForm::Diamond : ShapeForm::Circle, Color::Clear());
        hole.GetRect().Add<Mask>().Inverse = inverse;
        RectTransform::Create(hole, "Flag").Stretch().Add<Image>().SetSprite(Flag("br"));
    }
    RectTransform::Create(panel, "Icon").Add<Image>().SetIcon("rocket").GetTransform().SetLocalEulerAngles({0, 0, 20});
}

inline Canvas& Build() {
    Canvas& canvas = Canvas::Create("Sample");
    RectTransform& columns = RectTransform::Create(canvas, "Columns").Stretch({32, 32, 32, 200});
    columns.Add<HorizontalLayoutGroup>(32.0f).SetEqualShares().SetStretchAcross();
    // The three functions must keep the same signature to fit into one list. Their order is the
    // order of the columns.
    for (const auto fill : {AddList, AddTexts, AddShapes}) {
        RectTransform& panel = RectTransform::Create(columns, "Panel");
        AddPanel(panel);
        fill(panel);
    }
    // A child of the canvas, so the columns' layout leaves it alone. It ends 168 above the bottom
    // edge, within the 200 that the columns keep free.
    RectTransform& attack = RectTransform::Create(canvas, "Attack").Place(Anchor::Bottom, {0, 40}, {420, 128});
    Shape& face = AddPanel(attack, Color::Hex(0xFFDD99));
    face.Color = Color::Hex(0xFFC966);
    face.BottomColor = Color::Hex(0xF59A1E);
    face.GlowSize = 32;
    face.GlowColor = Amber.WithAlpha(0.35f);
    Text& caption =
        AddText(attack, "ATTACK <icon=flash>2", {.Font = Font::Title, .Size = 56, .Alignment = Anchor::Center});
    caption.GetRect().Stretch();
    caption.Color = Ground;
    return canvas;
}

} // namespace SampleScreen
