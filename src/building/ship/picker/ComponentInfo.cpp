/*
 * Builds the popup as a dialog and leaves its content and fades to the shared sheet, which Open
 * fills anew for each component.
 */
#include "building/ship/picker/ComponentInfo.h"

#include "core/ui/Kit.h"

namespace Quorvex {

ComponentInfo& ComponentInfo::Build(Engine::Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "ComponentInfo", "", {880.0f, 0.0f}, Theme::Order::Rewards + 50);
    // The component goes on the dialog's root because the closing fade looks for its
    // ComponentSheet there.
    auto& info = dialog.Root.Add<ComponentInfo>();
    info.BuildSheet(dialog);
    dialog.Close.OnClick.Add(&info, &ComponentInfo::Button_Close);
    return info;
}

void ComponentInfo::Open(const ShipComponentData& data) {
    _data = &data;
    Show(data);
}

} // namespace Quorvex
