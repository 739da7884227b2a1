/*
 * Shows one component of the tree in a modal sheet and runs its purchase. `Build` makes the
 * dialog, and `Open` fills it for the object that was tapped and remembers that object, which
 * `Unlock` later asks to buy itself. So `Open` has to come before `Unlock`. The purchase is left
 * to the object, whose callbacks close the popup and raise `OnBought`.
 */
#include "progression/research/ResearchComponentInfo.h"

#include "core/ui/Kit.h"
#include "data/records/ShipComponentData.h"
#include "progression/research/ResearchObjectUI.h"

namespace Quorvex {

ResearchComponentInfo& ResearchComponentInfo::Build(Engine::Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "ResearchInfo", "", {880.0f, 0.0f});
    auto& info = dialog.Root.Add<ResearchComponentInfo>();
    info.BuildSheet(dialog);
    dialog.Close.OnClick.Add(&info, &ResearchComponentInfo::Button_Close);

    ThemedButton& unlock = Kit::Button(dialog.Body, "Unlock", "Unlock", ButtonStyle::Primary);
    unlock.GetRect().SetWidth(0.0f);
    unlock.OnClick.Add(&info, &ResearchComponentInfo::Button_Unlock);
    info._UnlockButton = unlock.GetObject();
    info._PriceText = unlock.Price();

    Engine::Shape& blocker = Kit::Fill(dialog.Root, "Blocker", Theme::Scrim.WithAlpha(0.4f));
    blocker.RaycastTarget = true;
    blocker.GetObject().SetActive(false);
    info._LoadingScreen = blocker.GetObject();
    return info;
}

void ResearchComponentInfo::Open(ResearchObjectUI& object) {
    _data = object;
    const ShipComponentData& component = object.GetShipComponentData();
    _UnlockButton->SetActive(object.GetCanBeBought());
    _PriceText->SetText(Kit::WithIcon(Theme::Icon::Coins, std::to_string(component.GetPrice())));
    Show(component);
    Kit::SetKey(*_TypeText, object.ResearchCateroryData != nullptr ? object.ResearchCateroryData->Name : "");
    Engine::Layout::UpdateCanvases();
}

void ResearchComponentInfo::Close() {
    _LoadingScreen->SetActive(false);
    Hide();
}

Engine::Task<> ResearchComponentInfo::Unlock() {
    // The popup may be gone by the time the backend answers, so the callbacks and the code after
    // the wait test this reference before they touch a member.
    const Engine::Ref<ResearchComponentInfo> self = this;
    const ResearchObjectUI::Action close = [self] {
        if (self) {
            self->Close();
        }
    };
    const ResearchObjectUI::Action bought = [self] {
        if (self) {
            self->Close();
            self->OnBought.Raise();
        }
    };
    _LoadingScreen->SetActive(true);
    co_await _data->Buy(bought, close);
    // `Buy` may end without running either callback, as after a backend error. The blocker is
    // lifted here for that case, and the popup stays open.
    if (self) {
        _LoadingScreen->SetActive(false);
    }
}

} // namespace Quorvex
