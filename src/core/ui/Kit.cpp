/*
 * Builds the rectangles, layouts, panels, texts and meters of the interface out of one another.
 * Most parts begin as a `Box` stretched over the parent, get one main component and return a
 * reference to it, which the caller then places or restyles. Larger parts reuse the smaller ones,
 * so a change to `Fill` or `Value` also reaches badges, bars, rings and labels. The functions keep
 * no state of their own: all of it lives in the objects they create. Inside a row or column the
 * layout decides position and size, and `Float` is the way out of it.
 */
#include "core/ui/Kit.h"

#include "core/localization/LocalizationAndFontChangerComponent.h"
#include "core/ui/Spin.h"
#include "core/ui/widgets/StatFigure.h"

namespace Quorvex::Kit {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

/// Texts shrink no further than this, which is also the smallest size that they are set at.
constexpr float SmallestText = 24.0f;

// Gives the font, size and flow only; `Value` adds the colour and the shrinking. A `Tag` is
// already at the smallest size and so never shrinks, while a `Small` text can lose one unit.
Engine::TextStyle StyleOf(TextKind kind) {
    const auto title = [](float size, bool capitals = false, Anchor alignment = Anchor::Left) {
        return Engine::TextStyle{
            .Font = Engine::Font::Title, .Size = size, .Alignment = alignment, .Wrap = false, .Capitals = capitals};
    };
    switch (kind) {
    case TextKind::Display:
        return title(88.0f, true, Anchor::Center);
    case TextKind::Title:
        return title(44.0f);
    case TextKind::Heading:
        return title(34.0f);
    case TextKind::Button:
        return title(32.0f, true, Anchor::Center);
    case TextKind::Figure:
        return title(32.0f);
    case TextKind::Tag:
        return title(24.0f, true);
    case TextKind::Small:
        return {.Size = 25.0f};
    // Both use the plain style below and differ only in the colour that `Value` picks.
    case TextKind::Body:
    case TextKind::Dim:
        break;
    }
    return {.Size = 30.0f};
}

template <class Graphic>
Graphic& Decoration(Graphic& graphic) {
    // Otherwise a figure or picture lying over a control would take the pointer from it.
    graphic.RaycastTarget = false;
    return graphic;
}

List ScrollView(Parent parent, std::string name, Engine::ScrollAxes axes) {
    auto& view = Box(parent, std::move(name)).Add<Engine::ScrollRect>();
    RectTransform& content = view.CreateContent(axes);
    const bool vertical = axes == Engine::ScrollAxes::Vertical;
    // Only the scrolling axis follows the entries. The fitter depends on the layout group that
    // `ScrollList` or `ScrollGrid` adds to the content to learn how much room they need.
    content.Add<Engine::ContentSizeFitter>(vertical ? Engine::FitAxes::Height : Engine::FitAxes::Width);

    constexpr float ThumbWidth = 5.0f;
    // A child of the view and not of the content, so the thumb doesn't scroll away with the
    // entries.
    RectTransform& track = Box(view, "Track");
    view.Thumb = Fill(vertical ? track.DockRight(ThumbWidth) : track.DockBottom(ThumbWidth), "Thumb",
                      Theme::DimText.WithAlpha(0.45f))
                     .GetRect();
    return {view, content};
}

} // namespace

RectTransform& Box(Parent parent, std::string name) {
    return RectTransform::Create(parent.Object, std::move(name)).Stretch();
}

RectTransform& Row(Parent parent, std::string name, float spacing, Engine::Insets padding, Anchor alignment) {
    RectTransform& row = RectTransform::Create(parent.Object, std::move(name));
    row.Add<Engine::HorizontalLayoutGroup>(spacing, padding, alignment);
    return row;
}

RectTransform& Column(Parent parent, std::string name, float spacing, Engine::Insets padding, Anchor alignment) {
    RectTransform& column = RectTransform::Create(parent.Object, std::move(name));
    column.Add<Engine::VerticalLayoutGroup>(spacing, padding, alignment).SetStretchAcross();
    return column;
}

RectTransform& EqualRow(Parent parent, std::string name, float spacing) {
    RectTransform& row = RectTransform::Create(parent.Object, std::move(name));
    row.Add<Engine::HorizontalLayoutGroup>(spacing).SetEqualShares();
    return row;
}

void Spacer(Parent parent) {
    auto& element = RectTransform::Create(parent.Object, "Spacer").Add<Engine::LayoutElement>();
    // The parent's layout group decides the direction, so it must be there before the spacer is
    // added. A parent without a vertical group counts as a row.
    parent.Object.Get<Engine::VerticalLayoutGroup>() != nullptr ? element.SetFlexibleHeight()
                                                                : element.SetFlexibleWidth();
}

