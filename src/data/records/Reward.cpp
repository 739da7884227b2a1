/*
 * Turns rewards into one grant and maps them to JSON. `BundleRewards` hands the same
 * `AllRewardsData` to each reward in turn, and each class adds its own share to it. `JsonTypes`
 * ties the stored kind names to the classes.
 */
#include "data/records/Reward.h"

namespace Quorvex {
namespace {

// Gives the bare id the nested object that the stored form has.
struct ComponentReference {
    int ID = 0;

    JSON_FIELDS(ID)
};

} // namespace

void Reward::Fields(Base::JsonFields& fields) {
    // `Type` is const and set by each class's constructor, so it is offered as a computed value,
    // not as a member to fill.
    fields.Computed("Type", Type);
}

std::span<const Base::JsonType<Reward>> Reward::JsonTypes() {
    using Kind = Base::JsonType<Reward>;
    // Static because the returned span only points into the array. A new kind of reward needs an
    // entry here.
    static const std::array kinds{
        Kind::Of<CoinReward>("CoinReward"),
        Kind::Of<CrystalReward>("CrystalReward"),
        Kind::Of<ExperienceReward>("ExperienceReward"),
        Kind::Of<EnergyReward>("EnergyReward"),
        Kind::Of<SkipAdsReward>("SkipAdsReward"),
        Kind::Of<ShipComponentReward>("ShipComponentReward"),
    };
    return kinds;
}

AllRewardsData BundleRewards(const RewardList& rewards) {
    AllRewardsData bundle;
    for (const auto& reward : rewards) {
        // Amounts add up: coin rewards of 50 and 30 add 80 to `Coins`. The list must not hold
        // null.
        reward->ReceiveReward(bundle);
    }
    return bundle;
}

AllRewardsData& CoinReward::ReceiveReward(AllRewardsData& data) const {
    data.Coins += Value;
    return data;
}

AllRewardsData& CrystalReward::ReceiveReward(AllRewardsData& data) const {
    data.Crystals += Value;
    return data;
}

AllRewardsData& ExperienceReward::ReceiveReward(AllRewardsData& data) const {
    data.Experience += Value;
    return data;
}

AllRewardsData& EnergyReward::ReceiveReward(AllRewardsData& data) const {
    data.Energy += Value;
    return data;
}

AllRewardsData& SkipAdsReward::ReceiveReward(AllRewardsData& data) const {
    data.SkipAds += Value;
    return data;
}

AllRewardsData& ShipComponentReward::ReceiveReward(AllRewardsData& data) const {
    // Ids are appended unchecked, so a component granted twice is listed twice.
    data.ShipComponentItems.push_back(ComponentID);
    return data;
}

void ShipComponentReward::Fields(Base::JsonFields& fields) {
    Reward::Fields(fields);
    ComponentReference component{ComponentID};
    fields("ShipComponentData", component);
    // `component` is a local copy, so an id that was read must be carried back.
    if (fields.IsReading()) {
        ComponentID = component.ID;
    }
}

} // namespace Quorvex
