#pragma once

#include "battle/results/BattleFinishPanel.h"
#include "core/framework/ISingleton.h"

#include <array>

namespace Quorvex {

/// A result panel of which one lives in the scene; a second destroys itself.
template <class T>
class SingleFinishPanel : public BattleFinishPanel, public ISingleton {
public:
    static inline Engine::Ref<T> Instance;

    void Initialize() override {
        if (Instance && Instance.Get() != this) {
            GetObject().DestroyNow();
        } else {
            Instance = static_cast<T*>(this);
        }
    }
};

class VictoryPanel : public SingleFinishPanel<VictoryPanel> {};
class DefeatPanel : public SingleFinishPanel<DefeatPanel> {};
/// No battle fills it: a draw is shown, and paid, as a defeat.
class DrawPanel : public SingleFinishPanel<DrawPanel> {};

/// Only in the battle scene.
inline std::array<BattleFinishPanel*, 3> FinishPanels() {
    return {&*VictoryPanel::Instance, &*DrawPanel::Instance, &*DefeatPanel::Instance};
}

} // namespace Quorvex
