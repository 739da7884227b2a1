#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// A question with OK and Cancel. Every scene has one; a second question replaces the first.
class Prompt : public Popup<Prompt> {
public:
    using Action = std::function<void()>;

    static Prompt& Build(Engine::Object& canvas);

    /// The texts are shown as they are given, so localize them first. The prompt hides after an action has run.
    void Show(std::string_view title, std::string_view msg, Action okAction, Action cancelAction = {});
    void Button_Ok() { Answer(_okAction); }
    void Button_Cancel() { Answer(_cancelAction); }

private:
    /// Takes a copy, since the action may ask another question.
    void Answer(Action action);

    Engine::Ref<Engine::Text> _TitleText;
    Engine::Ref<Engine::Text> infoText;
    Action _okAction;
    Action _cancelAction;
};

} // namespace Quorvex
