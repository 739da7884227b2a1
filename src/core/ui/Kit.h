#pragma once

#include "core/ui/Meter.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemedButton.h"
#include "engine/ui/Ui.h"

namespace Engine {
class Camera;
}

namespace Quorvex {

enum class TextKind {
    Display, ///< Play Bold 88, capitals, centred: "VICTORY"
    Title,   ///< Play Bold 44
    Heading, ///< Play Bold 34
    Button,  ///< Play Bold 32, capitals, centred
    Figure,  ///< Play Bold 32
    Tag,     ///< Play Bold 24, capitals, dim: the head of a section or a column
    Body,    ///< Roboto Condensed 30, wraps
    Dim,     ///< the same in the dim colour
    Small,   ///< Roboto Condensed 25, dim, wraps
};

enum class PanelStyle {
    Glass, ///< over the 3D scene, which shows through
    Solid, ///< dialogs, and whatever covers other controls
    Inset, ///< a darker well inside another panel
};

/// The parts from which every screen is built. Each call makes a last child of `parent` and gives its main component;
/// place that with `GetRect().Place(...)`, or leave it to the parent's `Row` or `Column`. A `key` is a localization
/// key.
///
///     auto& side = Kit::Panel(screen, "Side").GetRect().DockRight(400, Theme::Margin);
///     auto& column = Kit::Column(side, "Column", Theme::Gap, Theme::Padding).Stretch();
///     Kit::Label(column, "Hull", TextKind::Heading);
///     Kit::Button(column, "Save", "Save", ButtonStyle::Primary).OnClick.Add(&editor, &Editor::Button_Save);
namespace Kit {

/// An object, or any component for the object that it is on.
struct Parent {
    Parent(Engine::Object& object) : Object(object) {}
    Parent(const Engine::Component& component) : Object(component.GetObject()) {}

    Engine::Object& Object;
};

// Scenes

/// A new overlay canvas in the scene; gives its rectangle.
Engine::RectTransform& Screen(std::string name, int order = Theme::Order::Screen);
/// A main camera that drifts slowly under a nebula, for screens with no 3D scene of their own.
Engine::Camera& Backdrop(int skySeed = 1);

// Arranging

/// An empty rectangle that covers its parent.
Engine::RectTransform& Box(Parent parent, std::string name);
/// As large as its children unless it is given a size.
Engine::RectTransform& Row(Parent parent, std::string name, float spacing = Theme::Gap, Engine::Insets padding = {},
                           Engine::Anchor alignment = Engine::Anchor::Left);
/// Its children are as wide as it is.
Engine::RectTransform& Column(Parent parent, std::string name, float spacing = Theme::Gap, Engine::Insets padding = {},
                              Engine::Anchor alignment = Engine::Anchor::TopLeft);
/// A row whose children share its width equally: the buttons of a dialog, tabs.
Engine::RectTransform& EqualRow(Parent parent, std::string name, float spacing = Theme::Gap);
/// Takes the room that is left in a row or a column.
void Spacer(Parent parent);
/// Makes a member of a row take the width that is left, or one of a column the height.
void GrowWide(Parent member);
void GrowTall(Parent member);
/// Takes a background or a badge out of its parent's row or column.
Engine::RectTransform& Float(Parent member);

struct List {
    Engine::RectTransform& GetRect() const { return View.GetRect(); }

