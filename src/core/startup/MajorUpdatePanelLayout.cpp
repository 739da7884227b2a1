/*
 * Builds the notice from the kit's modal dialog and connects it to its component.
 */
#include "core/startup/MajorUpdatePanel.h"

#include "core/ui/Kit.h"

namespace Quorvex {

MajorUpdatePanel& MajorUpdatePanel::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "MajorUpdatePanel", {}, {1040.0f, 0.0f});
    // Sits on the dialog's root, so Open and Button_Close switch the whole dialog.
    auto& panel = dialog.Root.Add<MajorUpdatePanel>();
    panel.Title = dialog.Title;
    panel.Text = Kit::Value(dialog.Body, "Text", TextKind::Body);
    dialog.Close.OnClick.Add(&panel, &MajorUpdatePanel::Button_Close);
    // Shares the close button's handler, so either button runs the callback.
    Kit::Button(dialog.Body, "Continue", "Continue", ButtonStyle::Primary)
        .OnClick.Add(&panel, &MajorUpdatePanel::Button_Close);
    return panel;
}

} // namespace Quorvex
