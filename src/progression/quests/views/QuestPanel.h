#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestManager.h"

namespace Quorvex {

class QuestUI;

/// Always shows one active quest: at first the one nearest to completion, and after any change the first.
class QuestPanel : public Engine::Component, public IObserver {
public:
    /// Covers its parent until it is placed. The scene needs a `QuestsScreen` and a `PlayerHud`.
    static QuestPanel& Build(Engine::Object& parent);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    void InitQuests();
    void SetupQuestUI(std::shared_ptr<Quest> quest);
    void Execute() override;

private:
    void OnStart() override;

    Engine::Template<QuestUI> _QuestUIPrefab;
    Engine::Ref<Engine::Object> _Container;
    std::vector<Engine::Ref<QuestUI>> _questUIs;
};

} // namespace Quorvex
