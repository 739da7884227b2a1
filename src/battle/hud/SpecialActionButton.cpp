#include "battle/hud/SpecialActionButton.h"

#include "battle/hud/CanvasBattleScene.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

void SpecialActionButton::SetData(ShipComponent& component) {
    _component = component;
    const ShipComponentData& data = *component.Data;
    _TypeText->SetText(Localization::GetText(Base::EnumName(data.FieldType)));
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        data.Icon, [this](Engine::SpritePtr icon) { _Icon->SetSprite(std::move(icon)); }, this);
    ShowCooldown();
    SetColor();
}

void SpecialActionButton::SetColor() {
    const auto& colors = GameDataManager::Instance->ComponentTypeColors;
    const auto entry = std::ranges::find(colors, _component->Data->FieldType, &ComponentTypeColor::Type);
    if (entry != colors.end()) {
        _RegularGlow->Tint = entry->Color;
    }
}

void SpecialActionButton::ShowCooldown() {
    const bool cooling = _component && _component->Cooldown() > 0.0f && _component->StartCooldown > 0.0f;
    _FillImage->FillAmount = cooling ? Engine::Clamp01(_component->Cooldown() / _component->StartCooldown) : 0.0f;
}

void SpecialActionButton::OnClick() {
    if (_component && _component->Enabled) {
        _component->SpecialActionUse();
    } else {
        CanvasBattleScene::Instance->ShowSpecialActionMessage(Localization::GetText("Action in progress!"));
    }
}

} // namespace Quorvex
