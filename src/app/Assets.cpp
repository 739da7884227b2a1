#include "app/Wiring.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/PerRun.h"

#include <stdexcept>

namespace Quorvex {
namespace {

void RegisterSounds() {
    const Base::Result<Engine::SoundBank> bank = Engine::SoundBank::Load(ContentFolder() / "sounds");
    if (!bank) {
        throw std::runtime_error(bank.Message());
    }
    if (Engine::FindService<Engine::Mixer>()) {
        bank->PrepareEffects();
    }
    for (const auto& entry : bank->All()) {
        Engine::Assets::Get().Register<const Engine::AudioClip>(entry.first, [clip = entry.second] { return clip; });
    }
}

} // namespace

void RegisterAssets() {
    RegisterSounds();
}

} // namespace Quorvex
