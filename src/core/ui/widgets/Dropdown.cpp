/*
 * Opens and closes the menu with routines that fade it, and passes on the player's choice.
 * `OpenMenu` and `CloseMenu` stop what is running before they start another routine, so two fades
 * never fight over the alpha. While the menu is open, `Coroutine_Show` stays alive to watch for a
 * release outside the dropdown.
 */
#include "core/ui/widgets/Dropdown.h"

#include "core/ui/Kit.h"
#include "engine/input/Input.h"

namespace Quorvex {

void Dropdown::SetActiveItem(DropdownItem& item) {
    Kit::SetKey(*_ActiveItemText, item.NameKey);
    _currentItem = item;
    CloseMenu();
}

void Dropdown::OpenMenu() {
    StopAllRoutines();
    StartRoutine(Coroutine_Show());
    Engine::EventSystem::SetSelected(&GetObject());
}

void Dropdown::CloseMenu() {
    StopAllRoutines();
    StartRoutine(Coroutine_Hide());
}

void Dropdown::OnDisable() {
    // Its routines end here, and with them the watch that would have closed the menu.
    _Menu->GetObject().SetActive(false);
}

bool Dropdown::IsPointerOverIt() const {
    const auto hits =
        _Menu->GetObject().GetInParents<Engine::Canvas>()->Root().Raycast(Engine::Input::PointerPosition());
    // The button counts too, as the hits are tested against the whole dropdown and not just its
    // menu.
    return std::ranges::any_of(hits, [this](const Engine::Object* hit) { return hit->IsUnder(GetObject()); });
}

Engine::Routine Dropdown::Coroutine_Fade(float from, float to) {
    // At 60 frames a second `t` grows by 8 / 60, so a fade takes about an eighth of a second. The
    // loop ends short of `to`, which is why it is set afterwards.
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::Delta() * _AnimSpeed) {
        _Menu->Alpha = Engine::Lerp(from, to, t);
        co_await Engine::NextFrame();
    }
    _Menu->Alpha = to;
}

Engine::Routine Dropdown::Coroutine_Show() {
    _Menu->GetObject().SetActive(true);
    co_await Coroutine_Fade(0.0f, 1.0f);
    while (!Engine::Input::PointerReleased() || IsPointerOverIt()) {
        co_await Engine::NextFrame();
    }
    CloseMenu();
}

Engine::Routine Dropdown::Coroutine_Hide() {
    co_await Coroutine_Fade(1.0f, 0.0f);
    _Menu->GetObject().SetActive(false);
}

void DropdownItem::OnStart() {
    _dropdown = GetObject().GetInParents<Dropdown>();
    if (GetObject().Parent()->Children().back() == &GetObject()) {
        _BottomBar->SetActive(false);
    }
}

void DropdownItem::Select() {
    if (!_dropdown) {
        _dropdown = GetObject().GetInParents<Dropdown>();
    }
    if (_dropdown) {
        // Comes first, so that the handlers of `OnSelect` already find this item in `CurrentItem`.
        _dropdown->SetActiveItem(*this);
        OnSelect.Raise();
    }
}

} // namespace Quorvex
