#include "core/audio/ButtonClickSoundEffect.h"

#include "core/audio/AudioContoller.h"
#include "engine/ui/Button.h"

namespace Quorvex {

void ButtonClickSoundEffect::OnCreate() {
    const Engine::Ref button = GetObject().Get<Engine::Button>();
    // A copy of a button that was already created brings this handler along.
    button->OnClick.Remove(this);
    button->OnClick.Add(this, &ButtonClickSoundEffect::PlayClick);
}

void ButtonClickSoundEffect::PlayClick() {
    if (AudioContoller::Instance) {
        AudioContoller::Instance->PlayClickSfx();
    }
}

} // namespace Quorvex
