/*
 * Plays the shared click sound when the pointer clicks a button that is live and takes input,
 * provided an AudioContoller exists.
 */
#include "core/audio/ButtonClickSoundEffect.h"

#include "core/audio/AudioContoller.h"
#include "engine/ui/Button.h"

namespace Quorvex {

void ButtonClickSoundEffect::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    const auto* button = GetObject().Get<Engine::Button>();
    if (button != nullptr && button->IsLive() && button->TakesInput() && AudioContoller::Instance) {
        AudioContoller::Instance->PlayClickSfx();
    }
}

} // namespace Quorvex
