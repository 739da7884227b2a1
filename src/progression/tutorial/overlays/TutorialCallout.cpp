#include "progression/tutorial/overlays/TutorialCallout.h"

#include "building/ship/SlotLook.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

constexpr float BubbleWidth = 720.0f;
constexpr float PortraitSide = 104.0f;
constexpr Vector2 ArrowSize{48.0f, 32.0f};
/// Between the frame and the bubble; the arrow bobs in it.
constexpr float Distance = 64.0f;
constexpr float BobReach = 7.0f;
constexpr float BobRadiansPerSecond = 6.0f;

RectTransform& BuildBubble(Kit::Parent parent, std::string_view key) {
    Engine::Shape& panel = Kit::Panel(parent, "Bubble", PanelStyle::Solid);
    panel.OutlineColor = Theme::Amber;
    panel.RaycastTarget = false;
    RectTransform& bubble = panel.GetRect().Place(Anchor::Center, {}, {BubbleWidth, 0.0f});
    bubble.Add<Engine::HorizontalLayoutGroup>(24.0f, 24.0f);
    bubble.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);

    Engine::Shape& window = Kit::Fill(bubble, "Portrait", Theme::Raised);
    window.Corners = Kit::CutCorners(14.0f);
    window.GetRect().Place(Anchor::Center, {}, Vector2(PortraitSide)).Add<Engine::Mask>();
    SlotLook::LoadIcon(Kit::Picture(window, "Picture"), "Avatars/Engineer");

    Engine::Text& words = Kit::Label(bubble, key).SetFontSize(34.0f);
    words.GetObject().SetName("HintText");
    Kit::GrowWide(words);
    return bubble;
}

} // namespace

TutorialCallout& TutorialCallout::Build(TutorialHighlight& frame, Anchor side, std::string_view key) {
    const Engine::BuildScope scope;
    auto& callout = Kit::Box(*frame.GetObject().Parent(), "Callout").Add<TutorialCallout>();
    callout._frame = frame;
    callout._direction = 2.0f * Engine::PointOf(side) - 1.0f;
    callout._shown = Kit::Box(callout, "Shown").GetObject();
    callout._shown->SetActive(false);
    callout._bubble = BuildBubble(*callout._shown, key);
    callout._shown->Add<EaseIn>().Growing = callout._bubble->GetTransform();

    callout._arrow = Kit::Fill(*callout._shown, "Arrow", Theme::Amber, Engine::ShapeForm::Triangle).GetRect();
    callout._arrow->Place(Anchor::Center, {}, ArrowSize);
    const float degrees = glm::degrees(std::atan2(callout._direction.x, -callout._direction.y));
    callout._arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return callout;
}

void TutorialCallout::OnLateFrame() {
    _shown->SetActive(_frame->IsShowing());
    if (!_frame->IsShowing()) {
        return;
    }
    const RectTransform& room = Engine::RectOf(*this);
    const Engine::Rect frame = Engine::RectOf(*_frame).RectIn(room);
    const Vector2 edge = frame.Center() + _direction * frame.Size() / 2.0f;
    const float bob = BobReach * std::sin(BobRadiansPerSecond * static_cast<float>(Engine::Time::RealNow()));
    _arrow->SetAnchoredPosition(edge + _direction * (Distance / 2.0f + bob));

    const Vector2 half = _bubble->Size() / 2.0f;
    const Vector2 farthest = room.Size() / 2.0f - half - Theme::Gap;
    _bubble->SetAnchoredPosition(glm::clamp(edge + _direction * (half + Distance), -farthest, farthest));
}

} // namespace Quorvex
