// The look of the skip prompt and of the free video's tile.

#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/store/adverts/RewardedVideoButton.h"
#include "progression/store/adverts/SkipAdsPrompt.h"

namespace Quorvex {

using Engine::Anchor;
using Engine::RectTransform;

// Builds the dialog, adds the prompt to its root and wires the buttons to it. The count has no
// text yet, as SkipAdsPrompt::Show writes the player's current points each time.
SkipAdsPrompt& SkipAdsPrompt::Build(Engine::Object& canvas) {
    // Above the backend's overlay, which the free video claims before it asks.
    const Kit::Dialog dialog = Kit::Modal(canvas, "SkipAdsPrompt", "Skip the video?", {880, 0}, Theme::Order::Dialog);
    auto& prompt = dialog.Root.Add<SkipAdsPrompt>();
    // Goes to Button_Close and not straight to hiding the popup, so that the caller's onClose
    // handler runs.
    dialog.Close.OnClick.Add(&prompt, &SkipAdsPrompt::Button_Close);

    RectTransform& owned = Kit::Row(dialog.Body, "Owned", 24.0f, {}, Anchor::Center);
    Kit::Icon(owned, {}, 152.0f, Engine::Color::White())
        .SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>("Rewards/Ticket"));
    prompt._SkipAdsCount = Kit::Value(owned, "Count", TextKind::Display);
    Kit::Label(dialog.Body, "Spend one skip ticket to get the reward at once.").SetAlignment(Anchor::Center);

    RectTransform& buttons = Kit::EqualRow(dialog.Body, "Buttons", 24.0f);
    Kit::Button(buttons, "WatchAd", "Watch Video", ButtonStyle::Secondary, Theme::Icon::Video)
        .OnClick.Add(&prompt, &SkipAdsPrompt::Button_WatchAd);
    Kit::Button(buttons, "SkipAd", "Use ticket", ButtonStyle::Primary, Theme::Icon::SkipAds)
        .OnClick.Add(&prompt, &SkipAdsPrompt::Button_SkipAd);
    return prompt;
}

// The whole card is the button. Besides the caption, the fields filled here belong to the base
// TimedOfferButton.
RewardedVideoButton& RewardedVideoButton::Build(Engine::Object& parent) {
    const Engine::BuildScope scope;
    ThemedButton& card = Kit::Card(parent, "RewardedVideo", {248, 232});
    auto& button = card.GetObject().Add<RewardedVideoButton>();
    card.OnClick.Add(&button, &RewardedVideoButton::OnPointerClick);
    button._Background = card;
    button._EnabledColor = Theme::Crystals;
    button._Icon = Kit::Icon(card, Theme::Icon::Video);
    button._Icon->GetRect().Place(Anchor::Top, {0, -16}, {120, 120});

    // The caption and the waiting column lie in the same box, 72 high. They are handed over as two
    // objects, _InfoTextObject and _TimerObject, so each can be switched without the other.
    RectTransform& lines = Kit::Box(card, "Lines").DockBottom(72.0f, {6, 16});
    button._InfoText = Kit::Value(lines, "Info", TextKind::Body).SetFontSize(24.0f).SetWrap(false);
    button._InfoText->SetAlignment(Anchor::Center);
    // This caption stays when the reward table holds no crystals, because ShowOffer then leaves
    // the text alone.
    button._InfoText->SetText(Localization::GetText("Watch Video"));
    button._InfoTextObject = button._InfoText->GetObject();

    RectTransform& waiting = Kit::Column(lines, "Waiting", 0.0f, {}, Anchor::Center).Stretch();
    Kit::Label(waiting, "Next video", TextKind::Heading).SetFontSize(28.0f).SetAlignment(Anchor::Center);
    button._TimerText = Kit::Value(waiting, "Timer", TextKind::Small).SetWrap(false).SetAlignment(Anchor::Center);
    // The column and not just the timer's text, so the "Next video" heading comes and goes with
    // the countdown.
    button._TimerObject = waiting.GetObject();
    return button;
}

} // namespace Quorvex
