#include "tests/app/screens/LayoutFaults.h"

#include "battle/cameras/BattleCamera.h"
#include "battle/hud/GameShipInfoUI.h"
#include "building/fleet/preview/NameTagLayout.h"
#include "core/framework/PersonalUtility.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemedButton.h"
#include "core/ui/widgets/InverseMaskObject.h"
#include "core/ui/widgets/StatFigure.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspector.h"
#include "progression/tutorial/overlays/TutorialCallout.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

/// The kit's smallest text, in canvas units: 16 pixels at 1280 x 720.
constexpr float TextSize = 24.0f;
/// Two things that meet by less than this, in pixels, only touch.
constexpr float Touching = 3.0f;
/// How near, in units of the interface, a text may come to a part that is drawn over it.
constexpr float TextClearance = 12.0f;

/// Pixels to a unit of the interface, which is at least 1920 x 1080.
float PixelsPerUnit() {
    const Vector2 screen(Engine::Screen::Size());
    return std::min(screen.x / 1920.0f, screen.y / 1080.0f);
}
/// What two hulls may share of the smaller of the two, and a label of a hull.
constexpr float HullShare = 0.04f;
constexpr float LabelShare = 0.04f;

float OverlapArea(const Engine::Rect& a, const Engine::Rect& b) {
    const Vector2 size = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
    return size.x > Touching && size.y > Touching ? size.x * size.y : 0.0f;
}

float Area(const Engine::Rect& rect) {
    return std::max(rect.Width(), 0.0f) * std::max(rect.Height(), 0.0f);
}

