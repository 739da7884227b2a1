#pragma once

#include "core/framework/PopupKind.h"
#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// A singleton screen that is shown by activating its object. There is no stack of popups and no result: each
/// subclass carries its own callbacks.
template <class T>
class Popup : public SceneSingleton<T>, public PopupKind {
public:
    virtual void ShowPopup() { this->GetObject().SetActive(true); }
    virtual void HidePopup() { this->GetObject().SetActive(false); }
};

} // namespace Quorvex
