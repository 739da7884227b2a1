#pragma once

#include <optional>

namespace Quorvex::Drive {

class CommandTable;
class DrivenGame;

/// Figures of the player's records to set; one that is left out stays as it is.
struct PlayerFigures {
    /// The experience becomes the least that this level needs.
    std::optional<int> Level;
    std::optional<int> Coins;
    std::optional<int> Crystals;
    std::optional<int> Energy;
    /// Progress battles won.
    std::optional<int> Progress;
};

/// Takes the game through its real start-up to the home screen, as an online player who has finished the tutorial and
/// chosen a language and a quality. A new one has the two starter ships and, unless `figures` says otherwise, level 3.
/// The daily-login panel is kept shut.
void BecomeVeteran(DrivenGame& game, PlayerFigures figures = {});
/// Changes the running player's records and saves them, with no level-up screen.
void SetPlayerFigures(DrivenGame& game, const PlayerFigures& figures);
/// Until the player is logged in and loaded, and the backend client has nothing left to send.
void WaitForLogin(DrivenGame& game);

void AddAccountCommands(CommandTable& table);

} // namespace Quorvex::Drive