/// The lines of a text on the screen, in pixels.
Engine::Rect LinesOnScreen(const Engine::Text& text) {
    const Engine::Rect lines = text.ShownRect();
    const Vector2 a = text.GetRect().LocalToScreen(lines.Min);
    const Vector2 b = text.GetRect().LocalToScreen(lines.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// A label that follows a thing in space.
bool IsWorldLabel(const Engine::Object& object) {
    return object.GetInParents<NameTagLayout>() != nullptr;
}

bool MayLeaveScreen(const Engine::Object& object) {
    const auto* canvas = object.GetInParents<Engine::Canvas>();
    return canvas == nullptr || canvas->Mode() == Engine::CanvasMode::World ||
           object.GetInParents<Engine::ScrollRect>() != nullptr || object.GetInParents<Engine::Mask>() != nullptr;
}

bool IsOnScreen(Vector2 point) {
    const Vector2 beyond = glm::max(-point, point - Vector2(Engine::Screen::Size()));
    return std::max(beyond.x, beyond.y) <= 1.0f;
}

/// Also those that are scrolled out of sight or off the screen, which the inspector leaves out.
template <class T>
std::vector<T*> FindLive() {
    std::vector<T*> found = PersonalUtility::FindComponentsInScene<T>();
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        PersonalUtility::FindComponentsInHierarchyTopDown_Helper(*root, found);
    }
    std::erase_if(found, [](const T* component) { return !component->IsLive(); });
    return found;
}

/// Whether something above the screens covers all of it and stops the pointer: a popup or a hint's shade. What is
/// under it is out of play, not in the way.
bool IsScreenCovered(bool byHints = true) {
    if (byHints && !FindLive<InverseMaskObject>().empty()) {
        return true;
    }
    const Engine::Rect screen{Vector2(0.0f), Vector2(Engine::Screen::Size())};
    for (const Engine::Graphic* graphic : FindLive<Engine::Graphic>()) {
        const Engine::Canvas* canvas = graphic->GetObject().GetInParents<Engine::Canvas>();
        if (graphic->RaycastTarget && canvas != nullptr && canvas->SortOrder().value_or(0) >= Theme::Order::Menu &&
            Area(graphic->GetRect().ScreenRect().Intersection(screen)) >= 0.9f * Area(screen)) {
            return true;
        }
    }
    return false;
}

/// Empty when it has none.
std::string FaultOf(const Engine::Text& text) {
    if (text.HasMissingGlyphs()) {
        return "lacks a glyph";
    }
    if (text.Overflows()) {
        return "overflows";
    }
    if (text.Style().Size < TextSize - 0.05f) {
        return fmt::format("is set below the text size, at {:.1f}", text.Style().Size);
    }
    if (text.ShownFontSize() < TextSize - 0.05f) {
        return fmt::format("has shrunk to {:.1f}", text.ShownFontSize());
    }
    const Engine::Rect lines = text.ShownRect();
    const bool whole =
        IsOnScreen(text.GetRect().LocalToScreen(lines.Min)) && IsOnScreen(text.GetRect().LocalToScreen(lines.Max));
    return whole || MayLeaveScreen(text.GetObject()) ? "" : "is off the screen";
}

/// A text of a control that runs into another part of the same control that is drawn over it, such as a badge, or
/// that wraps so near to a badge that the two run together. What is drawn under it is its background, and what is
/// drawn over all of it a frame or a shade.
void FindTextsInNeighbours(std::vector<std::string>& faults) {
    const float clearance = TextClearance * PixelsPerUnit();
    for (const Engine::Text* text : FindLive<Engine::Text>()) {
        const auto* control = text->GetObject().GetInParents<Engine::Selectable>();
        if (control == nullptr || text->GetText().empty()) {
            continue;
        }
        const Engine::Rect lines = LinesOnScreen(*text);
        const std::vector<Engine::Graphic*> parts = control->GetObject().GetAllInChildren<Engine::Graphic>();
        const auto after = std::ranges::find(parts, text);
        for (auto part = after; part != parts.end(); ++part) {
            const Engine::Object& object = (*part)->GetObject();
            if (*part == text || !(*part)->IsLive() || object.IsUnder(text->GetObject()) || (*part)->Color.A <= 0.0f ||
                object.Get<Engine::Mask>() != nullptr) {
                continue;
            }
            const Engine::Rect place = Engine::RectOf(**part).ScreenRect();
            const bool whole = place.Min.x <= lines.Min.x + Touching && place.Min.y <= lines.Min.y + Touching &&
                               place.Max.x >= lines.Max.x - Touching && place.Max.y >= lines.Max.y - Touching;
            // Beside a text of two lines or more, a badge must keep its distance; otherwise it must only not overlap.
            const bool wrapped = text->LineCount() > 1 && object.Get<Engine::Text>() == nullptr;
            const bool meets = wrapped ? Engine::Rect{lines.Min - clearance, lines.Max + clearance}.Overlaps(place)
                                       : OverlapArea(lines, place) > 0.0f;
            if (!whole && meets) {
                faults.push_back(
                    fmt::format("{} \"{}\" runs into {}", text->GetObject().Path(), text->ShownText(), object.Path()));
                break;
            }
        }
    }
}

/// Texts that lie on each other where nothing covers them, and labels of things in space that lie on each other or
/// pass under the rest of the interface.
void FindOverlappingTexts(std::vector<std::string>& faults) {
    using Engine::UiInspector::Item;
    std::vector<Item> shown = Engine::UiInspector::Visible();
    std::erase_if(shown, [](const Item& item) { return item.Owner == nullptr; });
    const bool covered = IsScreenCovered();
    for (const Item& item : shown) {
        if (!covered && item.Covered && item.Kind == Engine::UiInspector::Kind::Text && IsWorldLabel(*item.Owner)) {
            faults.push_back(fmt::format("{} \"{}\" passes under the interface", item.Owner->Path(), item.Text));
        }
    }
    std::erase_if(shown, [](const Item& item) { return item.Covered; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Item& a = shown[i];
        if (a.Kind != Engine::UiInspector::Kind::Text) {
            continue;
        }
        const bool label = IsWorldLabel(*a.Owner);
        for (std::size_t j = 0; j < shown.size(); ++j) {
            const Item& b = shown[j];
            if (i == j || a.Owner->IsUnder(*b.Owner) || b.Owner->IsUnder(*a.Owner) ||
                (b.Kind == Engine::UiInspector::Kind::Text && j < i) ||
                b.Kind == Engine::UiInspector::Kind::ScrollView || OverlapArea(a.Place, b.Place) <= 0.0f) {
                continue;
            }
            const bool otherLabel = IsWorldLabel(*b.Owner);
            if (label && !otherLabel) {
                faults.push_back(fmt::format("{} \"{}\" passes under {}", a.Owner->Path(), a.Text, b.Owner->Path()));
            } else if (b.Kind == Engine::UiInspector::Kind::Text && label == otherLabel) {
                faults.push_back(
                    fmt::format("{} \"{}\" overlaps {} \"{}\"", a.Owner->Path(), a.Text, b.Owner->Path(), b.Text));
            }
        }
    }
}

/// Ships shown behind a screen that lie on each other or on another's label.
void FindCrowdedShips(std::vector<std::string>& faults) {
    const std::vector<NameTagLayout*> layouts = PersonalUtility::FindComponentsInScene<NameTagLayout>();
    if (layouts.empty() || !layouts.front()->IsLive() || IsScreenCovered(false)) {
        return;
    }
    const Engine::Object& labels = layouts.front()->GetObject();
    std::vector<std::pair<const Ship*, Engine::Rect>> hulls;
    for (const Ship* ship : PersonalUtility::FindComponentsInScene<Ship>()) {
        if (ship->IsLive() && ship->ShipData) {
            hulls.emplace_back(ship, NameTagLayout::HullOnScreen(*ship));
        }
    }
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        for (std::size_t j = i + 1; j < hulls.size(); ++j) {
            const float smaller = std::min(Area(hulls[i].second), Area(hulls[j].second));
            if (const float shared = OverlapArea(hulls[i].second, hulls[j].second); shared > HullShare * smaller) {
                faults.push_back(fmt::format("ship {} overlaps ship {} by {:.0f}%", hulls[i].first->GetObject().Path(),
                                             hulls[j].first->GetObject().Path(), 100.0f * shared / smaller));
            }
        }
    }
    for (const Engine::Text* text : labels.GetAllInChildren<Engine::Text>()) {
        if (!text->IsLive() || text->GetText().empty()) {
            continue;
        }
        const Engine::Rect lines = LinesOnScreen(*text);
        for (const auto& [ship, hull] : hulls) {
            if (const float shared = OverlapArea(lines, hull); shared > LabelShare * Area(lines)) {
                faults.push_back(fmt::format("{} \"{}\" lies on ship {} by {:.0f}%", text->GetObject().Path(),
                                             text->ShownText(), ship->GetObject().Path(),
                                             100.0f * shared / Area(lines)));
            }
        }
    }
}

/// Ships in battle that the camera lets pass under the cards of the ships. Once the player has zoomed the orbit
/// camera, whatever the zoom leaves out of the room between the lists is the player's choice.
void FindShipsUnderCards(std::vector<std::string>& faults) {
    constexpr float MostUnder = 0.25f;
    const std::vector<GameShipInfoUI*> cards = FindLive<GameShipInfoUI>();
    if (cards.empty() || IsScreenCovered()) {
        return;
    }
    if (const BattleCamera* orbit = BattleCamera::Instance.Get();
        orbit != nullptr && orbit->IsLive() && orbit->ZoomedByPlayer()) {
        return;
    }
    const Battlefield* battle = Battlefield::Current();
    for (const Ship* ship : Ship::All()) {
        if (!ship->IsLive() || !ship->ShipData || ship->IsFighter() || ship->IsDestroyed() || battle == nullptr) {
            continue;
        }
        // One that has jumped out of the battle space is on its way back, and the camera does not chase it.
        constexpr float Overshoot = 8.0f;
        const Engine::Bounds space = battle->Space();
        const Vector3 place = ship->GetTransform().Position();
        if (glm::distance(place, glm::clamp(place, space.Min, space.Max)) >= Overshoot) {
            continue;
        }
        const Engine::Rect hull = NameTagLayout::HullOnScreen(*ship);
        float under = 0.0f;
        for (const GameShipInfoUI* card : cards) {
            under += OverlapArea(hull, Engine::RectOf(*card).ScreenRect());
        }
        if (under > MostUnder * Area(hull)) {
            faults.push_back(fmt::format("ship {} passes under the cards of the ships, by {:.0f}%",
                                         ship->ShipData->Name, 100.0f * under / Area(hull)));
        }
    }
}

/// A hint's bubble that hides what it points at, another place that a hint marks, the screen's main button, or a panel
/// of a ship's figures that is open on the screen.
void FindHidingHints(std::vector<std::string>& faults) {
    std::set<const Engine::Shape*> figurePanels;
    if (!IsScreenCovered(false)) {
        for (const StatFigure* figure : FindLive<StatFigure>()) {
            if (const auto* panel = figure->GetObject().GetInParents<Engine::Shape>(); panel != nullptr) {
                figurePanels.insert(panel);
            }
        }
    }
    for (const TutorialCallout* callout : FindLive<TutorialCallout>()) {
        if (!callout->Shown().IsActive()) {
            continue;
        }
        const Engine::Rect bubble = callout->Bubble().ScreenRect();
        if (OverlapArea(bubble, Engine::RectOf(callout->Frame()).ScreenRect()) > 0.0f) {
            faults.push_back(callout->GetObject().Path() + " hides what it points at");
        }
        // Such as the slot that a part is to be dragged onto.
        for (const TutorialHighlight* marked : FindLive<TutorialHighlight>()) {
            if (marked != &callout->Frame() && marked->IsShowing() &&
                OverlapArea(bubble, Engine::RectOf(*marked).ScreenRect()) > 0.0f) {
                faults.push_back(fmt::format("{} hides {}", callout->GetObject().Path(), marked->GetObject().Path()));
            }
        }
        for (const ThemedButton* button : FindLive<ThemedButton>()) {
            if (button->Style() == ButtonStyle::Primary && !button->GetObject().IsUnder(callout->GetObject()) &&
                OverlapArea(bubble, Engine::RectOf(*button).ScreenRect()) > 0.0f) {
                faults.push_back(fmt::format("{} hides {}", callout->GetObject().Path(), button->GetObject().Path()));
            }
        }
        for (const Engine::Shape* panel : figurePanels) {
            if (!panel->GetObject().IsUnder(callout->GetObject()) &&
                OverlapArea(bubble, Engine::RectOf(*panel).ScreenRect()) > 0.0f) {
                faults.push_back(
                    fmt::format("{} lies over {}", callout->GetObject().Path(), panel->GetObject().Path()));
            }
        }
    }
}

} // namespace

std::vector<std::string> FindLayoutFaults() {
    Engine::Layout::UpdateCanvases();
    std::vector<std::string> faults;
    for (const Engine::Text* text : FindLive<Engine::Text>()) {
        if (const std::string fault = text->GetText().empty() ? "" : FaultOf(*text); !fault.empty()) {
            faults.push_back(fmt::format("{} \"{}\" {}", text->GetObject().Path(), text->ShownText(), fault));
        }
    }
    for (const Engine::Selectable* control : FindLive<Engine::Selectable>()) {
        const Engine::Rect place = Engine::RectOf(*control).ScreenRect();
        if (!MayLeaveScreen(control->GetObject()) && !(IsOnScreen(place.Min) && IsOnScreen(place.Max))) {
            faults.push_back(control->GetObject().Path() + " is off the screen");
        }
    }
    FindTextsInNeighbours(faults);
    FindOverlappingTexts(faults);
    FindCrowdedShips(faults);
    FindHidingHints(faults);
    FindShipsUnderCards(faults);
    return faults;
}

} // namespace Quorvex
