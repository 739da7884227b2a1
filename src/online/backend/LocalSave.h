#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex {

struct AllPlayerData;

/// The three encrypted files of a player who has no account yet, and the pair of the first two while a save is under
/// way. A file that cannot be read is set aside, so that nothing is saved over it; one that cannot be written is
/// reported.
class LocalSave {
public:
    static constexpr std::string_view PlayerFile = "/tmpData.dat";
    static constexpr std::string_view PublicFile = "/tmpPublicData.dat";
    static constexpr std::string_view TutorialFile = "/tutData.dat";
    static constexpr std::string_view PendingFile = "/tmpSaving.dat";

    static bool HasPlayer();
    static void WritePlayer(const AllPlayerData& records);
    /// Makes the files' player the running one. Without readable files it creates a new player and answers false.
    static bool LoadOrCreatePlayer();

    static void WriteTutorial(std::string_view json);
    static std::optional<std::string> ReadTutorial();
};

} // namespace Quorvex
