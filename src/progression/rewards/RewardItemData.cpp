/*
 * Turns a reward into the record that the cards and effects show. The look by type gives the
 * effect, while the picture and text come from the amount or from the component.
 */
#include "progression/rewards/RewardItemData.h"

#include "core/loading/AssetReferenceExtention.h"
#include "data/records/ShipComponentData.h"
#include "progression/rewards/RewardLook.h"

namespace Quorvex {

std::shared_ptr<RewardItemData> GetRewardItemData(std::shared_ptr<const Reward> reward) {
    const RewardLook look = RewardLook::Of(reward->Type);
    const auto item = std::make_shared<RewardItemData>();
    item->Type = reward->Type;
    item->Effect = look.Effect;
    item->Reward = reward;

    // Whatever is not a `ValueReward` is cast without a check, so it must be a
    // `ShipComponentReward`.
    if (const auto* amount = dynamic_cast<const ValueReward*>(reward.get())) {
        item->Sprite = Engine::Assets::Get().LoadNow<const Engine::Sprite>(look.Image);
        item->Text = std::to_string(amount->Value);
    } else if (const auto* component = static_cast<const ShipComponentReward&>(*reward).ShipComponentData()) {
        item->Text = component->Name;
        // The callback holds a share of the record, which keeps it alive until the icon arrives,
        // even if the caller has dropped it.
        AssetReferenceExtention::GetAsset<const Engine::Sprite>(
            component->Icon, [item](Engine::SpritePtr icon) { item->Sprite = std::move(icon); }, nullptr);
    }
    return item;
}

} // namespace Quorvex
