#pragma once

#include "data/records/Reward.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Quorvex {

/// What the presentation and the fly effects need to know of one reward.
struct RewardItemData {
    RewardType Type = RewardType::Coin;
    /// The asset id of the fly effect's template; empty for none.
    std::string Effect;
    /// A component's icon may arrive a frame after the record.
    Engine::SpritePtr Sprite;
    /// The amount, or the component's name.
    std::string Text;
    std::shared_ptr<const Quorvex::Reward> Reward;
};

std::shared_ptr<RewardItemData> GetRewardItemData(std::shared_ptr<const Reward> reward);

} // namespace Quorvex
