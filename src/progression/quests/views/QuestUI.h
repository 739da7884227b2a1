#pragma once

#include "progression/quests/views/QuestView.h"

namespace Quorvex {

class Meter;

/// The card of `QuestPanel`. A tap opens the daily tasks.
class QuestUI : public QuestView {
public:
    static QuestUI& Build(Engine::Object& object);

    void UpdateUI() override;
    void OnQuestNotCompleted() override { ShowClaim(false); }
    void OnQuestCompleted() override { ShowClaim(true); }
    void OnQuestClaimed() override { GetObject().Destroy(); }

private:
    void OnPointerClick();
    void ShowClaim(bool shown);

    Engine::Ref<Engine::Object> _QuestHightlight;
    Engine::Ref<Meter> _bar;
};

} // namespace Quorvex
