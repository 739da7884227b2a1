#pragma once

#include "core/framework/PersonalUtility.h"
#include "core/framework/SingletonRoot.h"

namespace Quorvex {

/// Base of a component of which one lives in the loaded scenes: `class Shop : public SceneSingleton<Shop>`, then
/// `Shop::Instance->Open()`. The first copy found is bound; any other destroys its object. Give each singleton an
/// object of its own: only the first on an object is bound.
template <class T>
class SceneSingleton : public SingletonRoot {
public:
    /// Empty until it is bound, and again once the bound one has been destroyed.
    static inline Engine::Ref<T> Instance;

    void Initialize() override {
        if (Instance && Instance.Get() != this) {
            GetObject().DestroyNow();
            return;
        }
        Instance = PersonalUtility::FindComponentInScene<T>();
    }
};

} // namespace Quorvex
