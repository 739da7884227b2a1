#pragma once

#include "core/framework/Popup.h"

namespace Quorvex {

/// The popup that holds the language list.
class LanguageScreen : public Popup<LanguageScreen> {
public:
    static LanguageScreen& Build(Engine::Object& canvas);

private:
    /// Has the list start on the current language.
    void OnCreate() override;
};

} // namespace Quorvex
