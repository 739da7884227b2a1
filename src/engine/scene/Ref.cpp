/*
 * Keeps the process-wide table that turns a handle, an index with a generation, into a live
 * entity. An entity takes a slot when constructed and gives it back when retired, which raises the
 * generation so that older handles stop matching. During a copy, a scope maps original handles to
 * those of their copies, both for `Ref` and for the entity copy constructor.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/CopyScope.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr Detail::Slot EmptySlot;

struct Table {
    std::vector<Detail::Slot> Slots{EmptySlot};
    std::vector<std::uint32_t> Free;
};

Table& TheTable() {
    static Table table;
    return table;
}

CopyScope* appliedScope = nullptr;

Detail::Handle Allocate() {
    Table& table = TheTable();
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<std::uint32_t>(table.Slots.size()));
        table.Slots.emplace_back();
        // Growth may move the vector's storage, so the pointer that `Resolve` reads is refreshed.
        Detail::Slots = table.Slots.data();
    }
    const std::uint32_t index = table.Free.back();
    table.Free.pop_back();
    return {index, table.Slots[index].Generation};
}

void Release(Detail::Handle handle) {
    Table& table = TheTable();
    // Releasing {5, 2} leaves slot 5 at generation 3, so old handles to it resolve to null even
    // after reuse.
    table.Slots[handle.Index] = {nullptr, handle.Generation + 1};
    table.Free.push_back(handle.Index);
}

} // namespace

const Detail::Slot* Detail::Slots = &EmptySlot;
constinit thread_local bool Detail::Copying = false;

Detail::Handle Detail::RemapToCopy(Handle handle) {
    return CopyScope::Remap(handle);
}

void Detail::ThrowEmptyRef() {
    throw std::logic_error("an empty Ref was used");
}

Entity::Entity() : _handle(Allocate()) {
    TheTable().Slots[_handle.Index].Target = this;
}

Entity::Entity(const Entity& original) : _handle(CopyScope::TakeReserved(original._handle)) {
    if (_handle.Index == 0) {
        _handle = Allocate();
    }
    TheTable().Slots[_handle.Index].Target = this;
}

Entity::~Entity() {
    Retire();
}

// A second call does nothing, as the first raised the generation; the destructor relies on this
// after an early retirement.
void Entity::Retire() {
    if (IsAlive()) {
        Release(_handle);
    }
}

CopyScope::~CopyScope() {
    appliedScope = nullptr;
    Detail::Copying = false;
    for (const auto& [index, entry] : _entries) {
        if (entry.Reserved) {
            Release(entry.Copy);
        }
    }
}

void CopyScope::Pair(const Entity& original, const Entity& copy) {
    _entries[original._handle.Index] = {original._handle, copy._handle, false};
}

// Gives the copy its handle before it exists, so that a `Ref` copied earlier can already point to
// it.
void CopyScope::Reserve(const Entity& original) {
    _entries[original._handle.Index] = {original._handle, Allocate(), true};
}

void CopyScope::Apply() {
    appliedScope = this;
    Detail::Copying = true;
}

CopyScope::Entry* CopyScope::Find(Detail::Handle original) {
    const auto found = _entries.find(original.Index);
    return found != _entries.end() && found->second.Original == original ? &found->second : nullptr;
}

Detail::Handle CopyScope::Remap(Detail::Handle handle) {
    const Entry* entry = appliedScope->Find(handle);
    return entry != nullptr ? entry->Copy : handle;
}

Detail::Handle CopyScope::TakeReserved(Detail::Handle original) {
    Entry* entry = appliedScope != nullptr ? appliedScope->Find(original) : nullptr;
    // Clearing the flag lets one copy claim the handle; a further copy of the same original gets
    // index 0 and allocates its own.
    return entry != nullptr && std::exchange(entry->Reserved, false) ? entry->Copy : Detail::Handle();
}

} // namespace Engine
