#include "core/loading/SceneNames.h"
#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "data/records/WorldLevelData.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {
namespace {

constexpr std::string_view CacheFile = "/worldData.dat";

/// The cached star system with its opponent, as the home screen finds it at a start. An input is the encrypted file.
class StarSystemTarget final : public Target {
public:
    StarSystemTarget(Drive::DrivenGame& game, Mutator& mutator) : _game(game) {
        Drive::BecomeVeteran(game);
        PersistentData& data = *PersistentData::Instance;
        _sound = Base::ToJsonText(data.WorldLevelData);
        if (const auto& opponent = data.WorldLevelData->PlayerDataPublic; opponent && !opponent->PlayerShips.empty()) {
            mutator.Learn(opponent->PlayerShips.front()->UniqueID);
        }
        mutator.Learn(data.WorldLevelData->WorldID);
        mutator.Learn("Paladin");
        game.Errors().AllowAllButExceptions();
    }

    std::string Draw(Mutator& mutator) override {
        constexpr int DamagedFile = 20;
        const std::string file = EncryptionManager::Encrypt(mutator.MutateJson(_sound), PassPhrase());
        return mutator.OneIn(DamagedFile) ? mutator.MutateBytes(file) : file;
    }

    bool Read(const std::string& input) override {
        if (!Folder().Write(CacheFile, input)) {
            throw std::runtime_error("The star-system cache cannot be written");
        }
        return PersistentData::Instance->GetSavedWorldData(PersistentData::WorldCacheName);
    }

    /// The home screen reads the cache as a start does, and shows its opponent.
    void Play() override {
        constexpr float SecondsInScene = 0.5f;
        Engine::Scenes::Get().Load(SceneNames::Fleet);
        _game.Wait(SecondsInScene);
    }

private:
    static const Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }
    static const std::string& PassPhrase() { return Engine::Service<Platform::Settings>().WorldPassPhrase; }

    Drive::DrivenGame& _game;
    std::string _sound;
};

} // namespace

std::unique_ptr<Target> MakeStarSystemTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<StarSystemTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
