#pragma once

#include "core/framework/Popup.h"
#include "engine/assets/AssetReference.h"

namespace Engine {
class AudioClip;
class Text;
} // namespace Engine

namespace Quorvex {

/// The ship editor's popup that compares the ship's level with the next, and buys that. The purchase also stores the
/// ship's present equipment.
class UpgradePanel : public Popup<UpgradePanel> {
public:
    static UpgradePanel& Build(Engine::Object& canvas);

    void ShowPopup() override;
    void Button_UpgradeShip();

private:
    void ShowUpgradedShip();

    Engine::Ref<Engine::Text> _OldLvl;
    Engine::Ref<Engine::Text> _OldMass;
    Engine::Ref<Engine::Text> _OldHealth;
    Engine::Ref<Engine::Text> _NewLvl;
    Engine::Ref<Engine::Text> _NewMass;
    Engine::Ref<Engine::Text> _NewHealth;
    Engine::Ref<Engine::Text> _PriceText;
    Engine::AssetReference<Engine::AudioClip> _UpgradeSound;
};

} // namespace Quorvex
