#pragma once

#include "progression/quests/QuestManager.h"
#include "progression/quests/views/QuestView.h"

namespace Engine {
class CanvasGroup;
class Shape;
} // namespace Engine

namespace Quorvex {

class FillBar;

/// A line of the daily tasks: a quest with a bar, which stays, faded, once it has been claimed.
class QuestRow : public QuestView {
public:
    void UpdateUI() override;
    void OnQuestNotCompleted() override { Show(false, false); }
    void OnQuestCompleted() override;
    void OnQuestClaimed() override { Show(false, true); }

protected:
    /// Gives the row's frame.
    Engine::Shape& BuildParts(float height, std::string_view icon);

private:
    void Show(bool claimable, bool claimed);

    Engine::Ref<Engine::CanvasGroup> _CanvasGroup;
    Engine::Ref<FillBar> _FillBar;
    Engine::Ref<Engine::Object> _CompletedText;
};

/// A daily quest. It does not follow the registry.
class QuestItemUI : public QuestRow {
public:
    static QuestItemUI& Build(Engine::Object& object);

    /// No quest leads anywhere, so the row shows no button for this.
    void Button_GoTo() { Quest->GoTo(); }
};

/// The main daily quest, whose counter rises as the others are claimed.
class MainQuestUI : public QuestRow, public IObserver {
public:
    static MainQuestUI& Build(Engine::Object& object);

    void Execute() override { UpdateUI(); }

private:
    void OnStart() override { QuestManager::AssignObserver(this, this); }
};

} // namespace Quorvex
