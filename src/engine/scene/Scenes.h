#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

#include <deque>
#include <map>

namespace Engine {

enum class LoadMode { Single, Additive };

/// A requested scene load. It happens at the start of a later frame, once it may activate.
struct SceneLoad {
    std::string Name;
    LoadMode Mode = LoadMode::Single;
    /// While false the load waits, and so do those requested after it.
    bool MayActivate = true;
    bool IsDone = false;
    /// Raised after `Scenes::OnLoaded`.
    Event<> OnDone;
};

/// The scenes of this run: those that can be loaded, those that are, and the persistent area.
class Scenes {
public:
    /// Fills the scene; `Object::Create` makes its roots.
    using Builder = std::function<void()>;

    static Scenes& Get();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const { return _builders.contains(name); }
    std::vector<std::string> RegisteredNames() const;

    /// An unknown name is logged as an error and changes nothing.
    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single, bool mayActivate = true);
    /// Loads within this call. For the first scene and for tests; never from a hook or a routine.
    void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    bool IsLoading() const { return !_requests.empty(); }

    /// The scene last loaded in single mode; before that, an empty one without a name.
    Scene& Active() const { return *_loaded.front(); }
    /// The active scene, then the added ones in the order of their loading. The persistent area is not among them.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _loaded; }
    Scene* Find(std::string_view name) const;
    Scene& Persistent() { return _persistent; }
    /// The first active object with this tag, in the loaded scenes and then the persistent area. Not for every frame.
    Object* FindWithTag(std::string_view tag);

    /// After the new scene's `OnCreate` and `OnEnable` hooks and before its `OnStart` hooks.
    Event<Scene&, LoadMode> OnLoaded;

    Scenes();

private:
    friend class Object;
    friend class World;

    Scene& SceneForNewRoots() const { return _building != nullptr ? *_building : Active(); }
    void RunRequests();
    void UnloadAll();
    void Shutdown();

    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene _persistent{"Persistent"};
    Scene _dormant{"Dormant", true};
    Scene* _building = nullptr;
    std::deque<std::shared_ptr<SceneLoad>> _requests;
};

} // namespace Engine
