/*
 * Steps through the list one entry at a time: the waiting item is filled with the neighbour's
 * data, both items slide together, and the subclass's callback then completes the switch.
 */
#include "building/ship/carousel/Swicher.h"

#include "building/ship/carousel/SwichComponent.h"

namespace Quorvex {

void Swicher::NextShip() {
    // The signed size makes an empty list give -1 here, so nothing is read from it.
    if (!_blockClick && _currentIndex < std::ssize(_SwichList) - 1) {
        SetupSwichData(_SwichList[_currentIndex + 1]);
        StartRoutine(Coroutine_Switch(true));
    }
}

void Swicher::PreviousShip() {
    if (!_blockClick && _currentIndex > 0) {
        SetupSwichData(_SwichList[_currentIndex - 1]);
        StartRoutine(Coroutine_Switch(false));
    }
}

void Swicher::SetupSwichData(const SwichData& data) {
    data.Index < 0 ? SetupSlot(data) : SetupShip(data);
}

Engine::Routine Swicher::Coroutine_Switch(bool toNext) {
    _blockClick = true;
    const Engine::RoutineHandle leaving = _currentItem->StartRoutine(toNext ? _currentItem->Coroutine_CenterPrev()
                                                                            : _currentItem->Coroutine_CenterNext());
    const Engine::RoutineHandle coming =
        _otherItem->StartRoutine(toNext ? _otherItem->Coroutine_NextCenter() : _otherItem->Coroutine_PrevCenter());
    co_await leaving;
    co_await coming;
    toNext ? OnSwichNextOver() : OnSwichPreviousOver();
    // Clicks count again only after the callback, so the next one starts from the new index.
    _blockClick = false;
}

} // namespace Quorvex
