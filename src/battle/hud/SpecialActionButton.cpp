/*
 * Shows a ship component's special action and triggers it on a tap. SetData binds the component
 * and fills in what stays the same, and each frame then renews the cooldown cover and the line
 * that tells what a tap does. The tap itself waits for the next simulation step.
 */
#include "battle/hud/SpecialActionButton.h"

#include "battle/hud/CanvasBattleScene.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "engine/input/StepLatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ships/components/ShipComponent.h"

#include <cmath>

namespace Quorvex {

void SpecialActionButton::SetData(ShipComponent& component) {
    _component = component;
    const ShipComponentData& data = *component.Data;
    _TypeText->SetText(Localization::GetText(Base::EnumName(data.FieldType)));
    Kit::SetKey(*_NameText, data.Name);
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        data.Icon, [this](Engine::SpritePtr icon) { _Icon->SetSprite(std::move(icon)); }, this);
    ShowCooldown();
    ShowAction();
    SetColor();
}

void SpecialActionButton::OnFrame() {
    ShowCooldown();
    ShowAction();
}

void SpecialActionButton::SetColor() {
    const auto& colors = GameDataManager::Instance->ComponentTypeColors;
    // A type without an entry keeps the tint that Build gave it.
    const auto entry = std::ranges::find(colors, _component->Data->FieldType, &ComponentTypeColor::Type);
    if (entry != colors.end()) {
        _RegularGlow->Tint = entry->Color;
    }
}

void SpecialActionButton::ShowCooldown() {
    // A zero starting cooldown would divide by zero, so it counts as not cooling. With 3 of 12
    // seconds left the cover is 0.25.
    const bool cooling = _component && _component->Cooldown() > 0.0f && _component->StartCooldown > 0.0f;
    _FillImage->FillAmount = cooling ? Engine::Clamp01(_component->Cooldown() / _component->StartCooldown) : 0.0f;
}

void SpecialActionButton::ShowAction() {
    if (!_component) {
        return;
    }
    std::string action;
    // An action in progress takes precedence over the cooldown.
    if (!_component->Enabled) {
        action = Localization::GetText("Action in progress!");
    } else if (const float cooldown = _component->Cooldown(); cooldown > 0.0f) {
        // Rounded up, so 0.2 seconds reads as 1 and the text does not show 0 while the cooldown
        // runs.
        action = Localization::Format("Ready in {0} s", static_cast<int>(std::ceil(cooldown)));
    } else {
        const FieldType type = _component->Data->FieldType;
        action = Localization::GetText(type == FieldType::Weapon    ? "Tap to fire"
                                       : type == FieldType::Engines ? "Tap to jump"
                                                                    : "Tap to use");
    }
    // Runs each frame, so the text is set only when its words change.
    if (_ActionText->GetText() != action) {
        _ActionText->SetText(action);
    }
}

void SpecialActionButton::OnClick() {
    // The action is the fight's, and so is taken in a step; whether the part is busy is asked there too.
    Engine::AtNextStep(this, [this] {
        // A component that is gone by then gets the same message as a busy one.
        if (_component && _component->Enabled) {
            _component->SpecialActionUse();
        } else {
            CanvasBattleScene::Instance->ShowSpecialActionMessage(Localization::GetText("Action in progress!"));
        }
    });
}

} // namespace Quorvex
