/*
 * Turns a reward record into a small display element, looking up by id a template that
 * RegisterRewardTemplates has added to the assets. ShowRewards empties a container and calls
 * InstantiateRewardUI for each reward, which picks the element class from the reward's Type,
 * instantiates it and fills it through SetData. Registration has to run first, and the ids given
 * there must match the SummaryTemplate names in RewardLook.
 */
#include "progression/rewards/RewardUI.h"

#include "building/ship/picker/ComponentInfo.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/RewardLook.h"

namespace Quorvex {
namespace {

template <class Summary>
Summary& Instantiate(RewardType type, Engine::Object* parent) {
    const std::string id = RewardLook::Of(type).SummaryTemplate;
    return Engine::Assets::Get().LoadNow<Engine::Template<Summary>>(id)->Instantiate(parent);
}

void RegisterValueTemplate(const std::string& id, RewardType type) {
    // The type is captured by value because the builder outlives this call inside the stored
    // template.
    const auto build = [type](Engine::Object& object) -> ValueRewardUI& { return ValueRewardUI::Build(object, type); };
    Engine::Assets::Get().Add(id, Engine::Template<ValueRewardUI>(id, build));
}

} // namespace

void ValueRewardUI::SetData(int value) {
    _ValueText->SetText(std::to_string(value));
}

// Null leaves the picture and outline as they were and only makes taps do nothing. The pointer is
// kept, not copied, so the record must outlive this element or the next SetData.
void ShipComponentRewardUI::SetData(const ShipComponentData* component) {
    _shipComponentData = component;
    if (component == nullptr) {
        return;
    }
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        component->Icon, [this](Engine::SpritePtr icon) { _IconImage->SetSprite(std::move(icon)); }, this);
    const auto& colors = GameDataManager::Instance->ComponentTypeColors;
    const auto color = std::ranges::find(colors, component->FieldType, &ComponentTypeColor::Type);
    // A type without an entry in the table keeps the outline's present colour.
    if (color != colors.end()) {
        _IconOutline->Color = color->Color;
    }
}

void ShipComponentRewardUI::OnPointerClick(const Engine::PointerEvent&) {
    if (_shipComponentData != nullptr && ComponentInfo::Instance) {
        ComponentInfo::Instance->Open(*_shipComponentData);
    }
}

// The casts are unchecked: a reward whose Type is ShipComponent must be a ShipComponentReward, and
// one of another type a ValueReward.
RewardUI& InstantiateRewardUI(const Reward& reward, Engine::Object* parent) {
    if (reward.Type == RewardType::ShipComponent) {
        auto& summary = Instantiate<ShipComponentRewardUI>(reward.Type, parent);
        summary.SetData(static_cast<const ShipComponentReward&>(reward).ShipComponentData());
        return summary;
    }
    auto& summary = Instantiate<ValueRewardUI>(reward.Type, parent);
    summary.SetData(static_cast<const ValueReward&>(reward).Value);
    return summary;
}

void ShowRewards(const RewardList& rewards, Engine::Object& container) {
    ClearChildren(container);
    for (const auto& reward : rewards) {
        InstantiateRewardUI(*reward, &container);
    }
}

void RegisterRewardTemplates() {
    RegisterValueTemplate("CoinRewardUI", RewardType::Coin);
    RegisterValueTemplate("CrystalRewardUI", RewardType::Crystal);
    RegisterValueTemplate("ExperienceRewardUI", RewardType::Experience);
    RegisterValueTemplate("EnergyRewardUI", RewardType::Energy);
    RegisterValueTemplate("SkipAdsRewardUI", RewardType::SkipAds);
    const std::string id = "ShipComponentRewardUI";
    Engine::Assets::Get().Add(id, Engine::Template<ShipComponentRewardUI>(id, ShipComponentRewardUI::Build));
}

} // namespace Quorvex
