#pragma once

#include "battle/tutorial/DialogSystem.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

/// The box with a portrait, a name and a line. Its buttons serve the dialog that began last.
class DialogBox : public Engine::Component {
public:
    /// Makes it, hidden, along the bottom of a canvas.
    static DialogBox& Build(Engine::Object& parent);

    void SetData(DialogSystem& dialog) { _dialog = dialog; }
    void Button_Next() { _dialog->Next(); }
    void Button_Close() { _dialog->Close(); }

    Engine::Ref<Engine::Image> CharacterIcon;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> LineText;
    Engine::Ref<Engine::Object> NextButton;
    Engine::Ref<Engine::Object> CloseButton;

private:
    Engine::Ref<DialogSystem> _dialog;
};

} // namespace Quorvex
