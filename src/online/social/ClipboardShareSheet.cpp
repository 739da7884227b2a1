/*
 * Puts the shared text on the clipboard unchanged, then confirms it in a box, where the same text
 * appears in escaped form.
 */
#include "online/social/ClipboardShareSheet.h"

#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void ClipboardShareSheet::Share(std::string_view title, std::string_view text) {
    Engine::Input::SetClipboard(text);
    InfoBox::Instance->Show(title,
                            Localization::Format("{0} has been copied to the clipboard.", Engine::Text::Escape(text)));
}

} // namespace Quorvex
