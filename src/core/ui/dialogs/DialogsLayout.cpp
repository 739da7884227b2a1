/*
 * Builds the three dialogs of a scene on one canvas and connects their buttons to their methods.
 * Each `Build` takes a hidden dialog from `Frame`, adds its component to the root, stores the
 * texts that `Show` will write to, and fills the body from top to bottom. Titles and messages get
 * no words here, so a dialog has to be opened through its `Show`.
 */
#include "core/ui/dialogs/Dialogs.h"

#include "core/ui/Kit.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/InputTextPrompt.h"
#include "core/ui/dialogs/Prompt.h"

namespace Quorvex {
namespace {

// The height of 0 lets the panel grow with its content. With the close button hidden, the player
// has to answer through the controls in the body.
Kit::Dialog Frame(Engine::Object& canvas, std::string name, int order) {
    const Kit::Dialog dialog = Kit::Modal(canvas, std::move(name), {}, {960.0f, 0.0f}, order);
    dialog.Close.GetObject().SetActive(false);
    return dialog;
}

Engine::Text& Message(const Kit::Dialog& dialog) {
    Engine::Text& message =
        Kit::Value(Kit::Column(dialog.Body, "Room", 0.0f, {0.0f, 8.0f}), "Message", TextKind::Body).SetFontSize(34.0f);
    // Keeps the panel from shrinking around a short message.
    message.SetAlignment(Engine::Anchor::Center).GetObject().Add<Engine::LayoutElement>().SetMinHeight(112.0f);
    return message;
}

// `Asker` needs a `Button_Ok` that can be reached from here; the way to cancel differs, so it is
// passed in.
template <class Asker>
void CancelAndOk(const Kit::Dialog& dialog, Asker& asker, void (Asker::*cancel)()) {
    Engine::RectTransform& buttons = Kit::EqualRow(dialog.Body, "Buttons", 24.0f);
    Kit::Button(buttons, "Cancel", "Cancel").OnClick.Add(&asker, cancel);
    Kit::Button(buttons, "Ok", "OK", ButtonStyle::Primary).OnClick.Add(&asker, &Asker::Button_Ok);
}

} // namespace

InfoBox& InfoBox::Build(Engine::Object& canvas) {
    // Above the two prompts, whose answers it may have to report on.
    const Kit::Dialog dialog = Frame(canvas, "InfoBox", Theme::Order::Dialog + 1);
    auto& box = dialog.Root.Add<InfoBox>();
    box._TitleText = dialog.Title;
    box.infoText = Message(dialog);
    Engine::RectTransform& buttons = Kit::Row(dialog.Body, "Buttons", Theme::Gap, {}, Engine::Anchor::Center);
    // `HidePopup` also runs the kept action, so OK needs no handler of its own.
    Kit::Button(buttons, "Ok", "OK", ButtonStyle::Primary).OnClick.Add(&box, &InfoBox::HidePopup);
    return box;
}

Prompt& Prompt::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Frame(canvas, "Prompt", Theme::Order::Dialog);
    auto& prompt = dialog.Root.Add<Prompt>();
    prompt._TitleText = dialog.Title;
    prompt.infoText = Message(dialog);
    CancelAndOk(dialog, prompt, &Prompt::Button_Cancel);
    return prompt;
}

InputTextPrompt& InputTextPrompt::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Frame(canvas, "InputTextPrompt", Theme::Order::Dialog);
    auto& prompt = dialog.Root.Add<InputTextPrompt>();
    prompt._TitleText = dialog.Title;

    Engine::InputField& field = Kit::Input(dialog.Body, "TextInput", {});
    field.OnValueChanged.Add(&prompt, &InputTextPrompt::InputField_OnTextChange);
    // Submitting the field goes through the same check as OK.
    field.OnSubmit.Add(&prompt, &InputTextPrompt::Button_Ok);
    prompt._InputField = field;
    prompt._PlaceholderText = field.Placeholder()->GetObject().Get<Engine::Text>();

    prompt._ErrorText = Kit::Value(dialog.Body, "Error", TextKind::Body);
    prompt._ErrorText->Color = Theme::Danger;
    // `HidePopup` is inherited, so its pointer names the base class; deducing `Asker` from it
    // would clash with `prompt`, hence the explicit argument.
    CancelAndOk<InputTextPrompt>(dialog, prompt, &InputTextPrompt::HidePopup);
    return prompt;
}

void BuildDialogs() {
    Engine::Object& canvas = Kit::Screen("Dialogs", Theme::Order::Dialog).GetObject();
    Prompt::Build(canvas);
    InputTextPrompt::Build(canvas);
    InfoBox::Build(canvas);
}

} // namespace Quorvex
