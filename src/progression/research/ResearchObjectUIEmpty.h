#pragma once

#include "progression/research/ResearchTreeObject.h"

namespace Quorvex {

/// Holds a component's place in the rows above its own level.
class ResearchObjectUIEmpty : public ResearchTreeObject {
public:
    static ResearchObjectUIEmpty& Build(Engine::Object& object);

    void Lock() { Show(false); }
    void Unlock() { Show(true); }

    void StateUnlocked() override { Unlock(); }
    void StateBuy() override { Lock(); }
    void StateLocked() override { Lock(); }

private:
    void Show(bool unlocked) {
        _LockedObj->SetActive(!unlocked);
        _UnlockedObj->SetActive(unlocked);
    }

    Engine::Ref<Engine::Object> _LockedObj;
    Engine::Ref<Engine::Object> _UnlockedObj;
};

} // namespace Quorvex
