/*
 * Finds where a reward should fly to, creates the matching effect and keeps the effects camera on
 * while it plays. The calls that take a reward lead to `InstantiateBurstEffect`, which looks up
 * the template by its id. Start and target are both converted to the frame of `UICamera`, so one
 * must exist in the scene.
 */
#include "progression/rewards/effects/UIEffectsController.h"

#include "core/display/UICamera.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "progression/rewards/RewardLook.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/store/energy/EnergyBuyPanel.h"

namespace Quorvex {
namespace {

// Counts from the latest activation. An effect that runs longer than this drops out of view when
// the camera goes off.
constexpr float CameraSeconds = 2.0f;

/// Nothing when the kind has a counter and the scene shows none.
std::optional<Vector3> TargetOf(RewardType type) {
    const UICamera& frame = *UICamera::Instance;
    if (type == RewardType::Energy) {
        const EnergyBarUI* bar = EnergyBarUI::FindActive();
        return bar != nullptr ? std::optional(frame.LocalPointOf(bar->Icon())) : std::nullopt;
    }
    // Tested before the counters, so a budget icon wins over a coin counter. Crystals are not
    // affected by it.
    if (const auto& budget = UIEffectsController::Instance->BudgetIcon; budget && type == RewardType::Coin) {
        return frame.LocalPointOf(*budget);
    }
    // When several counters of the currency are active, the first one found is the target.
    if (type == RewardType::Coin || type == RewardType::Crystal) {
        const auto counters =
            CurrencyUI::FindActive(type == RewardType::Coin ? CurrencyType::Coins : CurrencyType::Gems);
        return counters.empty() ? std::nullopt : std::optional(frame.LocalPointOf(counters.front()->Icon()));
    }
    // Kinds without a counter fly to the origin of the frame.
    return Vector3(0.0f);
}

} // namespace

void UIEffectsController::RewardBurstEffect(const RewardItemData& data, const Engine::Transform& point) {
    ActivateCamera();
    if (data.Effect.empty()) {
        return;
    }
    if (const std::optional<Vector3> target = TargetOf(data.Type)) {
        InstantiateBurstEffect(data.Effect).Play(UICamera::Instance->LocalPointOf(point), *target);
    }
}

// The amount only becomes the text of the item data. The number of items that fly comes from the
// recipe.
void UIEffectsController::RewardBurstEffect(RewardType type, int amount, const Engine::Transform& point) {
    const RewardLook look = RewardLook::Of(type);
    RewardBurstEffect({.Type = type,
                       .Effect = look.Effect,
                       .Sprite = Engine::Assets::Get().LoadNow<const Engine::Sprite>(look.Image),
                       .Text = std::to_string(amount)},
                      point);
}

void UIEffectsController::DelayedCoinEffect() {
    constexpr float DelaySeconds = 0.2f;
    // The panel is looked up when the delay ends, not when this is called. The 0 is only the
    // text's amount, so the usual cloud still flies.
    const auto burst = [this] { RewardBurstEffect(RewardType::Coin, 0, EnergyBuyPanel::Instance->GetTransform()); };
    PersonalUtility::Delay(burst, DelaySeconds, *this);
}

ItemBurstEffect& UIEffectsController::InstantiateBurstEffect(const std::string& effect) {
    // Covers callers that use this method directly. After `RewardBurstEffect` it merely restarts
    // the time.
    ActivateCamera();
    return Engine::Assets::Get().LoadNow<Engine::Template<ItemBurstEffect>>(effect)->Instantiate(Parent.Get());
}

void UIEffectsController::ActivateCamera() {
    // Without the stop, an earlier routine would switch the camera off during a later effect. With
    // bursts at 0 and 1.5 seconds it now goes off at 3.5, not at 2.
    activeCameraCoroutine.Stop();
    activeCameraCoroutine = StartRoutine(Coroutine_Camera());
}

Engine::Routine UIEffectsController::Coroutine_Camera() {
    _CameraObject->SetActive(true);
    if (!_cam) {
        _cam = _CameraObject->Get<Engine::Camera>();
    }
    // Copied at each activation, so the items keep the scale of the interface even if the size of
    // `UICamera` has changed since the last effect.
    _cam->OrthographicSize = UICamera::Instance->Cam->OrthographicSize;
    co_await Engine::Seconds(CameraSeconds);
    _CameraObject->SetActive(false);
}

} // namespace Quorvex
