#include "server/functions/StoredRecord.h"

#include "data/records/RecordBounds.h"

#include <algorithm>
#include <unordered_map>

namespace Quorvex::Server {

namespace {

/// Tells an item of a list from the others however the list changes; its place serves where it has no id.
std::string IdentityOf(const Base::Json& item, std::size_t index) {
    for (const std::string_view member : {"UniqueID", "ShipDataUniqueID", "QuestName"}) {
        if (item[member].IsString()) {
            return "=" + item[member].AsString();
        }
    }
    return std::to_string(index);
}

void KeepInItems(const Base::Json& stored, std::vector<Base::Json>& items) {
    std::unordered_map<std::string, const Base::Json*> twins;
    for (std::size_t i = 0; i < stored.Size(); ++i) {
        twins.emplace(IdentityOf(stored.At(i), i), &stored.At(i));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each twin serves once, or repeated ids would multiply its members.
        if (const auto twin = twins.extract(IdentityOf(items[i], i))) {
            items[i] = KeepUnknownMembers(*twin.mapped(), std::move(items[i]));
        }
    }
}

/// The member of `object` with this name, looked for first where the last one found was followed: a record is
/// mostly written in the order in which it was stored.
Base::Json* FindFrom(Base::Json& object, std::string_view name, std::size_t& next) {
    std::vector<Base::JsonMember>& members = object.EditMembers();
    if (next < members.size() && members[next].Name == name) {
        return &members[next++].Value;
    }
    const auto found = std::ranges::find(members, name, &Base::JsonMember::Name);
    if (found == members.end()) {
        return nullptr;
    }
    next = static_cast<std::size_t>(found - members.begin()) + 1;
    return &found->Value;
}

void KeepInMembers(const Base::Json& stored, Base::Json& object) {
    std::vector<Base::JsonMember> unknown;
    std::size_t next = 0;
    for (const Base::JsonMember& member : stored.Members()) {
        if (Base::Json* known = FindFrom(object, member.Name, next)) {
            if (member.Value.Size() > 0) {
                *known = KeepUnknownMembers(member.Value, std::move(*known));
            }
        } else {
            unknown.push_back(member);
        }
    }
    std::ranges::move(unknown, std::back_inserter(object.EditMembers()));
}

} // namespace

void RequireBounded(const PlayerDataPublic& player) {
    const Base::Result<> check = CheckBounded(player);
    Require(check.Ok(), check.Message());
}

Base::Json KeepUnknownMembers(const Base::Json& stored, Base::Json changed) {
    if (stored.IsObject() && changed.IsObject()) {
        KeepInMembers(stored, changed);
    } else if (stored.IsArray() && changed.At(0).IsObject()) {
        KeepInItems(stored, changed.EditItems());
    }
    return changed;
}

} // namespace Quorvex::Server
