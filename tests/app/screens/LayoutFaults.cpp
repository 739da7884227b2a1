#include "tests/app/screens/LayoutFaults.h"

#include "core/framework/PersonalUtility.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspector.h"
#include "tools/drive/Sight.h"

namespace Quorvex {
namespace {

/// In canvas units: 12 pixels at 1280 x 720.
constexpr float SmallestReadable = 18.0f;

bool MayLeaveScreen(const Engine::Object& object) {
    const auto* canvas = object.GetInParents<Engine::Canvas>();
    return canvas == nullptr || canvas->Mode() == Engine::CanvasMode::World ||
           object.GetInParents<Engine::ScrollRect>() != nullptr || object.GetInParents<Engine::Mask>() != nullptr;
}

bool IsOnScreen(Vector2 point) {
    const Vector2 beyond = glm::max(-point, point - Vector2(Engine::Screen::Size()));
    return std::max(beyond.x, beyond.y) <= 1.0f;
}

void CheckText(const Engine::Text& text, std::vector<std::string>& faults) {
    const std::string name = fmt::format("{} \"{}\"", text.GetObject().Path(), text.ShownText());
    if (text.ShownFontSize() < std::min(SmallestReadable, text.Style().Size)) {
        faults.push_back(fmt::format("{} has shrunk to {:.0f}", name, text.ShownFontSize()));
    }
    const Engine::Rect lines = text.ShownRect();
    if (!MayLeaveScreen(text.GetObject()) && !(IsOnScreen(text.GetRect().LocalToScreen(lines.Min)) &&
                                               IsOnScreen(text.GetRect().LocalToScreen(lines.Max)))) {
        faults.push_back(name + " is off the screen");
    }
}

} // namespace

std::vector<std::string> FindLayoutFaults() {
    std::vector<std::string> faults = Drive::Sight::FaultyTexts();
    for (const Engine::UiInspector::Item& item : Engine::UiInspector::Visible()) {
        if (item.Kind == Engine::UiInspector::Kind::Text) {
            CheckText(*item.Owner->Get<Engine::Text>(), faults);
        }
    }

    // The inspector leaves out what is wholly off the screen.
    auto controls = PersonalUtility::FindComponentsInScene<Engine::Selectable>();
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        PersonalUtility::FindComponentsInHierarchyTopDown_Helper(*root, controls);
    }
    for (const Engine::Selectable* control : controls) {
        if (!control->IsLive() || !control->TakesInput() || MayLeaveScreen(control->GetObject())) {
            continue;
        }
        const Engine::Rect place = Engine::RectOf(*control).ScreenRect();
        if (!IsOnScreen(place.Min) || !IsOnScreen(place.Max)) {
            faults.push_back(control->GetObject().Path() + " is off the screen");
        }
    }
    return faults;
}

} // namespace Quorvex
