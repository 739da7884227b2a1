#pragma once

#include "engine/scene/Ref.h"

#include <unordered_map>

namespace Engine {

/// The table from originals to copies that `Object::Copy` fills. While it is applied, every `Ref` that is copied
/// and points to an original points to that original's copy.
class CopyScope {
public:
    CopyScope() = default;
    CopyScope(const CopyScope&) = delete;
    ~CopyScope();

    void Pair(const Entity& original, const Entity& copy);
    /// Sets a handle aside for the copy of `original` that is yet to be constructed.
    void Reserve(const Entity& original);
    void Apply();

    static Detail::Handle Remap(Detail::Handle handle);
    /// The handle that was reserved for the copy of `original`, if it is still free.
    static Detail::Handle TakeReserved(Detail::Handle original);

private:
    struct Entry {
        Detail::Handle Original;
        Detail::Handle Copy;
        bool Reserved = false;
    };

    Entry* Find(Detail::Handle original);

    std::unordered_map<std::uint32_t, Entry> _entries;
};

} // namespace Engine
