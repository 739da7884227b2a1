/*
 * Opens a tab's page after closing the tab opened last, which a static shared by all tabs
 * remembers.
 */
#include "core/ui/widgets/Tab.h"

#include "engine/ui/Text.h"

namespace Quorvex {

void Tab::OpenScreen() {
    // Closing comes first, so that opening the current tab again leaves it shown.
    if (_currentActive) {
        _currentActive->CloseScreen();
    }
    _currentActive = this;
    Show(true);
}

void Tab::CloseScreen() {
    Show(false);
}

void Tab::Show(bool open) {
    _NameText->Color = open ? _ActiveColor : _InactiveColor;
    _BackgroundImage->GetObject().SetActive(open);
    _ScreenToActivate->SetActive(open);
}

} // namespace Quorvex
