/*
 * Builds a short-lived note on a canvas of its own, places it by the drop and removes it by its
 * age. `Show` destroys the canvas of the note before, and `OnFrame` fades the new one and destroys
 * it in turn. Nothing here resets `_current`, so `Show` and `Shown` rely on the `Ref` turning
 * false once its note is gone.
 */
#include "core/ui/RefusalNote.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

constexpr float Width = 560.0f;
constexpr float ShownSeconds = 2.6f;
constexpr float FadeSeconds = 0.4f;
/// Above the point, so that the finger that dropped does not hide it.
constexpr float Lift = 56.0f;

} // namespace

RefusalNote& RefusalNote::Show(Vector2 screenPoint, std::string reason) {
    if (_current) {
        _current->GetObject().Root().Destroy();
    }
    RectTransform& screen = Kit::Screen("Refusal", Theme::Order::Effects);
    screen.Add<Engine::CanvasGroup>().BlocksRaycasts = false;

    Engine::Shape& panel = Kit::Panel(screen, "RefusalNote", PanelStyle::Solid);
    panel.OutlineColor = Theme::Danger;
    panel.RaycastTarget = false;
    RectTransform& note = panel.GetRect().Place(Anchor::Center, {}, {Width, 0.0f});
    note.Add<Engine::HorizontalLayoutGroup>(16.0f, Engine::Insets(20.0f, 14.0f));
    note.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);
    Kit::Icon(note, "block-helper", 36.0f, Theme::Danger);
    Engine::Text& words = Kit::Value(note, "Reason", TextKind::Body);
    words.SetText(std::move(reason));
    Kit::GrowWide(words);
    // The height comes from the text, so the layout must run before `note.Size()` is read.
    Engine::Layout::RebuildNow(note);

    // Kept whole on the screen, however near its edge the drop was.
    const Vector2 half = note.Size() / 2.0f;
    // On a 1920 x 1080 canvas a note 80 units high may move 960 - 280 - 16 = 664 sideways and 540
    // - 40 - 16 = 484 up or down.
    const Vector2 room = screen.Size() / 2.0f - half - Theme::Gap;
    const Vector2 wanted = screen.ScreenToLocal(screenPoint) + Vector2(0.0f, Lift + half.y);
    note.SetAnchoredPosition(glm::clamp(wanted, -room, room));

    auto& shown = note.Add<RefusalNote>();
    _current = shown;
    return shown;
}

std::string RefusalNote::Shown() {
    if (!_current) {
        return {};
    }
    return _current->GetObject().FindDescendant("Reason")->Get<Engine::Text>()->GetText();
}

void RefusalNote::OnFrame() {
    _age += Engine::Time::RealDelta();
    if (_age >= ShownSeconds) {
        GetObject().Root().Destroy();
        return;
    }
    // Full until 2.2 seconds; at 2.4 it is (2.6 - 2.4) / 0.4 = 0.5.
    GetObject().Root().Get<Engine::CanvasGroup>()->Alpha = Engine::Clamp01((ShownSeconds - _age) / FadeSeconds);
}

} // namespace Quorvex
