#pragma once

#include "core/loading/LoadingScreen.h"

namespace Quorvex {

/// Passes the events of a door animation on to the loading screen that it dresses.
class LoadingDoor : public Engine::Component {
public:
    explicit LoadingDoor(LoadingScreen& loadingScreen) : _LoadingScreen(loadingScreen) {}

    void AnimationCallback_StartLoadingFinish() { _LoadingScreen->StartAnimFinish(); }
    void AnimationCallback_DeactivateElements() { _LoadingScreen->ElementsToggle(false); }
    void AnimationCallback_DeactivateLoading() { _LoadingScreen->GetObject().SetActive(false); }

private:
    Engine::Ref<LoadingScreen> _LoadingScreen;
};

} // namespace Quorvex
