#pragma once

#include "progression/research/ResearchObjectUI.h"

namespace Quorvex {

/// One component in a challenge's research tree. A tap buys it with everything below its level, or sells it with
/// everything above, at once and from the challenge's research budget. It is never locked.
class ResearchObjectChallenge : public ResearchObjectUI {
public:
    using Components = std::vector<const ShipComponentData*>;

    static ResearchObjectChallenge& Build(Engine::Object& object);

    void StateBuy() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void SetData(const ShipComponentData& component, const Quorvex::ResearchCateroryData& category) override;
    void Init() override;
    /// It is done when this returns, and runs neither action.
    Engine::Task<> Buy(Action onSuccess, Action onFail) override;
    /// The first component of a category stays.
    void Sell();
    void Button_OpenInfo();

    /// Its price and those of what it still needs. Of the two sides of a fork, only one is charged.
    int GetResearchPriceRequirements(Components& requirements) const;
    /// What selling it refunds, by the same rule.
    int GetResearchPriceUnlocks(Components& unlocks) const;
    // These collect, from `data` onwards, the ids that go with buying or selling at this level.
    static void GetLevelToUnlock(const ShipComponentData& data, std::vector<int>& components, int level);
    static void GetLevelToSell(const ShipComponentData& data, std::vector<int>& components, int level);

private:
    const ShipComponentData& FirstOfCategory() const;
    void ShowChange() const;
};

} // namespace Quorvex
