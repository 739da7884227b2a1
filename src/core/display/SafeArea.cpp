/*
 * Insets its rectangle to the screen's safe area, once at the start.
 */
#include "core/display/SafeArea.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

void SafeArea::OnStart() {
    Engine::Canvas& canvas = Engine::Ref(GetObject().GetInParents<Engine::Canvas>())->Root();
    const Base::Vector2 screen = Engine::Screen::Size();
    const Base::Vector2 unitsPerPixel = canvas.GetRect().Size() / screen;
    const Engine::Screen::Area area = Engine::Screen::SafeArea();
    const Base::Vector2 lower = unitsPerPixel * area.Min;
    // Zero or negative, as offsets from the upper corner. If a screen of 1000 by 2000 pixels has a
    // canvas of 500 by 1000 units and the top 100 pixels are unsafe, this is (0, -50) and the
    // reference height grows by 50.
    const Base::Vector2 upper = unitsPerPixel * (area.Max - screen);

    Engine::RectOf(*this).SetOffsets(lower, upper);
    canvas.SetReferenceSize(canvas.ReferenceSize() + Base::Vector2(0.0f, std::abs(lower.y) + std::abs(upper.y)));
}

} // namespace Quorvex
