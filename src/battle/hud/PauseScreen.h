#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// Holds the battle still, and offers to resume it or to give it up.
class PauseScreen : public SceneSingleton<PauseScreen> {
public:
    /// Makes it, hidden, under a canvas.
    static PauseScreen& Build(Engine::Object& parent, bool withSurrender);

    void Open();
    /// Goes on at the chosen fast-forward step.
    void Close();
    void CloseRegularTime();

    void Button_Open() { Open(); }
    void Button_Resume() { Close(); }
    /// Destroys the player's ships, which loses the battle.
    void Button_Exit();

private:
    Engine::Ref<Engine::Object> _Blocker;
};

} // namespace Quorvex
