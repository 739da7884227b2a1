#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// A singleton that lasts for the run: one frame after it is bound its object, with all that hangs under it, moves
/// to the persistent area. The object must be active for that.
template <class T>
class PersistentSceneSingleton : public SceneSingleton<T> {
public:
    void Initialize() override {
        SceneSingleton<T>::Initialize();
        if (this->IsAlive()) {
            PersonalUtility::DelayByFrames([this] { this->GetObject().MakePersistent(); }, 1, *this);
        }
    }
};

} // namespace Quorvex
