/*
 * Fuzzes the reader of the tutorial's saved state. The constructor leaves a sound text in _sound
 * for the base class, which draws the inputs; Read stores each one as the tutorial's file, reads
 * it back and loads it into the live tutorial manager. That manager is the same for all inputs, so
 * each load meets the state that earlier ones left.
 */
#include "engine/scene/PerRun.h"
#include "online/backend/LocalSave.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/EncryptedFileTarget.h"
#include "tools/fuzz/Mutator.h"

namespace Quorvex::Fuzz {
namespace {

/// The tutorial's saved states, as a start reads them. An input is the encrypted file.
class TutorialTarget final : public EncryptedFileTarget {
public:
    TutorialTarget(Drive::DrivenGame& game, Mutator& mutator) : EncryptedFileTarget(game) {
        Drive::BecomeVeteran(game);
        TutorialTaskManager& tutorial = *TutorialTaskManager::Instance;
        // Done before the text is taken, so that it also covers finished tasks.
        tutorial.CompleteTasks_Internal({"StartBattle", "TutorialBuyShip", "AttackButton"});
        _sound = tutorial.GetSaveText();
        for (const TutorialTaskData& task : tutorial.TutorialTasks) {
            // With the ids known, damage can turn one task into another or name the same task
            // twice.
            mutator.Learn(task.ID);
        }
        game.Errors().AllowAllButExceptions();
    }

    bool Read(const std::string& input) override {
        if (!Folder().Write(LocalSave::TutorialFile, input)) {
            throw std::runtime_error("The tutorial's file cannot be written");
        }
        const std::optional<std::string> json = LocalSave::ReadTutorial();
        if (json) {
            TutorialTaskManager::Instance->LoadData(*json);
        }
        // Accepted means that the file gave a text. What LoadData makes of it does not count here;
        // trouble there shows as an exception.
        return json.has_value();
    }

private:
    static const Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }
    const std::string& PassPhrase() const override { return Engine::Service<Platform::Settings>().SavePassPhrase; }
};

} // namespace

std::unique_ptr<Target> MakeTutorialTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<TutorialTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
