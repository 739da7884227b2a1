/*
 * Shows one ship in the list and shares out the pointer between dragging the ship and scrolling. A
 * press starts the ship's drag at once, and a mostly vertical one is passed to the list as well.
 * SetData must come before Activate or Deactivate, because it finds out whether the ship is valid.
 */
#include "building/fleet/editor/UIShipCard.h"

#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/editor/ShipFleetMenu.h"
#include "building/ship/SlotLook.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/records/ShipData.h"

namespace Quorvex {

void UIShipCard::SetData(std::shared_ptr<Quorvex::ShipData> data) {
    ShipData = std::move(data);
    // Read once here, so a ship that changes later needs another SetData.
    _isValid = ShipData->IsShipValid();
    SlotLook::LoadIcon(*_Icon, ShipData->Icon);
    _NameObj->SetText(Engine::Text::Escape(ShipData->Name));
    _GridInfoObj->SetText(fmt::format("{}x{}", ShipData->Width, ShipData->Height));
    _CommandPointText->SetText(Localization::Format("CP: {0}", ShipData->CommandPoints()));
}

void UIShipCard::Activate() {
    ShowState(_ShipInFleetColor, "In fleet", Theme::Icon::Check);
}

void UIShipCard::Deactivate() {
    ShowState(_ShipNotInFleetColor, "In reserve", "cursor-move");
}

void UIShipCard::ShowState(Engine::Color color, std::string_view key, std::string_view icon) {
    // An invalid ship shows its error in the fleet and in reserve alike, whatever the caller asked
    // for.
    if (!_isValid) {
        color = _ShipErrorColor;
        key = "Needs refitting";
        icon = "alert";
    }
    _ShipBackground->Color = _ShipForeground->Color = _StateText->Color = color;
    _StateText->SetText(Kit::WithIcon(icon, Localization::GetText(key)));
}

void UIShipCard::Button_EditShip() {
    FleetEditSceneManager::Instance->EditShip(ShipData->PlayerShipID);
}

void UIShipCard::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (_RespondToClicks) {
        ShipFleetMenu::Instance->StartedDraging(*this);
    }
}

void UIShipCard::OnBeginDrag(const Engine::PointerEvent& event) {
    const Vector2 travel = glm::abs(event.Position - event.PressPosition);
    // A travel of (4, 10) scrolls the list; (10, 4) does not, nor does a tie such as (5, 5).
    _scrolledList = travel.y > travel.x ? GetObject().GetInParents<Engine::ScrollRect>() : nullptr;
    if (_scrolledList) {
        _scrolledList->OnBeginDrag(event);
    }
}

void UIShipCard::OnDrag(const Engine::PointerEvent& event) {
    if (!_scrolledList) {
        return;
    }
    if (event.Position.x < _scrolledList->GetRect().ScreenRect().Max.x) {
        _scrolledList->OnDrag(event);
        return;
    }
    // Past the right edge the list gets its end event and is stopped, so that it does not glide
    // on. Coming back does not resume the scroll, since the reference is now empty.
    _scrolledList->OnEndDrag(event);
    std::exchange(_scrolledList, nullptr)->StopMovement();
}

void UIShipCard::OnEndDrag(const Engine::PointerEvent& event) {
    if (const auto list = std::exchange(_scrolledList, nullptr)) {
        list->OnEndDrag(event);
    }
}

} // namespace Quorvex
