/*
 * Passes a drag up a chain of nested scroll views to one whose axis it follows. The start and end
 * of a drag reach every view of the chain, while the moves between go only to the first one that
 * is enabled.
 */
#include "core/ui/widgets/CombinationScrollRect.h"

#include "core/framework/PersonalUtility.h"

namespace Quorvex {

void CombinationScrollRect::OnCreate() {
    if (const Engine::Object* parent = GetObject().Parent()) {
        // The search starts at the parent, or the view would find itself.
        _oppositeScrollRect = PersonalUtility::FindComponentInHierarchyBottomUp<CombinationScrollRect>(*parent);
    }
}

void CombinationScrollRect::SetScrollEnable(const Engine::PointerEvent& event) {
    const bool sideways = std::abs(event.Delta.x) > std::abs(event.Delta.y);
    if (Horizontal || Vertical) {
        // A horizontal view takes a delta of (10, 3) and passes on (3, 10); a tie counts as
        // vertical.
        _scrollEnabled = Horizontal == sideways;
    }
}

void CombinationScrollRect::OnBeginDrag(const Engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    SetScrollEnable(event);
    if (_oppositeScrollRect) {
        _oppositeScrollRect->OnBeginDrag(event);
    }
}

void CombinationScrollRect::OnDrag(const Engine::PointerEvent& event) {
    if (_scrollEnabled) {
        ScrollRect::OnDrag(event);
    } else if (_oppositeScrollRect) {
        _oppositeScrollRect->OnDrag(event);
    }
}

void CombinationScrollRect::OnEndDrag(const Engine::PointerEvent& event) {
    // Every view of the chain began this drag, and one that never ended it would ignore the wheel from then on.
    ScrollRect::OnEndDrag(event);
    if (_oppositeScrollRect) {
        _oppositeScrollRect->OnEndDrag(event);
    }
}

void CombinationScrollRect::OnScroll(const Engine::PointerEvent& event) {
    // The wheel follows the verdict of the last drag; before any drag this view takes it.
    if (_scrollEnabled) {
        ScrollRect::OnScroll(event);
    } else if (_oppositeScrollRect) {
        _oppositeScrollRect->OnScroll(event);
    }
}

} // namespace Quorvex
