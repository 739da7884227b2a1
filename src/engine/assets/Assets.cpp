/*
 * Makes assets on request and shares them by key. A load queues its callback in the entry and
 * books one job, which makes the asset and answers the whole queue. An entry refers to its asset
 * both strongly and weakly, so one that was released but is still in use is found again instead of
 * being made twice.
 */
#include "engine/assets/Assets.h"

#include "engine/routines/Jobs.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<Assets> catalogue;

} // namespace

Assets& Assets::Get() {
    return *catalogue;
}

bool Assets::IsLoading(const AssetKey& key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && !entry->second.Waiting.empty();
}

void Assets::Release(const AssetKey& key) {
    if (const auto entry = _entries.find(key); entry != _entries.end()) {
        entry->second.Held.reset();
    }
}

void Assets::ReleaseUnused() {
    for (auto& [key, entry] : _entries) {
        // A count of 1 means that the entry is the last holder.
        if (entry.Held.use_count() == 1) {
            entry.Held.reset();
        }
    }
}

void Assets::LoadAny(const AssetKey& key, AnyCallback onDone) {
    // Must come before the push: a filled queue is what marks a load as booked.
    if (!IsLoading(key)) {
        PendingWork().Finish([this, key] { Complete(key); });
    }
    _entries[key].Waiting.push_back(std::move(onDone));
}

void Assets::Complete(const AssetKey& key) {
    const Any asset = LoadAnyNow(key);
    // Takes the queue out first, so a callback that loads the same key again books a new job.
    for (const AnyCallback& onDone : std::exchange(_entries[key].Waiting, {})) {
        RunGuarded([&] { onDone(asset); });
    }
}

Assets::Any Assets::LoadAnyNow(const AssetKey& key) {
    Entry& entry = _entries[key];
    entry.Held = entry.Shared.lock();
    // A failed attempt leaves both pointers empty, so the next load asks the loaders again.
    if (!entry.Held && !key.Id.empty()) {
        entry.Held = Make(key);
        entry.Shared = entry.Held;
    }
    return entry.Held;
}

Assets::Any Assets::FindAny(const AssetKey& key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? entry->second.Held : nullptr;
}

Assets::Any Assets::Make(const AssetKey& key) {
    const std::vector<AnyLoader>& loaders = _loaders[key.Type];
    Any asset;
    for (std::size_t i = loaders.size(); i > 0 && !asset; --i) {
        // A copy, since a loader may add further loaders.
        RunGuarded([&asset, &key, loader = loaders[i - 1]] { asset = loader(key.Id); });
    }
    return asset;
}

} // namespace Engine
