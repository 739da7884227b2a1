#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

class SwichComponent;

/// One entry of a carousel.
struct SwichData {
    int IndexInList = 0;
    /// A ship's number; negative for a ship slot.
    int Index = 0;
    bool IsLocked = false;
};

/// Base of a carousel that shows one ship or ship slot at a time: the shown item slides out as the other slides in.
/// When a switch is over, the subclass moves `_currentIndex` and exchanges the two items.
class Swicher : public SceneSingleton<Swicher> {
public:
    virtual void OnSwichNextOver() = 0;
    virtual void OnSwichPreviousOver() = 0;
    // These prepare the item that is about to come in.
    virtual void SetupShip(const SwichData& /*data*/) {}
    virtual void SetupSlot(const SwichData& /*data*/) {}
    // Both do nothing at the end of the list, or during a switch.
    virtual void NextShip();
    virtual void PreviousShip();

    // Where items in the world stand, and items of the interface.
    Engine::Ref<Engine::Transform> CenterPoint;
    Engine::Ref<Engine::Transform> NextPoint;
    Engine::Ref<Engine::Transform> PreviousPoint;
    Engine::Ref<Engine::Transform> CenterPointUI;
    Engine::Ref<Engine::Transform> NextPointUI;
    Engine::Ref<Engine::Transform> PreviousPointUI;
    /// Whole moves a second.
    float SwichAnimSpeed = 4.0f;

protected:
    void SetupSwichData(const SwichData& data);

    std::vector<SwichData> _SwichList;
    int _currentIndex = 0;
    Engine::Ref<SwichComponent> _currentItem;
    Engine::Ref<SwichComponent> _otherItem;
    bool _blockClick = false;

private:
    Engine::Routine Coroutine_Switch(bool toNext);
};

} // namespace Quorvex
