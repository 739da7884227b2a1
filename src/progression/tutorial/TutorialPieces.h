#pragma once

// The small components that tie a screen's controls to the tutorial.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

/// Covers a control until a task is complete, then hides its object.
class TutorialLock : public Engine::Component {
public:
    explicit TutorialLock(std::string taskID) : TutorialTaskID(std::move(taskID)) {}

    std::string TutorialTaskID;

private:
    void OnStart() override;
};

/// Completes tasks when an event that it has joined is raised.
class TutorialCompleteEvent : public Engine::Component {
public:
    explicit TutorialCompleteEvent(std::vector<std::string> tasks, bool completeInternal = false)
        : TutorialToComplete(std::move(tasks)), CompleteInternal(completeInternal) {}

    void Event_Complete();

    std::vector<std::string> TutorialToComplete;
    /// Without analytics and without saving.
    bool CompleteInternal = false;
};

/// Completes tasks when its object is clicked.
class TutorialCompleteButton : public TutorialCompleteEvent, public Engine::IPointerClickHandler {
public:
    using TutorialCompleteEvent::TutorialCompleteEvent;

    void OnPointerClick(const Engine::PointerEvent&) override { Event_Complete(); }
};

/// Raises an event each time its object is enabled.
class TutorialEvents : public Engine::Component {
public:
    Engine::Event<> OnEnableEvent;

private:
    void OnEnable() override { OnEnableEvent.Raise(); }
};

/// Leads to the ship shop when its object is clicked.
class TutorailBuyNewShip : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent&) override;

    Engine::Event<> OnClickEvent;
};

/// Marks the fleet editor's hints, which need nothing done when the scene starts.
class TutorialFleetEditScene : public Engine::Component {};

} // namespace Quorvex
