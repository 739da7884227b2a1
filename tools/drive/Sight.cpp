/*
 * Translates between the words of a script and what is on the screen. `MatchAll` gathers
 * candidates by text, by object name and, as a last resort, among objects in space; `Match` picks
 * one, and the public functions turn it into a point, a text or an error. The screen is inspected
 * afresh on each call. Items point at live scene objects, so use them at once and do not keep them
 * while the game runs on.
 */
#include "tools/drive/Sight.h"

#include "base/Text.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInspector.h"

namespace Quorvex::Drive::Sight {
namespace {

using Engine::UiInspector::Item;
using Engine::UiInspector::Kind;
using Items = std::vector<Item>;

/// Turns a point of the engine into one of a picture, and back.
Vector2 Flip(Vector2 point) {
    return {point.x, static_cast<float>(Engine::Screen::Height()) - point.y};
}

// Takes pixels or a share of the side: on a width of 1920, `25%` gives 480 and `300` gives 300.
// Empty if the number cannot be read.
std::optional<float> ParseCoordinate(std::string_view text, int screenSide) {
    if (!text.ends_with('%')) {
        return Base::Text::ParseFloat(text);
    }
    const std::optional<float> percent = Base::Text::ParseFloat(text.substr(0, text.size() - 1));
    return percent ? std::optional(*percent / 100.0f * static_cast<float>(screenSide)) : std::nullopt;
}

std::string OneLine(std::string_view text) {
    return std::string(Base::Text::Trim(Base::Text::Replace(text, "\n", " ")));
}

// Makes texts equal that differ in case, outer blanks or a line break in place of a blank. Blanks
// inside are not merged.
std::string Comparable(std::string_view text) {
    return Base::Text::ToLower(OneLine(text));
}

bool IsControl(const Item& item) {
    return item.Kind != Kind::Text;
}

bool IsWithinReach(const Item& item) {
    return !item.Covered && item.Interactable;
}

/// Otherwise the order stays.
void MoveToFront(Items& items, const std::function<bool(const Item&)>& isPreferred) {
    auto next = items.begin();
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (isPreferred(*item)) {
            // Moves the item up to `next` and shifts those between back by one, so both groups
            // keep their order: a, B, c, D with capitals preferred becomes B, D, a, c.
            std::rotate(next++, item, item + 1);
        }
    }
}

/// Whether the object's ancestors include these names, outermost first.
bool LiesUnder(const Engine::Object& object, std::span<const std::string> names) {
    // Uses the names up from the last to the first while climbing, and other objects may lie
    // between: `Shop/List` fits a row in Shop, Panel, List. The object's own name does not count,
    // and no names fit everything.
    for (const Engine::Object* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) {
            names = names.first(names.size() - 1);
        }
    }
    return names.empty();
}

/// A label counts as disabled with the control that it is on.
Items MatchText(std::string_view text) {
    const std::string wanted = Comparable(text);
    const Items visible = Engine::UiInspector::Visible();
    Items matches;
    // Each item is a copy, so that its `Interactable` can be changed. The shown text is compared
    // loosely, `Source` exactly.
    for (Item item : visible) {
        if (IsControl(item) || (Comparable(item.Text) != wanted && item.Source != text)) {
            continue;
        }
        item.Interactable = std::ranges::none_of(visible, [&](const Item& control) {
            return IsControl(control) && !control.Interactable && item.Owner->IsUnder(*control.Owner);
        });
        matches.push_back(std::move(item));
    }
    // A button's label goes before a heading with the same words.
    MoveToFront(matches, [&](const Item& item) {
        return std::ranges::any_of(visible, [&](const Item& control) {
            return control.Kind == Kind::Button && item.Owner->IsUnder(*control.Owner);
        });
    });
    return matches;
}

