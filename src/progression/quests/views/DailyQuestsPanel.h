#pragma once

#include "engine/scene/Template.h"

#include <memory>

namespace Quorvex {

class MainQuestUI;
class Quest;
class QuestItemUI;

/// The main daily quest over a row for each of the others, the claimed ones last. It is filled whenever it is shown.
class DailyQuestsPanel : public Engine::Component {
public:
    /// Covers its parent.
    static DailyQuestsPanel& Build(Engine::Object& parent);

private:
    void OnEnable() override;
    void AddRow(std::shared_ptr<Quest> quest);

    Engine::Ref<MainQuestUI> _MainQuest;
    Engine::Ref<Engine::Object> _Container;
    Engine::Template<QuestItemUI> _QuestItemPrefab;
    Engine::Ref<Engine::Object> _emptyNote;
};

} // namespace Quorvex
