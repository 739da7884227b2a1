/*
 * Turns the list of on-screen graphics into a flat list of items that tools and tests can read.
 * Both entry points walk the entries in drawing order, climb from each graphic to the ancestors
 * not yet handled, and describe those that qualify by scanning the whole list for graphics beneath
 * them. A place is clipped to masks and screen before the search for a cover, because that search
 * probes the middle of the clipped place. Nothing is kept between calls, and the items point at
 * live objects that they do not own.
 */
#include "engine/ui/UiInspector.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/system/CanvasRegistry.h"
#include "engine/ui/system/Projection.h"

#include <unordered_set>

namespace Engine::UiInspector {
namespace {

using Entry = GraphicList::Entry;

// The comparison is strict, so an alpha of exactly 0.02 already counts as faded out.
constexpr float FaintestAlpha = 0.02f;

const GraphicList& Snapshot() {
    return CanvasRegistry::Get().OnScreen();
}

// A root without a camera has no depth to test, so alpha alone decides there. With a camera, a
// depth of zero or less is not in front of it.
bool IsShown(const Entry& entry) {
    const Camera* camera = entry.Root->GetCamera();
    const bool behind = camera && camera->WorldToScreenPoint(entry.Graphic->GetTransform().Position()).z <= 0.0f;
    return entry.Alpha > FaintestAlpha && !behind;
}

const Text* ShownText(const Entry& entry) {
    const auto* text = dynamic_cast<const Text*>(entry.Graphic);
    const bool shown = text && IsShown(entry) && text->Color.A > FaintestAlpha && !text->GetText().empty();
    return shown ? text : nullptr;
}

// Follows the chain of masks outwards until `NoMask`. An inverse mask is passed over, since what
// it leaves is not a rectangle. The result is an outer bound, as each mask counts by its screen
// rectangle.
Rect Clipped(const GraphicList& graphics, const Entry& entry, Rect place) {
    for (int index = entry.Mask; index != GraphicList::NoMask; index = graphics.Masks()[index].Outer) {
        if (const GraphicList::MaskEntry& mask = graphics.Masks()[index]; !mask.Inverse) {
            place = place.Intersection(mask.Rect->ScreenRect());
        }
    }
    return place.Intersection({Vector2(), Screen::Size()});
}

/// `top` is the last of the item's own graphics. Gives the graphic that covers it, or null.
const Graphic* CoverOf(const GraphicList& graphics, const Item& item, const Entry& top) {
    const Entry* hit = graphics.Hit(item.Place.Center());
    // The entries stand in drawing order, so comparing addresses tells which is drawn later. This
    // holds only while `top` is an element of this same list and not a copy.
    if (hit == nullptr || hit <= &top || hit->Graphic->GetObject().IsUnder(*item.Owner)) {
        return nullptr;
    }
    const Object* control = FindHandler<IPointerClickHandler>(item.Owner);
    // A graphic that leads to the same click handler, such as an icon drawn over the label of one
    // button, does not take the tap away. An item without a handler is covered by whatever foreign
    // graphic is hit above it.
    return control == nullptr || control != FindHandler<IPointerClickHandler>(&hit->Graphic->GetObject()) ? hit->Graphic
                                                                                                          : nullptr;
}

void MarkCover(const GraphicList& graphics, Item& item, const Entry& top) {
    if (const Graphic* cover = CoverOf(graphics, item, top)) {
        item.Covered = true;
        item.Cover = cover->GetRect().ScreenRect();
    }
}

bool TakesInput(const Object& object) {
    const auto* control = object.GetInParents<Selectable>();
    return control == nullptr || control->TakesInput();
}

// The first live button, input field or scroll view settles the kind at once. A bare handler is
// only remembered, so a button that comes after it in the list still wins.
std::optional<Kind> ControlKindOf(const Object& object) {
    std::optional<Kind> kind;
    for (const Component* component : object.Components()) {
        if (!component->IsLive() || dynamic_cast<const RectTransform*>(component)) {
            continue;
        }
        if (dynamic_cast<const Button*>(component)) {
            return Kind::Button;
        }
        if (dynamic_cast<const InputField*>(component)) {
            return Kind::Input;
        }
        if (dynamic_cast<const ScrollRect*>(component)) {
            return Kind::ScrollView;
        }
        if (dynamic_cast<const IPointerClickHandler*>(component) ||
            dynamic_cast<const IPointerDownHandler*>(component) || dynamic_cast<const IDragHandler*>(component)) {
            kind = Kind::OtherControl;
        }
    }
    return kind;
}

std::optional<Item> DescribeText(const GraphicList& graphics, const Entry& entry) {
    const Text* text = ShownText(entry);
    if (text == nullptr) {
        return std::nullopt;
    }
    const Rect place = BoundsOf(text->ShownRect(), [&](Vector2 point) { return text->GetRect().LocalToScreen(point); });
    Item item{.Owner = &text->GetObject(),
              .Text = text->ShownText(),
              .Source = text->GetText(),
              .Place = Clipped(graphics, entry, place),
              .Interactable = TakesInput(text->GetObject()),
              .Overflows = text->Overflows(),
              .MissingGlyphs = text->HasMissingGlyphs()};
    // A text with missing glyphs is kept even when nothing readable remains, so that the flag
    // reaches the caller.
    if (item.Place.IsEmpty() || (item.Text.empty() && !item.MissingGlyphs)) {
        return std::nullopt;
    }
    MarkCover(graphics, item, entry);
    return item;
}

std::optional<Item> DescribeObject(const GraphicList& graphics, Object& object, Kind kind) {
    Item item{.Kind = kind, .Owner = &object, .Interactable = TakesInput(object)};
    const Entry* first = nullptr;
    const Entry* last = nullptr;
    for (const Entry& entry : graphics.Entries()) {
        if (!entry.Graphic->GetObject().IsUnder(object) || !IsShown(entry)) {
            continue;
        }
        first = first ? first : &entry;
        last = &entry;
        if (const Text* text = item.Text.empty() ? ShownText(entry) : nullptr) {
            item.Text = text->ShownText();
            item.Source = text->GetText();
        }
    }
    if (first == nullptr) {
        return std::nullopt;
    }
    const auto* rect = object.Get<RectTransform>();
    // The object's own rectangle is preferred, but the masks are those of the first visible
    // graphic on or under it.
    item.Place = Clipped(graphics, *first, (rect ? *rect : first->Graphic->GetRect()).ScreenRect());
    if (item.Place.IsEmpty()) {
        return std::nullopt;
    }
    // Passing the last of its graphics keeps things drawn in between from counting as a cover.
    MarkCover(graphics, item, *last);
    return item;
}

/// The objects at and above the entry that have not been seen yet, outermost first.
std::vector<Object*> NewObjects(const Entry& entry, std::unordered_set<const Object*>& seen) {
    std::vector<Object*> objects;
    // The climb ends at the first object already in the set, because its ancestors went in with
    // it. For a panel with two labels, the first label gives panel and label, the second only
    // itself.
    for (Object* object = &entry.Graphic->GetObject(); object && seen.insert(object).second;
         object = object->Parent()) {
        objects.insert(objects.begin(), object);
    }
    return objects;
}

void Append(std::vector<Item>& items, std::optional<Item> item) {
    if (item) {
        items.push_back(std::move(*item));
    }
}

} // namespace

std::vector<Item> Visible() {
    const GraphicList& graphics = Snapshot();
    std::vector<Item> items;
    std::unordered_set<const Object*> seen;
    for (const Entry& entry : graphics.Entries()) {
        for (Object* object : NewObjects(entry, seen)) {
            // An object is marked as seen even if this entry is hidden. Nothing is lost, as
            // `DescribeObject` searches all entries for a visible one.
            if (const std::optional<Kind> kind = ControlKindOf(*object)) {
                Append(items, DescribeObject(graphics, *object, *kind));
            }
        }
        Append(items, DescribeText(graphics, entry));
    }
    return items;
}

std::vector<Item> FindByName(std::string_view name) {
    const GraphicList& graphics = Snapshot();
    std::vector<Item> items;
    std::unordered_set<const Object*> seen;
    for (const Entry& entry : graphics.Entries()) {
        for (Object* object : NewObjects(entry, seen)) {
            if (object->Name() == name) {
                // A name may belong to something that is no control, and it is then reported as
                // `OtherControl`.
                Append(items, DescribeObject(graphics, *object, ControlKindOf(*object).value_or(Kind::OtherControl)));
            }
        }
    }
    return items;
}

} // namespace Engine::UiInspector