void GrowWide(Parent member) {
    // A preferred width of 0 keeps the member's own content from claiming room first, so it gets
    // just what the others leave over. With its natural width, a long label could push its
    // neighbours out of the row.
    member.Object.GetOrAdd<Engine::LayoutElement>().SetPreferredWidth(0.0f).SetFlexibleWidth();
}

void GrowTall(Parent member) {
    member.Object.GetOrAdd<Engine::LayoutElement>().SetPreferredHeight(0.0f).SetFlexibleHeight();
}

RectTransform& Float(Parent member) {
    // The layout group now skips the member, so nothing positions it until the caller uses the
    // returned rectangle.
    member.Object.GetOrAdd<Engine::LayoutElement>().SetIgnored();
    return Engine::RectOf(member.Object);
}

List ScrollList(Parent parent, std::string name, Engine::ScrollAxes axes, float spacing) {
    // The far side leaves room for the thumb.
    const List list = ScrollView(parent, std::move(name), axes);
    if (axes == Engine::ScrollAxes::Vertical) {
        list.Content.Add<Engine::VerticalLayoutGroup>(spacing, Engine::Insets(0, 0, 12, 0)).SetStretchAcross();
    } else {
        list.Content.Add<Engine::HorizontalLayoutGroup>(spacing, Engine::Insets(0, 0, 0, 12)).SetStretchAcross();
    }
    return list;
}

List ScrollGrid(Parent parent, std::string name, Engine::Vector2 cellSize, float spacing) {
    const List list = ScrollView(parent, std::move(name), Engine::ScrollAxes::Vertical);
    list.Content.Add<Engine::GridLayoutGroup>(cellSize, Engine::Vector2(spacing))
        .SetAlignment(Anchor::Top)
        .SetPadding(8.0f);
    return list;
}

Engine::Shape& Panel(Parent parent, std::string name, PanelStyle style) {
    // Added directly and not through `Fill`, which would let the pointer through to whatever lies
    // behind the panel.
    auto& panel = Box(parent, std::move(name)).Add<Engine::Shape>();
    panel.Corners = CutCorners(style == PanelStyle::Inset ? 12.0f : 20.0f);
    panel.OutlineWidth = Theme::LineWidth;
    panel.OutlineColor = Theme::Line;
    switch (style) {
    case PanelStyle::Glass:
        panel.Color = Theme::Panel.WithAlpha(0.88f);
        break;
    case PanelStyle::Solid:
        // Opaque, shading from 15 percent brighter at the top to 15 percent darker at the bottom.
        panel.Color = Theme::Panel.Scaled(1.15f);
        panel.BottomColor = Theme::Panel.Scaled(0.85f);
        break;
    case PanelStyle::Inset:
        panel.Color = Theme::Ground.WithAlpha(0.75f);
        break;
    }
    return panel;
}

Engine::Shape& Fill(Parent parent, std::string name, Engine::Color color, Engine::ShapeForm form) {
    return Decoration(Box(parent, std::move(name)).Add<Engine::Shape>(color, form));
}

Engine::Shape& Divider(Parent parent) {
    Engine::Shape& line = Fill(parent, "Divider", Theme::Line);
    line.GetRect().DockBottom(Theme::LineWidth);
    // The docked height serves a plain parent. A column sets the heights of its members itself and
    // asks the layout element instead.
    line.GetObject().Add<Engine::LayoutElement>().SetPreferredHeight(Theme::LineWidth);
    return line;
}

Engine::Text& Value(Parent parent, std::string name, TextKind kind) {
    Engine::TextStyle style = StyleOf(kind);
    // The size of the kind becomes the upper limit, and the text shrinks from there to
    // `SmallestText` when its rectangle is too small.
    style.AutoSize = true;
    style.MinSize = SmallestText;
    auto& text = Box(parent, std::move(name)).Add<Engine::Text>("", style);
    text.Color =
        kind == TextKind::Tag || kind == TextKind::Dim || kind == TextKind::Small ? Theme::DimText : Theme::Text;
    return text;
}

Engine::Text& Label(Parent parent, std::string_view key, TextKind kind) {
    Engine::Text& text = Value(parent, "Label", kind);
    SetKey(text, key);
    return text;
}

// Works for the first key and for later ones. A text that already has the localising component
// keeps it and gets the new key, so repeated calls don't pile up components.
void SetKey(Engine::Text& text, std::string_view key) {
    // A new component reads the text's style only when it is first shown, after its author has finished with it.
    if (auto* localized = text.GetObject().Get<LocalizationAndFontChangerComponent>()) {
        text.SetText({});
        localized->ChangeKey(std::string(key));
        localized->SetText();
    } else {
        // The key itself is the text until the component puts the translation in its place.
        text.SetText(key);
        text.GetObject().Add<LocalizationAndFontChangerComponent>(std::string(key));
    }
}

