#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Base of the entries of a picker. Of all entries of the class `T`, one has the selected look.
template <class T>
class PickObject : public Engine::Component {
public:
    static inline Engine::Ref<T> CurrentActive;

    // The two looks.
    Engine::Ref<Engine::Object> Highlight;
    Engine::Ref<Engine::Object> Unselected;

protected:
    /// Whether it stands for what the player has now.
    virtual bool IsPlayersChoice() const = 0;

    void Select() {
        if (CurrentActive) {
            CurrentActive->Show(false);
        }
        CurrentActive = static_cast<T*>(this);
        Show(true);
    }

private:
    void OnStart() override {
        Show(false);
        if (IsPlayersChoice()) {
            Select();
        }
    }

    void Show(bool selected) {
        Highlight->SetActive(selected);
        Unselected->SetActive(!selected);
    }
};

} // namespace Quorvex
