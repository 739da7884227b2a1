/*
 * Makes a row of dots from a template and lights one by swapping its lit and unlit objects.
 */
#include "core/ui/widgets/VisualTabManager.h"

namespace Quorvex {

void TabImage::Activate() {
    // Runs before Show, so that activating the lit dot again leaves it lit.
    if (_currentActive) {
        _currentActive->Deactivate();
    }
    Show(true);
    _currentActive = this;
}

void TabImage::Show(bool lit) {
    _ActiveObj->SetActive(lit);
    _InactiveObj->SetActive(!lit);
}

void VisualTabManager::InitTabs(int count) {
    _tabs.clear();
    for (int i = 0; i < count; ++i) {
        _tabs.emplace_back(_TabPrefab.Instantiate(_Container.Get()));
    }
}

void VisualTabManager::SetActive(int index) {
    if (index < 0 || index >= std::ssize(_tabs)) {
        return;
    }
    // Puts out the whole row, whichever dot the shared static names.
    for (const auto& tab : _tabs) {
        tab->Deactivate();
    }
    _tabs[static_cast<std::size_t>(index)]->Activate();
}

} // namespace Quorvex
