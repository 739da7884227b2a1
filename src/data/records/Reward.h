#pragma once

#include "base/JsonFields.h"
#include "data/records/AllRewardsData.h"
#include "data/records/Enums.h"

#include <memory>
#include <span>
#include <vector>

namespace Quorvex {

struct ShipComponentData;

/// Something that the game gives the player. In JSON the member "$type" names the kind.
struct Reward {
    explicit Reward(RewardType type) : Type(type) {}
    virtual ~Reward() = default;

    /// Adds this reward to a grant, and returns that grant.
    virtual AllRewardsData& ReceiveReward(AllRewardsData& data) const = 0;

    void Fields(Base::JsonFields& fields);
    static std::span<const Base::JsonType<Reward>> JsonTypes();

    /// Tells the class: `ShipComponent` is a `ShipComponentReward`, every other a `ValueReward`.
    const RewardType Type;
};

/// Rewards belong to the table or quest that lists them, and are shared with whatever shows them.
using RewardList = std::vector<std::shared_ptr<const Reward>>;

/// The grant that pays a whole list.
AllRewardsData BundleRewards(const RewardList& rewards);

/// A reward that is an amount of something.
struct ValueReward : Reward {
    ValueReward(RewardType type, int value) : Reward(type), Value(value) {}

    int Value;

    JSON_FIELDS_AFTER(Reward, Value)
};

struct CoinReward final : ValueReward {
    explicit CoinReward(int value = 0) : ValueReward(RewardType::Coin, value) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;
};

struct CrystalReward final : ValueReward {
    explicit CrystalReward(int value = 0) : ValueReward(RewardType::Crystal, value) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;
};

struct ExperienceReward final : ValueReward {
    explicit ExperienceReward(int value = 0) : ValueReward(RewardType::Experience, value) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;
};

struct EnergyReward final : ValueReward {
    explicit EnergyReward(int value = 0) : ValueReward(RewardType::Energy, value) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;
};

struct SkipAdsReward final : ValueReward {
    explicit SkipAdsReward(int value = 0) : ValueReward(RewardType::SkipAds, value) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;
};

/// Researches a component for free. It is stored as `"ShipComponentData": {"ID": 101}`.
struct ShipComponentReward final : Reward {
    explicit ShipComponentReward(int componentID = 0) : Reward(RewardType::ShipComponent), ComponentID(componentID) {}
    AllRewardsData& ReceiveReward(AllRewardsData& data) const override;

    /// Only in the running game. Null when the catalogue lacks the component.
    const Quorvex::ShipComponentData* ShipComponentData() const;

    void Fields(Base::JsonFields& fields);

    int ComponentID;
};

} // namespace Quorvex
