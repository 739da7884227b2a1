#pragma once

#include "core/ui/Theme.h"
#include "core/ui/ThemedButton.h"
#include "data/records/Reward.h"
#include "engine/routines/Task.h"
#include "engine/ui/Shape.h"

namespace Quorvex {

/// Free crystals for a video, and then a countdown to the next.
class RewardedVideoButton : public Engine::Component {
public:
    /// A tile of the shop, named "RewardedVideo". The scene needs a `PlayerHud`.
    static RewardedVideoButton& Build(Engine::Object& parent);

    // These go on when the scene has been left.
    static void Reward();
    static Engine::Task<> ReceiveRewards(RewardList rewards);

    void EnableItem();
    void DisableItem();
    void UpdateTimer();

private:
    void OnStart() override;
    void SetAvailable(bool available) { available ? EnableItem() : DisableItem(); }
    void ShowOffer();
    void OnPointerClick();

    Engine::Ref<ThemedButton> _Background;
    ButtonStyle _EnabledBackground = ButtonStyle::Secondary;
    ButtonStyle _DisabledBackground = ButtonStyle::Card;
    Engine::Ref<Engine::Object> _InfoTextObject;
    Engine::Ref<Engine::Text> _InfoText;
    Engine::Ref<Engine::Object> _TimerObject;
    Engine::Ref<Engine::Text> _TimerText;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Color _EnabledColor = Theme::Crystals;
    Engine::Color _DisabledColor = Theme::DimText.WithAlpha(0.6f);
};

} // namespace Quorvex
