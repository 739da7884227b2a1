/*
 * Refreshes nested UI layouts from an element up through its ancestors, with one routine per
 * element, and passes pointer queries on to the event system. The routines run on
 * `PersistentData::Instance`, which has to be bound first.
 */
#include "core/framework/PersonalUtility.h"

#include "data/PersistentData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

void PersonalUtility::RebuildLayoutBottomUp(Engine::Object& rect) {
    PersistentData::Instance->StartRoutine(Coroutine_RebuildLayout(rect));
}

Engine::Routine PersonalUtility::Coroutine_RebuildLayout(Engine::Ref<Engine::Object> rect) {
    co_await Engine::EndOfFrame();
    // The object may be gone after the wait, and an ancestor without a `RectTransform` ends the
    // climb.
    auto* rectangle = rect ? rect->Get<Engine::RectTransform>() : nullptr;
    if (rectangle == nullptr) {
        co_return;
    }
    Engine::Layout::RebuildNow(*rectangle);
    if (Engine::Object* parent = rect->Parent()) {
        RebuildLayoutBottomUp(*parent);
    }
}

bool PersonalUtility::IsPointerOverUIObject() {
    return Engine::EventSystem::IsPointerOverUi();
}

} // namespace Quorvex
