#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// A message with a title and one button. Every scene has one; a second message replaces the first.
class InfoBox : public Popup<InfoBox> {
public:
    static InfoBox& Build(Engine::Object& canvas);

    /// The texts are shown as they are given, so localize them first.
    void Show(std::string_view title, std::string_view msg, std::function<void()> onClose = {});
    /// Runs the kept action, then hides; the action stays kept.
    void HidePopup() override;

private:
    Engine::Ref<Engine::Text> _TitleText;
    Engine::Ref<Engine::Text> infoText;
    std::function<void()> _onInfoBoxClose;
};

} // namespace Quorvex
