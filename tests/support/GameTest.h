#pragma once

#include "base/Files.h"
#include "tools/drive/DrivenGame.h"

#include <gtest/gtest.h>

namespace Quorvex {

/// A test on the real game in a temporary folder. An error in the log that was not announced through
/// `Game().Errors()` fails it.
///
///     TEST_F(ShopTest, SellsAHull) {
///         Start();
///         Play("include common/home.journey\n tap Shop");
///         EXPECT_EQ(...);
///     }
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the game as a player would.
    Drive::DrivenGame& Start();
    /// Starts it with every service, asset and scene at hand, but with no scene loaded.
    Drive::DrivenGame& StartEmpty();
    /// Starts it on an empty scene with the dialogs, and with all that lasts for the run; nothing logs in or moves on.
    /// `PersistentData::CreatePlayerData` then gives it a player.
    Drive::DrivenGame& StartWithManagers();
    Drive::DrivenGame& Game() { return _game.value(); }
    /// Plays lines of the driver's language, and gives what they printed.
    std::string Play(const std::string& lines);

    void TearDown() override;

    /// May be changed before the start.
    AppOptions Options;

private:
    Base::Files::TemporaryFolder _folder;
    std::optional<Drive::DrivenGame> _game;
};

} // namespace Quorvex
