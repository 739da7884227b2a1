#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Quorvex {

class Quest;
class RewardUI;

/// What the views of a quest share: its text, its counter, its rewards and the claim.
class QuestView : public Engine::Component {
public:
    /// Takes a quest of the registry, or a copy made for display.
    void SetData(std::shared_ptr<Quorvex::Quest> quest);
    /// Reads the quest's counter again.
    virtual void UpdateUI();
    void Button_Claim();

    virtual void OnQuestNotCompleted() = 0;
    virtual void OnQuestCompleted() = 0;
    virtual void OnQuestClaimed() = 0;

    std::shared_ptr<Quorvex::Quest> Quest;

protected:
    /// From 0 to 1.
    float Progress() const;

    Engine::Ref<Engine::Text> _Title;
    Engine::Ref<Engine::Text> _CompletionText;
    Engine::Ref<Engine::Object> _RewardsContainer;
    Engine::Ref<Engine::Object> _ClaimRewardButton;

private:
    /// One for each of the quest's rewards, in their order.
    std::vector<Engine::Ref<RewardUI>> _rewardUIs;
};

} // namespace Quorvex