std::string WithIcon(std::string_view icon, std::string_view text) {
    // Without the check, an empty name would leave an icon tag with nothing in it before the text.
    return icon.empty() ? std::string(text) : fmt::format("<icon={}> {}", icon, text);
}

Engine::Image& Picture(Parent parent, std::string name) {
    auto& image = Box(parent, std::move(name)).Add<Engine::Image>();
    image.PreserveAspect = true;
    image.HideWhenEmpty = true;
    return Decoration(image);
}

Engine::Image& Icon(Parent parent, std::string_view icon, float size, Engine::Color color) {
    Engine::Image& image = Picture(parent, "Icon");
    image.GetRect().Place(Anchor::Center, {}, Engine::Vector2(size));
    image.Color = color;
    // With no name the image stays without a sprite, and `HideWhenEmpty` keeps it from showing as
    // a blank square.
    return icon.empty() ? image : image.SetIcon(icon);
}

Engine::Text& StatRow(Parent parent, std::string_view key, std::string_view icon, Engine::Color color) {
    RectTransform& row = Row(parent, std::string(key)).SetHeight(48.0f);
    row.Add<StatFigure>();
    if (!icon.empty()) {
        Icon(row, icon, 36.0f, color);
    }
    // The label takes all the spare width, which pushes the figure to the right end of the row.
    GrowWide(Label(row, key, TextKind::Dim).SetWrap(false));
    return Value(row, "Value").SetFontSize(30.0f).SetAlignment(Anchor::Right);
}

Engine::Text& EmptyNote(Parent parent, std::string_view key, std::string_view icon) {
    RectTransform& note = Column(parent, "EmptyNote", Theme::Gap, Theme::Padding, Anchor::Center);
    // The note is meant to cover its parent, so it must leave any layout group there before it is
    // stretched.
    Float(note).Stretch();
    Icon(note, icon, 88.0f, Theme::Line.Scaled(1.5f));
    return Label(note, key, TextKind::Dim).SetAlignment(Anchor::Center);
}

Engine::Object& Badge(Parent parent) {
    Engine::Shape& dot = Fill(parent, "Badge", Theme::Amber, Engine::ShapeForm::Circle);
    dot.OutlineWidth = Theme::LineWidth;
    dot.OutlineColor = Theme::Ground;
    dot.GlowSize = 10.0f;
    dot.GlowColor = Theme::Amber.WithAlpha(0.4f);
    // The positive offsets push the dot 6 units out over the corner. Floating it first keeps a
    // button's or a row's layout from moving it.
    Float(dot).Place(Anchor::TopRight, {6.0f, 6.0f}, {28.0f, 28.0f});
    dot.GetObject().SetActive(false);
    return dot.GetObject();
}

RectTransform& Spinner(Parent parent, float size) {
    Meter& ring = Ring(parent, "Spinner", Theme::Cyan, size);
    // An arc of 0.3 * 360 = 108 degrees.
    ring.SetFill(0.3f);
    // Only the arc turns; the track under it stays still.
    ring.Fill().GetObject().Add<Spin>(Engine::Vector3(0.0f, 0.0f, -360.0f));
    return ring.GetRect();
}

Meter& Bar(Parent parent, std::string name, Engine::Color color, float height) {
    Engine::Shape& track = Fill(parent, std::move(name), Theme::Track);
    track.GetRect().Place(Anchor::Center, {}, {240.0f, height});
    Engine::Shape& fill = Fill(track, "Fill", color);
    // The fill's rectangle covers the whole track at all times. Progress changes how much of it is
    // drawn, not its size.
    fill.FillAmount = 0.0f;
    return track.GetObject().Add<Meter>(fill);
}

Meter& Ring(Parent parent, std::string name, Engine::Color color, float diameter) {
    // Starts as a bar and is then reshaped, so a ring is the same `Meter` to its callers. The
    // bar's 240 x 16 is replaced by a square.
    Meter& ring = Bar(parent, std::move(name), color);
    ring.GetRect().SetSize(Engine::Vector2(diameter));
    ring.Fill().FillMethod = Engine::FillMethod::Clockwise;
    // The track and the fill need the same form and thickness to lie exactly over each other. At
    // the default diameter of 152 the band is 152 * 0.09 = 13.68 thick.
    for (Engine::Shape* part : {ring.GetObject().Get<Engine::Shape>(), &ring.Fill()}) {
        part->Form = Engine::ShapeForm::Circle;
        part->Thickness = diameter * 0.09f;
    }
    return ring;
}

} // namespace Quorvex::Kit
