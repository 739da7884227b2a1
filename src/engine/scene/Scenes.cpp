/*
 * Keeps the scene builders, the loaded scenes and a queue of load requests. `Load` only queues;
 * `RunRequests` later takes the front request and hands it to `LoadNow`, which runs the builder on
 * a new scene and then raises `OnLoaded`. The front of `_loaded` is the active scene, so the list
 * must not be empty when `Active` is called.
 */
#include "engine/scene/Scenes.h"

#include "base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<Scenes> scenes;

Object* FindTagged(std::span<Object* const> objects, std::string_view tag) {
    for (Object* object : objects) {
        if (!object->IsActive()) {
            // Skips the whole subtree, since nothing under an inactive object is active.
            continue;
        }
        if (Object* found = object->Tag() == tag ? object : FindTagged(object->Children(), tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scenes::Scenes() {
    _loaded.push_back(std::make_unique<Scene>(""));
}

Scenes& Scenes::Get() {
    return *scenes;
}

void Scenes::Register(std::string name, Builder builder) {
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

std::vector<std::string> Scenes::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _builders) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode, bool mayActivate) {
    auto load = std::make_shared<SceneLoad>();
    load->Name = std::move(name);
    load->Mode = mode;
    load->MayActivate = mayActivate;
    // The queue and the caller share the request, so the caller can still set `MayActivate` later.
    return _requests.emplace_back(std::move(load));
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) {
        Base::Log::Error("There is no scene named \"{}\"", name);
        return;
    }
    if (mode == LoadMode::Single) {
        UnloadAll();
        _loaded.clear();
    }

    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(name));
    {
        // Unless an outer scope is open, the held-back hooks run at the closing brace, after
        // `_building` is reset, so roots they create go to the active scene.
        const BuildScope scope;
        _building = &scene;
        RunGuarded(builder->second);
        _building = nullptr;
    }
    RunGuarded([&] { OnLoaded.Raise(scene, mode); });
}

Scene* Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_loaded, [&](const auto& scene) { return scene->Name() == name; });
    return found != _loaded.end() ? found->get() : nullptr;
}

Object* Scenes::FindWithTag(std::string_view tag) {
    for (const auto& scene : _loaded) {
        if (Object* found = FindTagged(scene->Roots(), tag)) {
            return found;
        }
    }
    return FindTagged(_persistent.Roots(), tag);
}

void Scenes::RunRequests() {
    // One load a frame, so that every scene gets to start.
    if (!_requests.empty() && _requests.front()->MayActivate) {
        // The request leaves the queue before loading, so `IsLoading` no longer counts it while
        // its hooks run.
        const std::shared_ptr<SceneLoad> load = std::move(_requests.front());
        _requests.pop_front();
        LoadNow(load->Name, load->Mode);
        load->IsDone = true;
        RunGuarded([&] { load->OnDone.Raise(); });
    }
}

void Scenes::UnloadAll() {
    // The active scene goes last, since whatever the others' hooks create lands in it.
    for (auto scene = _loaded.rbegin(); scene != _loaded.rend(); ++scene) {
        (*scene)->Clear();
    }
    Lifecycle::Get().RunDestruction();
    // Removes what hooks added to the active scene during the clearing and `RunDestruction`.
    Active().Clear();
}

void Scenes::Shutdown() {
    UnloadAll();
    _persistent.Clear();
    _dormant.Clear();
    // Hooks of persistent objects may have created roots in the active scene, so it is emptied
    // again.
    UnloadAll();
}

} // namespace Engine
