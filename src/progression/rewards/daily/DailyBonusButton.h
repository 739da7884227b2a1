#pragma once

#include "core/ui/Theme.h"
#include "core/ui/ThemedButton.h"
#include "data/records/Reward.h"
#include "engine/routines/Task.h"
#include "engine/ui/Shape.h"

namespace Quorvex {

/// The free container: it pays the rewards of the player's level range, then counts down to the next.
class DailyBonusButton : public Engine::Component {
public:
    /// Named "DailyBonus"; 328 x 96 until it is placed. The scene needs a `PlayerHud`.
    static DailyBonusButton& Build(Engine::Object& parent);
    /// The same as a tile of the shop, with the picture above the texts.
    static DailyBonusButton& BuildTile(Engine::Object& parent);

    /// The first row whose range holds the level, or else the last.
    static const RewardList& RewardsOfLevel(int level);
    static void ReceiveRewards(const RewardList& rewards);

    void EnableItem();
    void DisableItem();
    void UpdateTimer();

private:
    void OnStart() override;
    void SetAvailable(bool available) { available ? EnableItem() : DisableItem(); }
    void OnPointerClick();
    // These go on when the scene has been left.
    static Engine::Task<> Collect();
    static void Finish();

    Engine::Ref<ThemedButton> _Background;
    ButtonStyle _EnabledBackground = ButtonStyle::Secondary;
    ButtonStyle _DisabledBackground = ButtonStyle::Card;
    Engine::Ref<Engine::Object> _InfoTextObject;
    Engine::Ref<Engine::Object> _TimerObject;
    Engine::Ref<Engine::Text> _TimerText;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Color _EnabledColor = Engine::Color::White();
    Engine::Color _DisabledColor = Theme::DimText.WithAlpha(0.6f);
};

} // namespace Quorvex
