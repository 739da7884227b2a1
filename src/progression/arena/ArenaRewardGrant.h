#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// The home screen's popup for arena battles that were won through progress. It grants nothing itself.
class ArenaRewardGrant : public SceneSingleton<ArenaRewardGrant> {
public:
    /// Inactive, under a canvas.
    static ArenaRewardGrant& Build(Engine::Object& canvas);

    void Open(int count);
    void Close() { GetObject().SetActive(false); }
    void Button_Close() { Close(); }

private:
    Engine::Ref<Engine::Text> _RewardText;
};

} // namespace Quorvex
