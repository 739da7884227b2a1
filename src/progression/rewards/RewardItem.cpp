/*
 * Fills a reward card and plays its burst. `SetData` stores the record and shows its picture and
 * text, and the component card then refines them with its icon, translated name and glow colour.
 * The burst is started by the reveal animation and not by `SetData`.
 */
#include "progression/rewards/RewardItem.h"

#include "core/audio/AudioContoller.h"
#include "core/display/UICamera.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {

void RewardItem::SetData(std::shared_ptr<RewardItemData> data) {
    Data = std::move(data);
    ShowRewardPicture(*_RewardImage, Data->Sprite, Data->Type);
    _RewardText->SetText(Data->Text);
}

void RewardItem::AnimationCallback_Flash() {
    constexpr float Volume = 0.5f;
    UIEffectsController& effects = *UIEffectsController::Instance;
    effects.ActivateCamera();
    AudioContoller::Instance->PlaySFX(_BurstClip, Volume);
    // Created under the effects' parent and not under the card, so the card's growing scale
    // doesn't affect it. It removes itself when done, as `BuildFlash` sets it up.
    Engine::ParticleSystem& flash = _FlashPrefab.Instantiate(effects.Parent.Get());
    flash.GetTransform().SetLocalPosition(UICamera::Instance->LocalPointOf(GetTransform()));
    flash.Play();
}

void RewardItemComponent::SetData(std::shared_ptr<RewardItemData> data) {
    // Must come first: it fills `Data`, which the rest reads, and the argument is empty after the
    // move.
    RewardItem::SetData(std::move(data));
    // The cast is unchecked, so this card may be given component rewards only. Without a component
    // record, the card keeps what the base has shown.
    const ShipComponentData* component = static_cast<const ShipComponentReward&>(*Data->Reward).ShipComponentData();
    if (component == nullptr) {
        return;
    }
    // The record's own sprite may still be on its way.
    _RewardImage->SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(component->Icon));
    _RewardText->SetText(Localization::GetText(Data->Text));

    const auto& colors = GameDataManager::Instance->ComponentTypeColors;
    // A slot kind without an entry leaves the glow's tint as it is.
    if (const auto entry = std::ranges::find(colors, component->FieldType, &ComponentTypeColor::Type);
        entry != colors.end()) {
        _GlowImage->Tint = entry->Color;
    }
}

} // namespace Quorvex
