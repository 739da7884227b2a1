#include "building/ship/picker/ComponentInfo.h"

#include "building/ship/LevelBadge.h"
#include "building/ship/SlotLook.h"
#include "building/ship/picker/StatInfoUI.h"
#include "data/GameDataManager.h"
#include "engine/animation/Animator.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

Engine::Animator& AddFades(Object& popup) {
    const auto fadeIn = [](Object& root, float t) { root.GetOrAdd<Engine::CanvasGroup>().Alpha = t; };
    const auto fadeOut = [fadeIn](Object& root, float t) { fadeIn(root, 1.0f - t); };
    const auto hide = [](Object& root) { root.Get<ComponentInfo>()->AnimationEvent_DeactivateObject(); };
    auto& animator = popup.Add<Engine::Animator>();
    animator.UsesRealTime = true;
    animator.AddClip("Open", {.Seconds = Theme::EaseSeconds, .Pose = fadeIn});
    animator.AddClip("Close", {.Seconds = Theme::EaseSeconds / 2, .Pose = fadeOut, .Events = {{1.0f, hide}}});
    return animator;
}

} // namespace

ComponentInfo& ComponentInfo::Build(Object& canvas) {
    constexpr float PictureSide = 192.0f;
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "ComponentInfo", "", {880.0f, 0.0f}, Theme::Order::Rewards + 50);
    auto& info = dialog.Root.Add<ComponentInfo>();
    info._Title = dialog.Title;
    info._Anim = AddFades(dialog.Root);
    dialog.Close.OnClick.Add(&info, &ComponentInfo::Button_Close);

    Engine::RectTransform& head = Kit::Row(dialog.Body, "Head", Theme::Padding, {}, Anchor::TopLeft);
    Engine::RectTransform& well = Kit::Panel(head, "Picture", PanelStyle::Inset).GetRect();
    well.Place(Anchor::Center, {}, Vector2(PictureSide));
    info._Icon = Kit::Icon(well, {}, PictureSide - 32.0f, Engine::Color());
    info._LevelText = BuildLevelBadge(well, Anchor::TopRight, {-8.0f, -8.0f}, 40.0f);

    Engine::RectTransform& words = Kit::Column(head, "Words", 12.0f);
    Kit::GrowWide(words);
    Engine::RectTransform& category = Kit::Row(words, "Category", 12.0f);
    info._TypeIcon = Kit::Icon(category, {}, 48.0f, Engine::Color());
    info._TypeText = Kit::Value(category, "Type", TextKind::Tag);
    info._Description = Kit::Value(words, "Description", TextKind::Body);

    Kit::Divider(dialog.Body);
    info._StatContainer = Kit::Column(dialog.Body, "Stats", 0.0f).GetObject();
    info._StatPrefab = StatInfoUI::Prefab();
    return info;
}

void ComponentInfo::Open(const ShipComponentData& data) {
    _data = &data;
    SlotLook::LoadIcon(*_Icon, data.Icon);
    SlotLook::ShowLevel(*_LevelText, data);
    Kit::SetKey(*_Title, data.Name);
    Kit::SetKey(*_Description, data.Description);
    ShowCategory();
    ShowStats();
    GetObject().SetActive(true);
    _Anim->SetTrigger("Open");
}

void ComponentInfo::ShowCategory() {
    const ResearchCateroryData* category = GameDataManager::Instance->FindCategory(_data->CateogyID);
    _TypeIcon->GetObject().SetActive(category != nullptr);
    _TypeText->SetText(category != nullptr ? category->Name : "");
    if (category != nullptr) {
        SlotLook::LoadIcon(*_TypeIcon, category->Icon);
    }
    PersonalUtility::RebuildLayoutBottomUp(_TypeText->GetObject());
}

void ComponentInfo::ShowStats() {
    while (_StatContainer->ChildCount() > 0) {
        _StatContainer->Child(0).DestroyNow();
    }
    for (const StatInfo& stat : _data->GetStatInfos()) {
        _StatPrefab.Instantiate(_StatContainer.Get()).SetData(stat);
    }
}

void ComponentInfo::Close() {
    _Anim->SetTrigger("Close");
}

} // namespace Quorvex
