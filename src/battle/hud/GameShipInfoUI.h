#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class FillBar;
class Ship;
class ThemedButton;

/// A ship's card in the battle overlay: its outline, name, three pools and point-defence ammunition. A tap selects it.
class GameShipInfoUI : public Engine::Component {
public:
    static constexpr Engine::Vector2 Size{336.0f, 100.0f};

    /// The highlighted card.
    static inline Engine::Ref<GameShipInfoUI> CurrentActive;

    /// Fills this component's object with the card's parts.
    void Build();
    /// Marks the card as one of the player's ships or as an enemy.
    void SetSide(bool isOwner);
    void SetData(Quorvex::Ship& ship);

    virtual void OnClick();
    virtual void ActivateHighlight();
    virtual void DeactivateHighlight();

    Engine::Ref<Quorvex::Ship> Ship;

protected:
    /// Takes the highlight from the card in `holder`, and takes its place.
    void TakeHighlight(Engine::Ref<GameShipInfoUI>& holder);

private:
    void OnFrame() override;
    void OnShipHealthChange();
    void ShowHighlight(bool active);

    Engine::Ref<ThemedButton> _card;
    Engine::Ref<Engine::Image> _SideMark;
    Engine::Ref<Engine::Object> _WreckMark;
    Engine::Ref<Engine::Image> _ShipIcon;
    Engine::Ref<Engine::Text> _ShipName;
    Engine::Ref<FillBar> _HealthFill;
    Engine::Ref<FillBar> _ArmorFill;
    Engine::Ref<FillBar> _ShieldFill;
    Engine::Ref<Engine::Text> _MissileDefenceAmmoText;
    Engine::Color _ActiveColor;
    Engine::Color _InactiveColor;
};

/// An enemy's card during manual flight. A tap makes it the flown ship's target.
class FullControlEnemyShipUI : public GameShipInfoUI {
public:
    /// The highlighted target.
    static inline Engine::Ref<GameShipInfoUI> FullControlActive;

    void OnClick() override;
    void ActivateHighlight() override { TakeHighlight(FullControlActive); }
};

} // namespace Quorvex
