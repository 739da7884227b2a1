#pragma once

#include "core/loading/SceneNames.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Sight.h"

namespace Quorvex {

/// A new online player, whose records a test may change before it opens the home screen.
class HomeTest : public OnlineTest {
protected:
    void SetUp() override { StartOnline(); }

    /// Loads the home screen anew, and lets its previews assemble.
    void GoHome() {
        constexpr int FramesToAssemble = 10;
        Engine::Scenes::Get().LoadNow(SceneNames::Fleet);
        Game().Step(FramesToAssemble);
    }

    static bool Shows(std::string_view target) { return static_cast<bool>(Drive::Sight::Find(target)); }
    static std::string TextOf(std::string_view target) {
        const Base::Result<std::string> text = Drive::Sight::TextOf(target);
        return text ? *text : "(not shown)";
    }

    template <class T>
    static std::vector<T*> All() {
        return PersonalUtility::FindComponentsInScene<T>();
    }

    /// As the backend has them, once the queue is empty.
    int StoredCoins() {
        Drain();
        return Stored<PlayerData>("PlayerData").Coins;
    }
};

} // namespace Quorvex
