#pragma once

#include "base/Log.h"
#include "core/localization/LocalizationTable.h"
#include "tools/drive/Failure.h"

#include <set>

namespace Quorvex::Drive {

/// Notes, for as long as it lives, each key that the game asks for and no file under content/texts lists.
class UnlistedTexts {
public:
    /// Throws if there has been any.
    void Check() const {
        if (!_warnings.empty()) {
            throw Failure("{}", fmt::join(_warnings, "\n  "));
        }
    }

private:
    std::set<std::string> _warnings;
    Base::Log::Subscription _subscription{[this](Base::Log::Level, std::string_view line) {
        if (line.find(LocalizationTable::UnlistedWarning) != std::string_view::npos) {
            _warnings.emplace(line);
        }
    }};
};

} // namespace Quorvex::Drive
