#pragma once

#include "engine/assets/AssetReference.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

/// The run's asset catalogue: it knows how to make each asset, and keeps what it has made until that is released.
/// Assets are shared, so releasing one never pulls it from under a user. Main thread only.
///
///     Assets::Get().AddLoader<Mesh>([](const std::string& id) { return BuildHull(id); });
///     Assets::Get().Load<Mesh>("Frigate", Guarded(this, [this](std::shared_ptr<Mesh> mesh) { Show(mesh); }));
class Assets {
public:
    /// Makes the asset with this id. Null means "not one of mine"; an exception is logged and counts the same.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& id)>;
    /// Gets the asset, or null when it could not be made.
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    static Assets& Get();

    /// Adds a source of assets of one type. Sources are asked from the latest to the earliest.
    template <class T>
    void AddLoader(std::type_identity_t<Loader<T>> loader) {
        _loaders[typeid(T)].emplace_back(std::move(loader));
    }

    /// Adds the recipe for a single asset.
    template <class T>
    void Register(std::string id, std::type_identity_t<std::function<std::shared_ptr<T>()>> recipe) {
        AddLoader<T>([id = std::move(id), recipe = std::move(recipe)](const std::string& wanted) {
            return wanted == id ? recipe() : nullptr;
        });
    }

    /// Adds an asset that is made already, such as a `Template`.
    template <class T>
    void Add(std::string id, T asset) {
        Register<T>(std::move(id), [shared = std::make_shared<T>(std::move(asset))] { return shared; });
    }

    /// Calls back once, at the start of a later frame, even if the asset is loaded. Requests for an asset that is on
    /// its way share that load and are answered in order.
    template <class T>
    void Load(const AssetReference<T>& reference, std::type_identity_t<Callback<T>> onDone) {
        LoadAny(reference.Key(), [onDone = std::move(onDone)](const Any& asset) {
            if (onDone) {
                onDone(Cast<T>(asset));
            }
        });
    }

    /// Loads within this call; null when the asset cannot be made.
    template <class T>
    std::shared_ptr<T> LoadNow(const AssetReference<T>& reference) {
        return Cast<T>(LoadAnyNow(reference.Key()));
    }

    /// The asset if it is loaded and not released, else null.
    template <class T>
    std::shared_ptr<T> Find(const AssetReference<T>& reference) const {
        return Cast<T>(FindAny(reference.Key()));
    }

    bool IsLoading(const AssetKey& key) const;
    /// Lets go of the asset. It lives on while others hold it, and a new load then gives the same one.
    /// Releasing what is not loaded does nothing.
    void Release(const AssetKey& key);
    /// Releases every asset that nothing else holds.
    void ReleaseUnused();

private:
    using Any = std::shared_ptr<const void>;
    using AnyLoader = std::function<Any(const std::string&)>;
    using AnyCallback = std::function<void(const Any&)>;

    struct Entry {
        Any Held;
        std::weak_ptr<const void> Shared;
        std::vector<AnyCallback> Waiting;
    };

    template <class T>
    static std::shared_ptr<T> Cast(const Any& asset) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(asset));
    }

    void LoadAny(const AssetKey& key, AnyCallback onDone);
    void Complete(const AssetKey& key);
    Any LoadAnyNow(const AssetKey& key);
    Any FindAny(const AssetKey& key) const;
    Any Make(const AssetKey& key);

    std::map<std::type_index, std::vector<AnyLoader>> _loaders;
    std::map<AssetKey, Entry> _entries;
};

} // namespace Engine