void CollectInSpace(Engine::Object& object, std::string_view name, const Engine::Camera& camera, Items& found) {
    // An inactive object or one of the interface ends the search of its whole branch.
    if (!object.IsActive() || object.GetLayer() == Engine::Layer::UI) {
        return;
    }
    if (object.Name() == name) {
        const Vector3 point = camera.WorldToScreenPoint(object.GetTransform().Position());
        // Depth is checked as well, since a point behind the camera can also project into the
        // screen's rectangle. The match gets a place without size, whose centre is the projected
        // point.
        if (point.z > 0.0f && Engine::Rect{.Max = Engine::Screen::Size()}.Contains(point)) {
            found.push_back({.Kind = Kind::OtherControl, .Owner = &object, .Place = {point, point}});
        }
    }
    for (Engine::Object* child : object.Children()) {
        CollectInSpace(*child, name, camera, found);
    }
}

/// Objects outside the interface, where the main camera shows them.
Items MatchInSpace(std::string_view name) {
    Items found;
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        for (const auto& scene : Engine::Scenes::Get().Loaded()) {
            for (Engine::Object* root : scene->Roots()) {
                CollectInSpace(*root, name, *camera, found);
            }
        }
    }
    return found;
}

/// By text, then by name, each in the order of drawing.
Items MatchAll(std::string_view target) {
    // `Shop/List/Card` has the ancestors Shop and List and the last part Card.
    const std::vector<std::string> path = Base::Text::Split(target, '/');
    const std::span ancestors(path.begin(), path.end() - 1);
    // The whole target is tried as a text first, because a text such as `3/5` may contain a slash
    // itself. Only if that finds nothing is it read as a path.
    Items matches = MatchText(target);
    if (matches.empty() && !ancestors.empty()) {
        matches = MatchText(path.back());
        std::erase_if(matches, [&](const Item& item) { return !LiesUnder(*item.Owner, ancestors); });
    }
    Items named = Engine::UiInspector::FindByName(path.back());
    // Objects in space count only when the interface offers nothing under that text or name.
    if (named.empty() && matches.empty()) {
        named = MatchInSpace(path.back());
    }
    for (Item& item : named) {
        // A control whose label already matched is the same thing to a player. Adding it again
        // would shift the numbers that `#2` and the like refer to.
        const bool known =
            std::ranges::any_of(matches, [&](const Item& match) { return match.Owner->IsUnder(*item.Owner); });
        if (!known && LiesUnder(*item.Owner, ancestors)) {
            matches.push_back(std::move(item));
        }
    }
    return matches;
}

/// "Card#2" is the second match, and "Card" the first that is within reach.
Base::Result<Item> Match(std::string_view target) {
    Items matches = MatchAll(target);
    // If nothing is within reach the first match still comes back, so that `Reach` can say whether
    // it is covered or disabled.
    MoveToFront(matches, IsWithinReach);
    int number = 1;
    // The mark is read as a number only if the full target matches nothing, so texts that contain
    // `#` can be found. Numbered matches keep the order of `MatchAll`, counting covered and
    // disabled ones too.
    if (const std::size_t mark = target.rfind('#'); matches.empty() && mark != std::string_view::npos) {
        // An unreadable number becomes 0 and fails the range check below, as does `Card#3` with
        // only two cards.
        number = Base::Text::ParseInt(target.substr(mark + 1)).value_or(0);
        matches = MatchAll(target.substr(0, mark));
    }
    if (number < 1 || number > std::ssize(matches)) {
        return Base::Error{fmt::format("\"{}\" is not on the screen", target)};
    }
    return matches[number - 1];
}

std::string Describe(const Item& item) {
    // Indexed by the value of `Kind`, so the names must stay in the order of that enumeration.
    constexpr std::array kinds{"text", "button", "input", "scroll", "control"};
    // Flipped to count from the top, so that the printed centre can be used as a target.
    const Vector2Int centre = glm::round(Flip(item.Place.Center()));
    const Vector2Int size = glm::round(item.Place.Size());
    const Engine::Object* parent = item.Owner->Parent();
    return fmt::format("{:<7} {:>4},{:<4} {:>4}x{:<4} {}{}{}{}{}{}{}\n", kinds[static_cast<std::size_t>(item.Kind)],
                       centre.x, centre.y, size.x, size.y, parent ? parent->Name() + "/" : "", item.Owner->Name(),
                       item.Text.empty() ? "" : " \"" + OneLine(item.Text) + "\"", item.Covered ? " (covered)" : "",
                       item.Interactable ? "" : " (disabled)", item.Overflows ? " (overflows)" : "",
                       item.MissingGlyphs ? " (missing glyphs)" : "");
}

} // namespace

