/*
 * Tracks which assets were requested and which were loaded, to decide what a scene change
 * releases. A scene load empties the requests, the new scene has a frame to fill them again, and
 * the pass that follows releases the loaded keys missing from them.
 */
#include "core/loading/AssetReferenceExtention.h"

#include "base/Log.h"
#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {

namespace {

struct Tracking {
    /// Since the last scene load.
    std::set<Engine::AssetKey> LoadRequested;
    /// Since the last release pass.
    std::set<Engine::AssetKey> LoadedAssetRefs;
    bool InitializedUnload = false;
};

Engine::PerRun<Tracking> tracking;

void ReleaseUnrequested() {
    // With A and B loaded and only B requested again, only A is released.
    for (const Engine::AssetKey& key : std::exchange(tracking->LoadedAssetRefs, {})) {
        if (!tracking->LoadRequested.contains(key)) {
            Engine::Assets::Get().Release(key);
        }
    }
}

} // namespace

void AssetReferenceExtention::SetUnloadEvent() {
    if (!std::exchange(tracking->InitializedUnload, true)) {
        Engine::Scenes::Get().OnLoaded.AddUnowned([](Engine::Scene&, Engine::LoadMode) { UnloadAllLoaded(); });
    }
}

void AssetReferenceExtention::AddLoadRequested(Engine::AssetKey key) {
    tracking->LoadRequested.insert(std::move(key));
}

void AssetReferenceExtention::AddLoaded(Engine::AssetKey key) {
    tracking->LoadedAssetRefs.insert(std::move(key));
}

void AssetReferenceExtention::UnloadAllLoaded() {
    // Has to happen before the delay: cleared later, it would drop the requests that the new scene
    // makes in the meantime.
    tracking->LoadRequested.clear();
    // With no instance to carry the delay there is no pass, and the loaded keys wait for a later
    // scene load.
    if (PersistentData::Instance) {
        PersonalUtility::DelayByFrames(ReleaseUnrequested, 1, *PersistentData::Instance);
    }
}

void AssetReferenceExtention::LogFailure(const Engine::AssetKey& key) {
    Base::Log::Error("AssetReference failed to load. [{}]", key.Id);
}

} // namespace Quorvex
