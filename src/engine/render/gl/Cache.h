#pragma once

#include "engine/render/GpuIdentity.h"

#include <unordered_map>

namespace Engine::Gl {

/// The GPU's copies of things that live in memory, each kept for as long as its original.
template <class Copy>
class Cache {
public:
    /// The copy for `identity`, made from `arguments` when there is none yet.
    template <class... Arguments>
    Copy& Get(const GpuIdentity& identity, Arguments&&... arguments) {
        const auto& token = identity.Token();
        return _entries.try_emplace(token.get(), token, std::forward<Arguments>(arguments)...).first->second.Value;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Original.expired(); });
    }

private:
    struct Entry {
        template <class... Arguments>
        explicit Entry(const std::shared_ptr<const char>& token, Arguments&&... arguments)
            : Original(token), Value(std::forward<Arguments>(arguments)...) {}

        /// Also keeps the token's address from being given to another while it is a key here.
        std::weak_ptr<const char> Original;
        Copy Value;
    };

    std::unordered_map<const void*, Entry> _entries;
};

} // namespace Engine::Gl
