#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Ref.h"

namespace Quorvex {

/// Fetches assets, and one frame after each scene load releases those that the new scene has not asked for again.
/// An asset that somebody still holds stays usable after its release.
///
///     AssetReferenceExtention::GetAsset<Engine::Sprite>(hull.Icon, [this](auto icon) { _Icon->SetSprite(icon); },
///     this);
class AssetReferenceExtention {
public:
    /// A loaded asset is handed over within this call. Otherwise it comes with a later frame, unless `caller` has been
    /// destroyed by then; a null `caller` never is. An empty reference or a failed load runs `onFailed` instead.
    template <class T>
    static void GetAsset(const Engine::AssetReference<T>& assetRef,
                         std::type_identity_t<Engine::Assets::Callback<T>> onCompleted,
                         Engine::Ref<const Engine::Entity> caller, std::function<void()> onFailed = nullptr) {
        SetUnloadEvent();
        if (!assetRef) {
            Run(onFailed);
            return;
        }
        AddLoadRequested(assetRef.Key());
        if (std::shared_ptr<T> asset = Engine::Assets::Get().Find(assetRef)) {
            Run(onCompleted, std::move(asset));
            return;
        }
        Engine::Assets::Get().Load(assetRef, [key = assetRef.Key(), onCompleted = std::move(onCompleted), caller,
                                              onFailed = std::move(onFailed)](std::shared_ptr<T> asset) {
            if (!asset) {
                LogFailure(key);
                Run(onFailed);
                return;
            }
            AddLoaded(key);
            if (caller || !caller.WasSet()) {
                Run(onCompleted, std::move(asset));
            }
        });
    }

private:
    template <class Callback, class... Args>
    static void Run(const Callback& callback, Args&&... args) {
        if (callback) {
            callback(std::forward<Args>(args)...);
        }
    }

    static void SetUnloadEvent();
    static void AddLoadRequested(Engine::AssetKey key);
    static void AddLoaded(Engine::AssetKey key);
    static void UnloadAllLoaded();
    static void LogFailure(const Engine::AssetKey& key);
};

} // namespace Quorvex
