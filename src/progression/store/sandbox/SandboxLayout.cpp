// The look of the windows that stand in for a video and for a store's payment.

#include "core/ui/Kit.h"
#include "progression/store/sandbox/SandboxAdvertPanel.h"
#include "progression/store/sandbox/SandboxPurchaseDialog.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

/// As a window of the platform's would, it covers the game's own dialogs.
Kit::Dialog BuildWindow(Engine::Object& canvas, std::string name, std::string_view titleKey) {
    // Both windows are made here, so they share one width and one place above the ordinary
    // dialogs.
    const Kit::Dialog dialog = Kit::Modal(canvas, std::move(name), titleKey, {880, 0}, Theme::Order::Dialog + 10);
    // The dialog's own close button is hidden, which leaves only the buttons added below, and
    // those report how the window was left.
    dialog.Close.GetObject().SetActive(false);
    return dialog;
}

} // namespace

SandboxAdvertPanel& SandboxAdvertPanel::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = BuildWindow(canvas, "SandboxAdvert", "Placeholder video");
    // Added before the buttons, because their handlers are bound to this component.
    auto& panel = dialog.Root.Add<SandboxAdvertPanel>();

    Engine::Shape& screen = Kit::Panel(dialog.Body, "Screen", PanelStyle::Inset);
    screen.GetRect().Place(Anchor::Center, {}, {0, 320});
    // The number and the check mark both sit inside the ring, where SetFinished shows one or the
    // other.
    panel._ring = Kit::Ring(screen, "Countdown", Theme::Cyan, 216.0f);
    panel._secondsLeft = Kit::Value(*panel._ring, "SecondsLeft", TextKind::Display);
    panel._checkMark = Kit::Icon(*panel._ring, Theme::Icon::Check, 120.0f, Theme::Gain).GetObject();
    Kit::Label(dialog.Body, "No real advert is shown here. Wait for the countdown to earn the reward.")
        .SetAlignment(Anchor::Center);

    ThemedButton& leave = Kit::Button(dialog.Body, "LeaveAdvert", "Close without reward");
    ThemedButton& done = Kit::Button(dialog.Body, "FinishAdvert", "Collect", ButtonStyle::Primary);
    // Both buttons call the same method. Whether the reward was earned depends on _finished and
    // not on the button, and SetFinished shows only the one that fits.
    leave.OnClick.Add(&panel, &SandboxAdvertPanel::Button_Close);
    done.OnClick.Add(&panel, &SandboxAdvertPanel::Button_Close);
    // Kept so that SetFinished can switch them; Play does so before the popup is shown, which is
    // why nothing is hidden here.
    panel._leaveButton = leave.GetObject();
    panel._doneButton = done.GetObject();
    return panel;
}

SandboxPurchaseDialog& SandboxPurchaseDialog::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = BuildWindow(canvas, "SandboxPurchase", "Sandbox store");
    auto& purchase = dialog.Root.Add<SandboxPurchaseDialog>();

    Engine::Shape& well = Kit::Panel(dialog.Body, "Order", PanelStyle::Inset);
    well.GetRect().Place(Anchor::Center, {}, {0, 120});
    RectTransform& order = Kit::Row(well, "Line", 24.0f, {Theme::Padding, 0.0f}).Stretch();
    Kit::Icon(order, "cart", 56.0f, Theme::Cyan);
    // This text and the price are kept on the dialog, as what they say depends on the product
    // being bought.
    purchase._product = Kit::Value(order, "Product", TextKind::Heading);
    // Only the name is set to grow, so it takes the spare width of the row and the price keeps its
    // own.
    Kit::GrowWide(*purchase._product);
    purchase._price = Kit::Value(order, "Price", TextKind::Title);
    Kit::Label(dialog.Body, "This is a test purchase. No money is charged.").SetAlignment(Anchor::Center).Color =
        Theme::Gain;

    RectTransform& buttons = Kit::EqualRow(dialog.Body, "Buttons", 24.0f);
    // The two buttons differ only in the answer they pass to Close: false for cancelling, true for
    // buying.
    Kit::Button(buttons, "CancelPurchase", "Cancel").OnClick.Add(purchase, [&purchase] { purchase.Close(false); });
    Kit::Button(buttons, "ConfirmPurchase", "Buy", ButtonStyle::Primary).OnClick.Add(purchase, [&purchase] {
        purchase.Close(true);
    });
    return purchase;
}

} // namespace Quorvex