std::optional<Vector2> ParsePoint(std::string_view target) {
    const std::size_t comma = target.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<float> x = ParseCoordinate(target.substr(0, comma), Engine::Screen::Width());
    const std::optional<float> y = ParseCoordinate(target.substr(comma + 1), Engine::Screen::Height());
    // A price such as "1,500" is a text for as long as it is on the screen.
    return x && y && MatchText(target).empty() ? std::optional(Flip({*x, *y})) : std::nullopt;
}

// A point is returned as it is, without asking what lies there.
Base::Result<Vector2> Find(std::string_view target) {
    if (const std::optional<Vector2> point = ParsePoint(target)) {
        return *point;
    }
    const Base::Result<Item> item = Match(target);
    if (!item) {
        return item.GetError();
    }
    return item->Place.Center();
}

// Does not read `x,y` as a point but looks for such a text; use `ParsePoint` for points.
Base::Result<Vector2> Reach(std::string_view target) {
    const Base::Result<Item> item = Match(target);
    if (!item) {
        return item.GetError();
    }
    if (item->Covered) {
        // The hit test may find nothing at the centre, and the message then names no object.
        const Engine::Object* cover = Engine::EventSystem::TopHit(item->Place.Center());
        return Base::Error{fmt::format("\"{}\" is covered by {}", target, cover ? cover->Path() : "something")};
    }
    if (!item->Interactable) {
        return Base::Error{fmt::format("\"{}\" is disabled", target)};
    }
    return item->Place.Center();
}

// Keeps the order in which the inspector lists the items. `TapWhatLeadsOn` depends on it when it
// takes the last one for a popup's main button.
std::vector<Vector2> ReachableControls() {
    std::vector<Vector2> points;
    for (const Item& item : Engine::UiInspector::Visible()) {
        if (IsControl(item) && IsWithinReach(item)) {
            points.push_back(item.Place.Center());
        }
    }
    return points;
}

bool HasText(std::string_view part) {
    const std::string wanted = Comparable(part);
    return std::ranges::any_of(Engine::UiInspector::Visible(),
                               [&](const Item& item) { return Base::Text::Contains(Comparable(item.Text), wanted); });
}

Base::Result<std::string> TextOf(std::string_view target) {
    const Base::Result<Item> holder = Match(target);
    if (!holder) {
        return holder.GetError();
    }
    std::vector<std::string> texts;
    for (const Item& item : Engine::UiInspector::Visible()) {
        // Texts that are blank after trimming are left out, so they add no stray blanks to the
        // result, and a target with only such texts counts as showing none.
        if (!IsControl(item) && item.Owner->IsUnder(*holder->Owner) && !OneLine(item.Text).empty()) {
            texts.push_back(OneLine(item.Text));
        }
    }
    if (texts.empty()) {
        return Base::Error{fmt::format("\"{}\" shows no text", target)};
    }
    return Base::Text::Join(texts, " ");
}

std::vector<std::string> FaultyTexts() {
    std::vector<std::string> faults;
    for (const Item& item : Engine::UiInspector::Visible()) {
        if (!IsControl(item) && (item.Overflows || item.MissingGlyphs)) {
            // `OneLine` also removes the line end that `Describe` adds.
            faults.push_back(OneLine(Describe(item)));
        }
    }
    return faults;
}

std::string Describe() {
    std::string description = "scene";
    for (const auto& scene : Engine::Scenes::Get().Loaded()) {
        description += " " + scene->Name();
    }
    description += "\n";
    for (const Item& item : Engine::UiInspector::Visible()) {
        description += Describe(item);
    }
    return description;
}

} // namespace Quorvex::Drive::Sight
