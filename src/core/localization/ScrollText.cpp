/*
 * Builds and drives a text that slides sideways in its box. `Build` wires up the hidden parts,
 * `SetData` fills and shows them, and a routine then moves the scroll position between 0 and 1
 * frame by frame. Each restart ends the routine before it, so only one moves the text.
 */
#include "core/localization/ScrollText.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Quorvex {

ScrollText& ScrollText::Build(Engine::Object& object) {
    Engine::RectTransform& view = Engine::RectOf(object);
    // Switched off before the component is added, because `OnEnable` starts the routine, which
    // needs both references set below.
    view.GetObject().SetActive(false);
    ScrollText& marquee = view.Add<ScrollText>();
    marquee._scrollRect = view.Add<Engine::ScrollRect>();
    marquee._text = marquee._scrollRect->CreateContent(Engine::ScrollAxes::Horizontal).Add<Engine::Text>();
    // It moves by itself; a drag belongs to whatever list it lies in.
    marquee._scrollRect->SetEnabled(false);
    view.GetObject().Get<Engine::HitArea>()->RaycastTarget = false;
    return marquee;
}

void ScrollText::SetData(const Engine::Text& textMesh) {
    Engine::RectOf(*this).Stretch();
    _text->SetStyle(textMesh.Style()).SetWrap(false).SetAutoSize(false).SetText(textMesh.GetText());
    _text->Color = textMesh.Color;
    GetObject().SetActive(true);
    // An object that was already active gets no new `OnEnable`, so the restart is asked for here.
    if (IsLive()) {
        Restart();
    }
}

void ScrollText::Restart() {
    StopAllRoutines();
    StartRoutine(Coroutine_Scroll());
}

float ScrollText::Step() const {
    // The step is a share of the text's width: at 60 units a second and a width of 300, a tenth of
    // a second gives 0.02. The lower limit of 1 prevents a division by zero for an empty text.
    return Engine::Time::Delta() * ScrollSpeed / std::max(_text->PreferredWidth(), 1.0f);
}

Engine::Routine ScrollText::Coroutine_Scroll() {
    const auto show = [this](float position) {
        // A text that fits keeps its alignment in the box.
        _text->GetRect().SetWidth(std::max(_text->PreferredWidth(), Engine::RectOf(*this).Width()));
        _scrollRect->SetHorizontalNormalizedPosition(Engine::Clamp01(position));
    };
    do {
        float position = 0.0f;
        for (; position < 1.0f; position += Step()) {
            show(position);
            co_await Engine::NextFrame();
        }
        // The way back starts from the overshoot, such as 1.01, which `show` clamps to 1.
        for (; position > 0.0f; position -= Step()) {
            show(position);
            co_await Engine::NextFrame();
        }
        co_await Engine::NextFrame();
    } while (Engine::RectOf(*this).Width() <= _text->PreferredWidth());
}

} // namespace Quorvex
