/*
 * Builds and drives a ring gauge with a warning panel. SetValue splits the used share into a
 * normal fill and an excess fill, recolours the texts and icon, and calls ActivateErrorPanel while
 * the limit is exceeded. _errorActiveTimer is shared between that method and the coroutine: above
 * zero the warning is up and only needs more time, otherwise a new run has to start.
 */
#include "building/ship/CircleStat.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

constexpr float Diameter = 156.0f;

Engine::Object& BuildWarning(Kit::Parent parent, const CircleStat::Look& look) {
    Engine::Shape& panel = Kit::Fill(parent, "Warning", Engine::Lerp(Theme::Ground, Theme::Danger, 0.18f));
    panel.Corners = Kit::CutCorners(12.0f);
    panel.OutlineWidth = Theme::LineWidth;
    panel.OutlineColor = Theme::Danger;
    Kit::Float(panel).Place(Anchor::Center, {}, {600.0f, 52.0f});
    Kit::Icon(panel, look.Icon, 32.0f, Theme::Danger).GetRect().Place(Anchor::Left, {16.0f, 0.0f}, {32.0f, 32.0f});
    // Two lines where the language needs them.
    Engine::Text& warning = Kit::Label(panel, look.WarningKey);
    Engine::TextStyle style = warning.Style();
    style.Size = 26.0f;
    style.LineHeight = 1.0f;
    warning.SetStyle(style).GetRect().Stretch({60.0f, 2.0f, 16.0f, 2.0f});
    panel.GetObject().SetActive(false);
    return panel.GetObject();
}

} // namespace

CircleStat& CircleStat::Build(Engine::Object& parent, const Look& look) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(parent, fmt::format("{}Gauge", look.Key));
    // The height is 156 + 44 = 200: the ring takes the top 156 and the label the bottom 36, which
    // leaves a gap of 8.
    rect.SetSize({0.0f, Diameter + 44.0f});
    auto& gauge = rect.Add<CircleStat>();
    gauge._PositiveColor = look.Color;
    gauge._NegativeColor = Theme::Danger;
    gauge._StatusTextPositive = look.Key;
    gauge._StatusTextNegative = look.OverKey;

    Meter& ring = Kit::Ring(rect, "Used", look.Color, Diameter);
    ring.GetRect().Place(Anchor::Top, {}, Vector2(Diameter));
    gauge._PositiveImage = ring.Fill();
    Meter& excess = Kit::Ring(ring, "Excess", Theme::Danger, Diameter);
    // Only the fill of the second ring is wanted; its own shape would cover the first ring.
    excess.GetObject().Get<Engine::Shape>()->SetEnabled(false);
    gauge._NegativeImage = excess.Fill();

    gauge._Icon = Kit::Icon(ring, look.Icon, 36.0f, look.Color);
    gauge._Icon->GetRect().SetAnchoredPosition({0.0f, 28.0f});
    gauge._ValueText = Kit::Value(ring, "Value").SetFontSize(28.0f).SetAlignment(Anchor::Center);
    gauge._ValueText->GetRect().Place(Anchor::Center, {0.0f, -12.0f}, {116.0f, 40.0f});
    gauge._StatusText = Kit::Label(rect, look.Key, TextKind::Small).SetWrap(false).SetAlignment(Anchor::Center);
    gauge._StatusText->GetRect().DockBottom(36.0f);
    gauge._ErrorPanel = BuildWarning(rect, look);
    return gauge;
}

Engine::RectTransform& CircleStat::Warning() const {
    return Engine::RectOf(*_ErrorPanel);
}

void CircleStat::OnStart() {
    // The ship may have been shown, and found wanting, earlier in this frame.
    _ErrorPanel->SetActive(_errorActiveTimer > 0.0f);
}

void CircleStat::SetValue(float value, float max) {
    // Zero is handled apart because 0 / 0 would give NaN. For 120 of 100 the ratio is 1.2, so the
    // normal fill is full and the excess fill shows 0.2; from twice the limit on, the excess stays
    // at a full circle.
    const float ratio = value == 0.0f ? 0.0f : value / max;
    const float overflow = std::max(ratio - 1.0f, 0.0f);
    _PositiveImage->FillAmount = Engine::Clamp01(ratio);
    _NegativeImage->FillAmount = std::min(overflow, 1.0f);

    const bool over = overflow > 0.0f;
    _Icon->Color = _StatusText->Color = _ValueText->Color = over ? _NegativeColor : _PositiveColor;
    Kit::SetKey(*_StatusText, over ? _StatusTextNegative : _StatusTextPositive);
    if (over) {
        ActivateErrorPanel();
    }
    // The casts drop the fraction: 99.9 of 120 reads 99/120.
    _ValueText->SetText(fmt::format("{}/{}", static_cast<int>(value), static_cast<int>(max)));
}

void CircleStat::ActivateErrorPanel() {
    if (_errorActiveTimer <= 0.0f) {
        StopAllRoutines();
        StartRoutine(Coroutine_ErrorPanel());
    } else {
        _errorActiveTimer = _ErrorActiveTime;
    }
}

Engine::Routine CircleStat::Coroutine_ErrorPanel() {
    _ErrorPanel->SetActive(true);
    // Set before the panel grows, so a call during the growth extends this run instead of starting
    // another. While the panel shrinks the timer has run out, so a call then stops this run and
    // pops the panel up anew.
    _errorActiveTimer = _ErrorActiveTime;
    co_await Coroutine_Scale(0.0f, 1.0f);
    while (_errorActiveTimer > 0.0f) {
        _errorActiveTimer -= Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    co_await Coroutine_Scale(1.0f, 0.0f);
    _ErrorPanel->SetActive(false);
}

Engine::Routine CircleStat::Coroutine_Scale(float from, float to) {
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::Delta() * _ErrorPanelSpeed) {
        _ErrorPanel->GetTransform().SetLocalScale(Engine::Lerp(from, to, t));
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end size is set here. At a speed
    // of 8 the change takes an eighth of a second.
    _ErrorPanel->GetTransform().SetLocalScale(to);
}

} // namespace Quorvex
