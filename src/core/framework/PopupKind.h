#pragma once

namespace Quorvex {

/// What every `Popup<T>` is besides its own type, so that a popup can be told from other singletons without knowing
/// which it is.
class PopupKind {
public:
    PopupKind() = default;
    PopupKind(const PopupKind&) = delete;
    PopupKind& operator=(const PopupKind&) = delete;
    virtual ~PopupKind() = default;
};

} // namespace Quorvex
