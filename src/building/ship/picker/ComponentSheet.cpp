/*
 * Fills and fades a popup about one component. BuildSheet lays out the dialog once; Show then
 * writes the texts, pictures and statistics of the component it is given, wakes the popup and
 * starts the opening fade. Hide only starts the closing fade, whose last event switches the popup
 * off.
 */
#include "building/ship/picker/ComponentSheet.h"

#include "building/ship/LevelBadge.h"
#include "building/ship/SlotLook.h"
#include "building/ship/picker/StatInfoUI.h"
#include "core/framework/PersonalUtility.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "engine/animation/Animator.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

Engine::Animator& AddFades(Object& popup) {
    const auto fadeIn = [](Object& root, float t) { root.GetOrAdd<Engine::CanvasGroup>().Alpha = t; };
    // In both clips t runs from 0 to 1, so a quarter of the way through closing the popup has an
    // alpha of 1 - 0.25 = 0.75.
    const auto fadeOut = [fadeIn](Object& root, float t) { fadeIn(root, 1.0f - t); };
    const auto hide = [](Object& root) { root.Get<ComponentSheet>()->AnimationEvent_DeactivateObject(); };
    auto& animator = popup.Add<Engine::Animator>();
    animator.UsesRealTime = true;
    animator.AddClip("Open", {.Seconds = Theme::EaseSeconds, .Pose = fadeIn});
    animator.AddClip("Close", {.Seconds = Theme::EaseSeconds / 2, .Pose = fadeOut, .Events = {{1.0f, hide}}});
    return animator;
}

} // namespace

void ComponentSheet::BuildSheet(const Kit::Dialog& dialog) {
    constexpr float PictureSide = 192.0f;
    _Title = dialog.Title;
    _Anim = AddFades(dialog.Root);

    Engine::RectTransform& head = Kit::Row(dialog.Body, "Head", Theme::Padding, {}, Anchor::TopLeft);
    Engine::RectTransform& well = Kit::Panel(head, "Picture", PanelStyle::Inset).GetRect();
    well.Place(Anchor::Center, {}, Vector2(PictureSide));
    _Icon = Kit::Icon(well, {}, PictureSide - 32.0f, Engine::Color());
    _LevelText = BuildLevelBadge(well, Anchor::TopRight, {-8.0f, -8.0f}, 40.0f);

    Engine::RectTransform& words = Kit::Column(head, "Words", 12.0f);
    Kit::GrowWide(words);
    Engine::RectTransform& category = Kit::Row(words, "Category", 12.0f);
    _TypeIcon = Kit::Icon(category, {}, 48.0f, Engine::Color());
    _TypeText = Kit::Value(category, "Type", TextKind::Tag);
    _Description = Kit::Value(words, "Description", TextKind::Body);

    Kit::Divider(dialog.Body);
    _StatContainer = Kit::Column(dialog.Body, "Stats", 0.0f).GetObject();
    _StatPrefab = StatInfoUI::Prefab();
}

void ComponentSheet::Show(const ShipComponentData& data) {
    SlotLook::LoadIcon(*_Icon, data.Icon);
    SlotLook::ShowLevel(*_LevelText, data);
    Kit::SetKey(*_Title, data.Name);
    Kit::SetKey(*_Description, data.Description);
    ShowCategory(data);
    ShowStats(data);
    // Closing ends by switching this object off, so it is switched on again before the trigger.
    // The content is filled in by now, so that the popup does not open on the previous component.
    _Anim->GetObject().SetActive(true);
    _Anim->SetTrigger("Open");
}

void ComponentSheet::ShowCategory(const ShipComponentData& data) {
    const ResearchCateroryData* category = GameDataManager::Instance->FindCategory(data.CateogyID);
    _TypeIcon->GetObject().SetActive(category != nullptr);
    if (category != nullptr) {
        Kit::SetKey(*_TypeText, category->Name);
        SlotLook::LoadIcon(*_TypeIcon, category->Icon);
    } else {
        // The popup is reused, so without a category the label has to be emptied, or it would keep
        // the name from the last component.
        _TypeText->SetText("");
    }
    PersonalUtility::RebuildLayoutBottomUp(_TypeText->GetObject());
}

void ComponentSheet::ShowStats(const ShipComponentData& data) {
    // DestroyNow matters here because the loop counts the children: if the removal waited until
    // later, the count would not fall and the loop would not end.
    while (_StatContainer->ChildCount() > 0) {
        _StatContainer->Child(0).DestroyNow();
    }
    for (const StatInfo& stat : data.GetStatInfos()) {
        _StatPrefab.Instantiate(_StatContainer.Get()).SetData(stat);
    }
}

void ComponentSheet::Hide() {
    _Anim->SetTrigger("Close");
}

void ComponentSheet::AnimationEvent_DeactivateObject() {
    _Anim->GetObject().SetActive(false);
}

} // namespace Quorvex
