/*
 * Builds the language popup with one entry per item of `Languages`, and decides which entry starts
 * selected. `OnCreate` sets `ActiveOnStart` on the entries, which read it in their own `OnStart`,
 * so the popup's hook has to run first. Picking an entry switches the language at once.
 */
#include "core/localization/LanguageScreen.h"

#include "core/localization/LanguagePickButton.h"
#include "core/localization/Languages.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"

namespace Quorvex {

namespace {

using Engine::Anchor;

void BuildEntry(Engine::RectTransform& list, const char* id, const char* name) {
    Engine::Shape& card = Kit::Panel(list, fmt::format("Language{}", id), PanelStyle::Inset);
    card.GetRect().Place(Anchor::Center, {}, {0.0f, Theme::Control});
    card.GetObject().Add<Engine::Selectable>().TargetGraphic = card;

    Engine::Shape& highlight = Kit::Fill(card, "Highlight", Theme::Cyan.WithAlpha(0.14f));
    // Highlight and outline take over the card's corners, so that their edges follow its shape.
    highlight.Corners = card.Corners;
    Engine::Shape& outline = Kit::Fill(card, "Outline", Theme::Text);
    outline.Corners = card.Corners;
    outline.Thickness = Theme::LineWidth;
    // The half transparency goes into `Tint` because `LanguagePickButton::Show` overwrites `Color`
    // with each change of state.
    outline.Tint = Engine::Color::White().WithAlpha(0.5f);
    Engine::Text& label = Kit::Value(card, "Name", TextKind::Body).SetFontSize(34.0f).SetText(name);
    label.GetRect().Stretch({Theme::Padding, 0.0f});
    Engine::Image& check = Kit::Icon(card, Theme::Icon::Check, 44.0f, Theme::Cyan);
    check.GetRect().Place(Anchor::Right, {-Theme::Padding, 0.0f}, {44, 44});

    auto& entry = card.GetObject().Add<LanguagePickButton>();
    // Has to be spelled like `Localization::LanguageKey()`, or `OnCreate` does not recognise the
    // current language's entry.
    entry.CountryCode = id;
    entry._Outline = outline;
    entry._Highlight = highlight.GetObject();
    entry._CheckMark = check.GetObject();
    entry._TextMesh = label;
    entry._ActivatedColor = Theme::Cyan;
    entry._DeactivatedColor = Theme::DimText;
}

} // namespace

void LanguageScreen::OnCreate() {
    for (LanguagePickButton* entry : GetObject().GetAllInChildren<LanguagePickButton>()) {
        // If no code equals the key, every entry starts unselected and the language stays as it
        // is.
        entry->ActiveOnStart = entry->CountryCode == Localization::LanguageKey();
    }
}

LanguageScreen& LanguageScreen::Build(Engine::Object& canvas) {
    constexpr int OverOtherPopups = Theme::Order::Popup + 10;
    const Kit::Dialog dialog = Kit::Modal(canvas, "LanguageScreen", "Language", {720.0f, 0.0f}, OverOtherPopups);
    auto& screen = dialog.Root.Add<LanguageScreen>();
    dialog.Close.OnClick.Add(&screen, &LanguageScreen::HidePopup);
    Engine::RectTransform& list = Kit::Column(dialog.Body, "Languages");
    for (const auto& [id, name] : Languages) {
        BuildEntry(list, id, name);
    }
    // Does the same as the dialog's close button: the choice took effect when the entry was
    // picked, so there is nothing left to confirm.
    Kit::Button(dialog.Body, "Continue", "Continue", ButtonStyle::Primary)
        .OnClick.Add(&screen, &LanguageScreen::HidePopup);
    return screen;
}

} // namespace Quorvex
