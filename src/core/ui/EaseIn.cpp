/*
 * Restarts a short fade each time the object is enabled, finding or adding the canvas group before
 * the routine needs it.
 */
#include "core/ui/EaseIn.h"

#include "core/ui/Theme.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvex {

void EaseIn::OnEnable() {
    _group = GetObject().GetOrAdd<Engine::CanvasGroup>();
    StartRoutine(Coroutine_Ease());
}

Engine::Routine EaseIn::Coroutine_Ease() {
    for (float time = 0.0f; time < Theme::EaseSeconds; time += Engine::Time::RealDelta()) {
        Show(time / Theme::EaseSeconds);
        co_await Engine::NextFrame();
    }
    // The loop stops before progress reaches 1, so the end state is set here exactly.
    Show(1.0f);
}

void EaseIn::Show(float progress) {
    // Fast at first, then slowing: at half the time it is 1 - 0.5 * 0.5 = 0.75, and `Growing` is
    // at 0.985 of its size.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    _group->Alpha = eased;
    if (Growing) {
        Growing->SetLocalScale(Engine::Lerp(0.94f, 1.0f, eased));
    }
}

} // namespace Quorvex
