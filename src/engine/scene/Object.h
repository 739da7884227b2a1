#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class CopyScope;
class Scene;

/// The children of an object or the roots of a scene, which it owns.
using ObjectList = std::vector<Object*, BlockAllocator<Object*>>;

/// Whether an object that changes its parent stays where it is in the world or keeps its local values.
enum class Keep { World, Local };

/// A node of a scene's tree: a name, a transform, ordered children and components. The scene owns it; hold it by `Ref`.
class Object final : public Entity {
public:
    /// A new root in the scene that is being built, else in the active scene.
    static Object& Create(std::string name);
    /// A new last child, on this object's layer.
    Object& AddChild(std::string name);
    /// A new object under `parent`, or a new root when that is null.
    static Object& Create(std::string name, Object* parent);
    /// A new root outside every scene, which lasts for the run and is never active. Configure it, then `Copy` it.
    static Object& CreateDormant(std::string name);

    /// Copies this object with its components and descendants, keeping its local transform and active flag. A `Ref`
    /// into the original tree becomes one into the copy. Routines are not copied; the copy's hooks start afresh.
    Object& Copy(Object* parent = nullptr) const;

    Object(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);
    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *Root()._scene; }

    /// Its own flag, whatever its ancestors' are.
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all of its ancestors are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Object* Parent() const { return _parent; }
    Object& Root() const;
    /// Valid until the children change. Objects waiting for the end of the frame to be destroyed are still listed.
    std::span<Object* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// The first descendant with this name, depth first; null if there is none.
    Object* FindDescendant(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;
    /// Makes it the last child of `parent`, or with null a root of its scene.
    void SetParent(Object* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Makes it a root of the persistent area, where it survives scene loads.
    void MakePersistent();

    /// Outside a `BuildScope`, on an active object, `OnCreate` and `OnEnable` have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), CloneFunction<T>());
        return added;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found != nullptr ? *found : Add<T>();
    }

    /// Its first component of this class, base class or interface; null if there is none.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The nearest on itself or an ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
    }

    /// The first on itself or a descendant, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; found == nullptr && i < _children.size(); ++i) {
            found = _children[i]->GetInChildren<T>();
        }
        return found;
    }

    /// All on itself and its descendants, depth first, inactive objects included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    std::span<Component* const> Components() const { return _components; }

    /// Destroys it and its descendants at the end of this frame. Until then it works as before.
    void Destroy();
    /// The same after `seconds` of game time.
    void DestroyAfter(float seconds);
    /// Runs the hooks and empties every `Ref` at once. The memory lasts to the end of the frame, so a component may
    /// do this to its own object.
    void DestroyNow();
    /// `Destroy` on each child.
    void DestroyChildren();
    /// `Destroy` has been called on it or an ancestor.
    bool IsDoomed() const { return _doomed || (_parent != nullptr && _parent->IsDoomed()); }

private:
    friend class Component;
    friend class Scene;
    using Clone = Component* (*)(const Component&);

    Object(std::string name, Object* parent, Scene* scene);

    template <class T>
    static Clone CloneFunction() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
        } else {
            return nullptr;
        }
    }

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        for (const Object* child : _children) {
            child->Collect(all);
        }
    }

    void Attach(std::unique_ptr<Component> component, Clone clone);
    ObjectList& Siblings() const;
    void Link(Object* parent, Scene* scene);
    void Move(Object* parent, Scene* scene, Keep keep);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void NotifyMoved();
    void NotifyChildrenChanged();
    Object& CopyTree(Object* parent, CopyScope& scope, std::vector<std::pair<const Object*, Object*>>& pairs) const;
    void MarkDying();
    void RetireTree();

    // First, as moves walk from one object's transform to another's.
    mutable Transform _transform{*this};
    std::string _name;
    std::string _tag;
    Object* _parent = nullptr;
    /// Kept up to date on roots only.
    Scene* _scene = nullptr;
    /// Both lists own what they point to.
    ObjectList _children;
    std::vector<Component*, BlockAllocator<Component*>> _components;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _dying = false;
};

/// Holds back the hooks of everything that is added or activated while it lives, so that a tree can be wired up
/// before any of it runs. Scopes nest; the hooks run when the outermost ends. Scenes, templates and copies have one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
};

} // namespace Engine
