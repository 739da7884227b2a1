#include "tests/app/screens/LayoutFaults.h"

#include "core/framework/PersonalUtility.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"

namespace Quorvex {
namespace {

/// In canvas units: a little over 13 pixels at 1280 x 720.
constexpr float SmallestReadable = 20.0f;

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

/// Empty when it has none.
std::string FaultOf(const Engine::Text& text) {
    if (text.HasMissingGlyphs()) {
        return "lacks a glyph";
    }
    if (text.Overflows()) {
        return "overflows";
    }
    if (text.ShownFontSize() < std::min(SmallestReadable, text.Style().Size)) {
        return fmt::format("has shrunk to {:.1f}", text.ShownFontSize());
    }
    const Engine::Rect lines = text.ShownRect();
    const bool whole =
        IsOnScreen(text.GetRect().LocalToScreen(lines.Min)) && IsOnScreen(text.GetRect().LocalToScreen(lines.Max));
    return whole || MayLeaveScreen(text.GetObject()) ? "" : "is off the screen";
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
    return faults;
}

} // namespace Quorvex
