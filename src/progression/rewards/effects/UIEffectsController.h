#pragma once

#include "core/framework/SceneSingleton.h"
#include "progression/rewards/RewardItemData.h"

namespace Engine {
class Camera;
}

namespace Quorvex {

class ItemBurstEffect;

/// Sends rewards flying to their counters, over all of the interface. It changes no balance.
///
///     UIEffectsController::Instance->RewardBurstEffect(*GetRewardItemData(reward), button.GetTransform());
class UIEffectsController : public SceneSingleton<UIEffectsController> {
public:
    /// Gives the scene this and its `UICamera`. `PlayerHud` does so already.
    static UIEffectsController& Build();

    /// From the middle of a UI element. Nothing flies for a kind without an effect, or when its counter is absent.
    void RewardBurstEffect(const RewardItemData& data, const Engine::Transform& point);
    /// The same for a number of coins or crystals, or of energy.
    void RewardBurstEffect(RewardType type, int amount, const Engine::Transform& point);
    /// For coins that were granted in the scene before: a moment later they fly from the energy store's place.
    void DelayedCoinEffect();
    /// Takes a template's asset id, such as `GameAssets::EnergyEffectPrefab`.
    ItemBurstEffect& InstantiateBurstEffect(const std::string& effect);
    /// Keeps the effects camera on for the next two seconds.
    void ActivateCamera();

    /// Effects hang here. It has the local frame of `UICamera`.
    Engine::Ref<Engine::Object> Parent;
    /// Where coins land on a screen that shows a budget in place of the coin counter.
    Engine::Ref<Engine::Transform> BudgetIcon;

private:
    Engine::Routine Coroutine_Camera();

    Engine::Ref<Engine::Object> _CameraObject;
    Engine::RoutineHandle activeCameraCoroutine;
    Engine::Ref<Engine::Camera> _cam;
};

} // namespace Quorvex
