#pragma once

#include "platform/share/ShareSheet.h"

namespace Quorvex {

/// A desktop's share sheet: it copies the text to the clipboard, and says so.
class ClipboardShareSheet : public Platform::ShareSheet {
public:
    void Share(std::string_view title, std::string_view text) override;
};

} // namespace Quorvex
