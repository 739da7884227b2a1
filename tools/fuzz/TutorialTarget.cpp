#include "core/loading/SceneNames.h"
#include "data/EncryptionManager.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "online/backend/LocalSave.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {
namespace {

/// The tutorial's saved states, as a start reads them. An input is the encrypted file.
class TutorialTarget final : public Target {
public:
    TutorialTarget(Drive::DrivenGame& game, Mutator& mutator) : _game(game) {
        Drive::BecomeVeteran(game);
        TutorialTaskManager& tutorial = *TutorialTaskManager::Instance;
        tutorial.CompleteTasks_Internal({"StartBattle", "TutorialBuyShip", "AttackButton"});
        _sound = tutorial.GetSaveText();
        for (const TutorialTaskData& task : tutorial.TutorialTasks) {
            mutator.Learn(task.ID);
        }
        game.Errors().AllowAllButExceptions();
    }

    std::string Draw(Mutator& mutator) override {
        constexpr int DamagedFile = 20;
        const std::string file = EncryptionManager::Encrypt(mutator.MutateJson(_sound), PassPhrase());
        return mutator.OneIn(DamagedFile) ? mutator.MutateBytes(file) : file;
    }

    bool Read(const std::string& input) override {
        if (!Folder().Write(LocalSave::TutorialFile, input)) {
            throw std::runtime_error("The tutorial's file cannot be written");
        }
        const std::optional<std::string> json = LocalSave::ReadTutorial();
        if (json) {
            TutorialTaskManager::Instance->LoadData(*json);
        }
        return json.has_value();
    }

    /// The home screen, with the hints that the states call for.
    void Play() override {
        constexpr float SecondsInScene = 0.5f;
        Engine::Scenes::Get().Load(SceneNames::Fleet);
        _game.Wait(SecondsInScene);
    }

private:
    static const Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }
    static const std::string& PassPhrase() { return Engine::Service<Platform::Settings>().SavePassPhrase; }

    Drive::DrivenGame& _game;
    std::string _sound;
};

} // namespace

std::unique_ptr<Target> MakeTutorialTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<TutorialTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
