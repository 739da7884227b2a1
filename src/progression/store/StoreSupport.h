#pragma once

// What the adverts, the energy store and the shop share. For their source files.

#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"

#include <algorithm>

namespace Quorvex {

/// The first record whose member has this value, or null.
template <class Record, class Member, class Value>
const Record* FindBy(const std::vector<Record>& records, Member member, const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found != records.end() ? &*found : nullptr;
}

/// The running player, as a store sees them.
namespace Customer {

inline AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

inline PlayerData& Player() {
    return Records().PlayerData;
}

inline const DataHolder& Tables() {
    return PersistentData::Instance->DataHolder;
}

/// A message box from two localization keys, if the scene has one.
inline void Tell(std::string_view titleKey, std::string_view messageKey) {
    if (InfoBox::Instance) {
        InfoBox::Instance->Show(Localization::GetText(titleKey), Localization::GetText(messageKey));
    }
}

} // namespace Customer
} // namespace Quorvex
