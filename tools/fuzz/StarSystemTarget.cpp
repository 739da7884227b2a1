/*
 * Fuzzes the reader of the cached star system. The constructor leaves the sound JSON in _sound for
 * the base class, which draws the inputs, and Read writes each input to the cache file and lets
 * the game load it from there.
 */
#include "data/PersistentData.h"
#include "data/records/WorldLevelData.h"
#include "engine/scene/PerRun.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/EncryptedFileTarget.h"
#include "tools/fuzz/Mutator.h"

namespace Quorvex::Fuzz {
namespace {

// Has to be the file that GetSavedWorldData opens for WorldCacheName; otherwise Read would write
// inputs that are never read.
constexpr std::string_view CacheFile = "/worldData.dat";

/// The cached star system with its opponent, as the home screen finds it at a start. An input is the encrypted file.
class StarSystemTarget final : public EncryptedFileTarget {
public:
    StarSystemTarget(Drive::DrivenGame& game, Mutator& mutator) : EncryptedFileTarget(game) {
        Drive::BecomeVeteran(game);
        PersistentData& data = *PersistentData::Instance;
        _sound = Base::ToJsonText(data.WorldLevelData);
        // The opponent may be absent or have no ships, and front() must not be called on an empty
        // list.
        if (const auto& opponent = data.WorldLevelData->PlayerDataPublic; opponent && !opponent->PlayerShips.empty()) {
            mutator.Learn(opponent->PlayerShips.front()->UniqueID);
        }
        mutator.Learn(data.WorldLevelData->WorldID);
        mutator.Learn("Paladin");
        game.Errors().AllowAllButExceptions();
    }

    bool Read(const std::string& input) override {
        // A failed write says nothing about the input. Returning false would count it as a
        // refusal, so it throws and ends the session instead.
        if (!Folder().Write(CacheFile, input)) {
            throw std::runtime_error("The star-system cache cannot be written");
        }
        return PersistentData::Instance->GetSavedWorldData(PersistentData::WorldCacheName);
    }

private:
    static const Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }
    const std::string& PassPhrase() const override { return Engine::Service<Platform::Settings>().WorldPassPhrase; }
};

} // namespace

std::unique_ptr<Target> MakeStarSystemTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<StarSystemTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
