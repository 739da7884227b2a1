/*
 * Draws a line by stretching and turning one rectangle between two end points. Both setters move
 * the points first and then call `ConfigLine`, which derives everything from them.
 */
#include "progression/research/UILine.h"

namespace Quorvex {

void UILine::SetWorldPoints(Vector3 start, Vector3 end) {
    point1->GetTransform().SetPosition(start);
    point2->GetTransform().SetPosition(end);
    ConfigLine();
}

void UILine::SetScreenPoints(Vector2 start, Vector2 end) {
    point1->SetAnchoredPosition(start);
    point2->SetAnchoredPosition(end);
    ConfigLine();
}

// Points at (0, 0) and (30, 40) give a length of 50 and a turn of about 53 degrees. Anchored
// positions are compared directly, so both points need the same parent and anchors.
void UILine::ConfigLine() {
    constexpr float ShortestWithDirection = 1e-5f;
    const Vector2 span = point2->AnchoredPosition() - point1->AnchoredPosition();
    const float length = glm::length(span);
    const float degrees = length > ShortestWithDirection ? glm::degrees(std::atan2(span.y, span.x)) : 0.0f;
    _rectTransform->SetSizeDelta({length, Thickness});
    // The rectangle is placed on the first point and turned there, so its pivot has to be at its
    // starting end.
    _rectTransform->GetTransform().SetPosition(point1->GetTransform().Position());
    _rectTransform->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

} // namespace Quorvex
