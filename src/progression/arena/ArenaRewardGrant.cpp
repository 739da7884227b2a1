/*
 * Builds a modal popup and shows it with a count. Build puts the component on the dialog's root
 * and keeps the text that Open fills in, so it has to run first. The dialog's close button and
 * "Continue" both end in Button_Close, which deactivates the object and leaves it ready for the
 * next Open.
 */
#include "progression/arena/ArenaRewardGrant.h"

#include "core/ui/Kit.h"

namespace Quorvex {

ArenaRewardGrant& ArenaRewardGrant::Build(Engine::Object& canvas) {
    using Engine::Anchor;
    const Kit::Dialog dialog = Kit::Modal(canvas, "ArenaRewardGrant", "Arena Battle", {760, 0});
    auto& popup = dialog.Root.Add<ArenaRewardGrant>();
    dialog.Close.OnClick.Add(&popup, &ArenaRewardGrant::Button_Close);

    Engine::RectTransform& gift = Kit::Row(dialog.Body, "Gift", Theme::Gap, Theme::Gap, Anchor::Center);
    Kit::Icon(gift, Theme::Icon::ArenaEnergy, 128.0f, Theme::Amber);
    popup._RewardText = Kit::Value(gift, "Count", TextKind::Display);
    Kit::Label(dialog.Body, "Your victories have earned you a free battle in the arena.").SetAlignment(Anchor::Center);
    Kit::Button(dialog.Body, "ArenaRewardContinue", "Continue", ButtonStyle::Primary)
        .OnClick.Add(&popup, &ArenaRewardGrant::Button_Close);
    return popup;
}

void ArenaRewardGrant::Open(int count) {
    // A count of 3 reads "+3". It is set before the popup appears, so the count of an earlier
    // opening does not show.
    _RewardText->SetText(fmt::format("+{}", count));
    GetObject().SetActive(true);
}

} // namespace Quorvex
