/*
 * Gives the picker's lists their scroll view and the way they come and go. BuildList leaves the
 * list switched off; Show switches it on and plays the opening clip, while Close plays the closing
 * clip, which ends by switching it off. The animator rests while the list stands open, so both
 * wake it before they set a trigger.
 */
#include "building/ship/picker/PickerList.h"

#include "core/ui/Kit.h"
#include "engine/animation/Animator.h"

namespace Quorvex {
namespace {

using Engine::Object;

void PoseShown(Object& list, float shown) {
    constexpr float Slide = 32.0f;
    const float hidden = 1.0f - shown;
    list.Get<Engine::CanvasGroup>()->Alpha = shown;
    // Squaring makes the slide slow down as the list arrives: it is 32 away at shown 0, 8 at 0.5
    // and 0 at 1.
    Engine::RectOf(list).SetAnchoredPosition({0.0f, -Slide * hidden * hidden});
}

} // namespace

void PickerList::BuildList(Object& object) {
    const Kit::List list = Kit::ScrollList(object, "List", Engine::ScrollAxes::Horizontal, 12.0f);
    list.Content.GetObject().Get<Engine::HorizontalLayoutGroup>()->SetPadding(Engine::Insets(24.0f, 20.0f));
    // A card that is dragged out stops the scrolling, which must not leave the list pulled past its end.
    list.View.Elastic = false;
    _ScrollRect = list.View;
    _Contents = list.Content.GetObject();
    // PoseShown takes this group for granted, so it is added before a clip can play.
    _CanvasGroup = object.Add<Engine::CanvasGroup>();

    const auto poseHidden = [](Object& root, float hidden) { PoseShown(root, 1.0f - hidden); };
    const auto rest = [](Object& root) { root.Get<PickerList>()->AnimationEvent_DeactivateAnimator(); };
    const auto hide = [](Object& root) { root.Get<PickerList>()->AnimationEvent_Deactivate(); };
    _Anim = object.Add<Engine::Animator>();
    _Anim->AddClip("Open", {.Seconds = Theme::EaseSeconds, .Pose = PoseShown, .Events = {{1.0f, rest}}});
    _Anim->AddClip("Close", {.Seconds = Theme::EaseSeconds / 2, .Pose = poseHidden, .Events = {{1.0f, hide}}});
    object.SetActive(false);
}

void PickerList::Show() {
    _CanvasGroup->SetInteractable(true);
    _CanvasGroup->BlocksRaycasts = true;
    _Anim->GetObject().SetActive(true);
    _Anim->SetEnabled(true);
    _Anim->SetTrigger("Open");
}

void PickerList::Close() {
    // Input is cut off at the start, so that the list takes no taps while it fades out.
    _CanvasGroup->SetInteractable(false);
    _CanvasGroup->BlocksRaycasts = false;
    _Anim->SetEnabled(true);
    _Anim->SetTrigger("Close");
}

void PickerList::AnimationEvent_Deactivate() {
    _Anim->GetObject().SetActive(false);
}

void PickerList::AnimationEvent_DeactivateAnimator() {
    _Anim->SetEnabled(false);
}

void PickerList::ClearEntries() {
    while (_Contents->ChildCount() > 1) {
        _Contents->Children().back()->DestroyNow();
    }
}

void PickerList::ScrollToStart() {
    _ScrollRect->SetHorizontalNormalizedPosition(0.0f);
}

} // namespace Quorvex
