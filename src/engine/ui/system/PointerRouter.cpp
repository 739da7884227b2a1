/*
 * Compares the pointer with its last state and sends what changed to handlers in the scene. Update
 * first settles which object is under the pointer, so that press, drag and release, handled in
 * that order, work from the same hit. A press remembers who gets the up and the click, a drag can
 * take these away, and a release uses up what is left. Targets are held as Ref and checked before
 * each call, since handlers may destroy objects.
 */
#include "engine/ui/system/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

constexpr float DragThresholdPixels = 10.0f;
/// How often a resting pointer looks whether something has moved under it.
constexpr std::uint64_t RestingFrames = 6;

template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Object> target, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    // By index, as a handler may add components or destroy the object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsLive()) {
            RunGuarded([&] { (handler->*method)(arguments...); });
        }
    }
}

template <class Handler>
void Bubble(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(FindHandler<Handler>(event.Hit.Get()), method, event);
}

} // namespace

void PointerRouter::Update() {
    const bool pressed = Input::PointerPressed();
    const bool released = Input::PointerReleased();
    // A press may land far from the last position, as a new touch does; that jump is not a
    // movement.
    _event.Delta = pressed ? Vector2() : Input::PointerPosition() - _event.Position;
    _event.Position = Input::PointerPosition();
    _event.Scroll = Input::Wheel();
    const bool moved = _event.Delta != Vector2();

    // On release the hit is still needed, to judge the click and the drop.
    if (!Input::PointerHovers() && !Input::PointerHeld() && !released) {
        Hover(nullptr);
    } else if (pressed || released || moved || _event.Scroll != 0.0f || Time::Frame() % RestingFrames == 0) {
        Hover(EventSystem::TopHit(_event.Position));
    }

    if (pressed) {
        Press();
    }
    if (moved) {
        Drag();
    }
    if (released) {
        Release();
    }
    if (_event.Scroll != 0.0f) {
        Bubble(&IScrollHandler::OnScroll, _event);
    }
}

void PointerRouter::Select(Object* object) {
    if (_selected == object) {
        return;
    }
    const Ref<Object> wanted = object;
    Send(std::exchange(_selected, wanted), &ISelectHandler::OnDeselect);
    // OnDeselect may have selected something else, in which case OnSelect here would be out of
    // date.
    if (_selected == wanted) {
        Send(wanted, &ISelectHandler::OnSelect);
    }
}

void PointerRouter::Hover(Object* hit) {
    _event.Hit = hit;
    if (_hovered.empty() ? hit == nullptr : hit != nullptr && _hovered.front() == hit) {
        return;
    }
    const std::vector<Ref<Object>> before = std::exchange(_hovered, {});
    for (Object* object = hit; object != nullptr; object = object->Parent()) {
        _hovered.emplace_back(object);
    }
    for (const Ref<Object>& object : before) {
        // Going from a button to an icon in the same panel, only the button gets an exit and only
        // the icon an enter; the panel is in both chains.
        if (std::ranges::count(_hovered, object) == 0) {
            Send(object, &IPointerExitHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<Object>& object : _hovered) {
        if (std::ranges::count(before, object) == 0) {
            Send(object, &IPointerEnterHandler::OnPointerEnter, _event);
        }
    }
}

void PointerRouter::Press() {
    _event.PressPosition = _event.Position;
    _event.PressHit = _event.Hit;
    _event.Dragged = nullptr;
    _upTarget = FindHandler<IPointerUpHandler>(_event.Hit.Get());
    _clickTarget = FindHandler<IPointerClickHandler>(_event.Hit.Get());
    _mayBeginDrag = true;
    Select(FindHandler<ISelectHandler>(_event.Hit.Get()));
    Bubble(&IPointerDownHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
    if (_mayBeginDrag && glm::distance(_event.Position, _event.PressPosition) >= DragThresholdPixels) {
        _mayBeginDrag = false;
        // The pointer may already have left the object, so the search starts from what was
        // pressed.
        _event.Dragged = FindHandler<IDragHandler>(_event.PressHit.Get());
        if (!_event.Dragged) {
            return;
        }
        // A drag cancels the click and ends the press of any other object; one that handles both
        // keeps them.
        if (_clickTarget != _event.Dragged) {
            _clickTarget = nullptr;
        }
        Send(_event.Dragged, &IDragHandler::OnBeginDrag, _event);
        if (_upTarget != _event.Dragged) {
            SendUp();
        }
    }
    Send(_event.Dragged, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Release() {
    _mayBeginDrag = false;
    const Ref<Object> clickTarget = std::exchange(_clickTarget, nullptr);
    // Judged before SendUp, whose handlers may change the answer by disabling or destroying
    // something.
    const bool clicked = clickTarget && clickTarget == FindHandler<IPointerClickHandler>(_event.Hit.Get());
    SendUp();
    if (clicked) {
        Send(clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    }
    if (_event.Dragged) {
        // The drop comes first, so that its receiver still finds the drag in progress.
        Bubble(&IDropHandler::OnDrop, _event);
        Send(_event.Dragged, &IDragHandler::OnEndDrag, _event);
    }
    _event.Dragged = nullptr;
}

void PointerRouter::SendUp() {
    Send(std::exchange(_upTarget, nullptr), &IPointerUpHandler::OnPointerUp, _event);
}

} // namespace Engine
