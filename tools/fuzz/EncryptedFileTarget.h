#pragma once

#include <string>

#include "core/loading/SceneNames.h"
#include "data/EncryptionManager.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/DrivenGame.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {

/// A local file that the game keeps encrypted and the home screen makes use of. An input is the encrypted file: mostly
/// a sound record with its JSON damaged, sometimes the encrypted bytes themselves.
class EncryptedFileTarget : public Target {
public:
    std::string Draw(Mutator& mutator) override {
        constexpr int DamagedFile = 20;
        const std::string file = EncryptionManager::Encrypt(mutator.MutateJson(_sound), PassPhrase());
        return mutator.OneIn(DamagedFile) ? mutator.MutateBytes(file) : file;
    }

    /// The home screen, as a start opens it with the file that was read.
    void Play() override {
        constexpr float SecondsInScene = 0.5f;
        Engine::Scenes::Get().Load(SceneNames::Fleet);
        _game.Wait(SecondsInScene);
    }

protected:
    explicit EncryptedFileTarget(Drive::DrivenGame& game) : _game(game) {}

    /// The phrase that the game encrypts this file with.
    virtual const std::string& PassPhrase() const = 0;

    /// The file as the game writes it, from which inputs are drawn.
    std::string _sound;

private:
    Drive::DrivenGame& _game;
};

} // namespace Quorvex::Fuzz