    Engine::ScrollRect& View;
    /// Add the entries here; it grows with them.
    Engine::RectTransform& Content;
};
/// Covers its parent until it is placed. Entries are as wide as a vertical list, or as tall as a horizontal one.
List ScrollList(Parent parent, std::string name, Engine::ScrollAxes axes = Engine::ScrollAxes::Vertical,
                float spacing = Theme::Gap);
/// Scrolls up and down, with as many columns as fit.
List ScrollGrid(Parent parent, std::string name, Engine::Vector2 cellSize, float spacing = Theme::Gap);

// Showing

/// The theme's two cut corners.
constexpr Engine::CornerSizes CutCorners(float size) {
    return {.TopLeft = size, .BottomRight = size};
}
/// Covers its parent until it is placed, and stops the pointer.
Engine::Shape& Panel(Parent parent, std::string name, PanelStyle style = PanelStyle::Glass);
/// A plain figure that covers its parent until it is placed, and lets the pointer through.
Engine::Shape& Fill(Parent parent, std::string name, Engine::Color color,
                    Engine::ShapeForm form = Engine::ShapeForm::Rectangle);
/// A thin line across a column.
Engine::Shape& Divider(Parent parent);

/// A text in the player's language. Like every text of the kit, it shrinks rather than spill out of its rectangle, but
/// never below 24 units: a text that needs more room needs another layout, a second line or a shorter translation.
Engine::Text& Label(Parent parent, std::string_view key, TextKind kind = TextKind::Body);
/// A text that code writes, with `SetText` or `SetKey`.
Engine::Text& Value(Parent parent, std::string name, TextKind kind = TextKind::Figure);
/// Makes a text show this key in the player's language from now on.
void SetKey(Engine::Text& text, std::string_view key);
/// Markup for an icon followed by a text; with no icon, the text alone.
std::string WithIcon(std::string_view icon, std::string_view text);

/// From the icon font. With an empty name it waits for `SetIcon` or `SetSprite`.
Engine::Image& Icon(Parent parent, std::string_view icon, float size = 40.0f, Engine::Color color = Theme::Text);
/// An undistorted picture that covers its parent until it is placed, and is blank until it has a sprite.
Engine::Image& Picture(Parent parent, std::string name);
/// A row of icon, dim label and, at the right, a figure, which it gives. Hints keep off the panel that holds it.
Engine::Text& StatRow(Parent parent, std::string_view key, std::string_view icon = {},
                      Engine::Color color = Theme::Cyan);
/// Says, in the middle of its parent, why a list is empty. Gives the text; its parent object is the whole note.
Engine::Text& EmptyNote(Parent parent, std::string_view key, std::string_view icon);
/// An amber dot on the top right corner of its parent, for something new. It starts hidden.
Engine::Object& Badge(Parent parent);
Engine::RectTransform& Spinner(Parent parent, float size = 96.0f);

/// Both start empty.
Meter& Bar(Parent parent, std::string name, Engine::Color color, float height = 16.0f);
Meter& Ring(Parent parent, std::string name, Engine::Color color, float diameter = 152.0f);

// Controls

/// 320 x 88 until it is placed.
ThemedButton& Button(Parent parent, std::string name, std::string_view key, ButtonStyle style = ButtonStyle::Secondary,
                     std::string_view icon = {});
/// `Theme::SmallControl` tall, with a smaller caption, and as wide as a column makes it until it is placed.
ThemedButton& SmallButton(Parent parent, std::string name, std::string_view key,
                          ButtonStyle style = ButtonStyle::Secondary, std::string_view icon = {});
ThemedButton& IconButton(Parent parent, std::string name, std::string_view icon, ButtonStyle style = ButtonStyle::Card,
                         float size = Theme::SmallControl);
/// An empty panel that can be tapped and chosen.
ThemedButton& Card(Parent parent, std::string name, Engine::Vector2 size);
Engine::InputField& Input(Parent parent, std::string name, std::string_view placeholderKey);
/// For a control that is no `ThemedButton`.
void PlayClick();

// Frames

struct Dialog {
    /// Covers the screen, dims it and stops the pointer. It starts inactive and eases in; put the behaviour here.
    Engine::Object& Root;
    Engine::RectTransform& Panel;
    Engine::Text& Title;
    /// Under the title.
    Engine::RectTransform& Body;
    /// At the top right, named "Close". Wire its `OnClick`, or deactivate it.
    ThemedButton& Close;
};
/// A modal panel in the middle of a canvas. With a height of 0 its body is a column, and the panel is as tall as that
/// needs; otherwise the body is an empty rectangle. Keep it within 1856 x 1016.
Dialog Modal(Parent parent, std::string name, std::string_view titleKey, Engine::Vector2 size,
             int order = Theme::Order::Popup);

struct TopBarParts {
    Engine::RectTransform& Bar;
    // Rows that start at the two ends.
    Engine::RectTransform& Left;
    Engine::RectTransform& Right;
};
/// The dark strip along the top of a screen, `Theme::TopBarHeight` tall.
TopBarParts TopBar(Parent parent);
/// A button named "Back" and the screen's title, for the left row of a top bar.
ThemedButton& BackAndTitle(Parent row, std::string_view titleKey);

} // namespace Kit
} // namespace Quorvex
