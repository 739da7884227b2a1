#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Makes the button on its object click.
class ButtonClickSoundEffect : public Engine::Component {
private:
    void OnCreate() override;
    void PlayClick();
};

} // namespace Quorvex
