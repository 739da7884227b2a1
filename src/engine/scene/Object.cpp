/*
 * Builds, copies, moves, activates and destroys the tree of objects. An object owns its children
 * and components through raw pointers and is linked into one sibling list, its parent's or its
 * scene's roots. `_active` is derived from `_activeSelf`, `_dying` and the parent or scene; after
 * a change to these, `RefreshActive` works it out again and hands the affected components to
 * `Lifecycle`. Hooks run in the midst of these operations and may change the tree, so the order of
 * steps matters.
 */
#include "engine/scene/Object.h"

#include "base/Log.h"
#include "engine/scene/CopyScope.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scratch.h"

#include <limits>

namespace Engine {

Object::Object(std::string name, Object* parent, Scene* scene) : _name(std::move(name)) {
    Link(parent, scene);
    _active = parent != nullptr ? parent->_active : !scene->_dormant;
    if (parent != nullptr) {
        _layer = parent->_layer;
        // What a hook adds under a dying object is dying from the start: its components get no
        // hooks, and it is freed with the parent.
        _dying = parent->_dying;
        parent->NotifyChildrenChanged();
    }
}

Object::~Object() {
    for (const Object* child : _children) {
        delete child;
    }
    for (const Component* component : _components) {
        delete component;
    }
}

Object& Scene::AddRoot(std::string name) {
    return *new Object(std::move(name), nullptr, this);
}

void Scene::Clear() {
    while (!_roots.empty()) {
        _roots.front()->DestroyNow();
    }
}

Object& Object::Create(std::string name) {
    return Scenes::Get().SceneForNewRoots().AddRoot(std::move(name));
}

Object& Object::Create(std::string name, Object* parent) {
    return parent != nullptr ? parent->AddChild(std::move(name)) : Create(std::move(name));
}

Object& Object::CreateDormant(std::string name) {
    return Scenes::Get()._dormant.AddRoot(std::move(name));
}

Object& Object::AddChild(std::string name) {
    return *new Object(std::move(name), this, nullptr);
}

void Object::Attach(std::unique_ptr<Component> component, Clone clone) {
    Component& added = *_components.emplace_back(component.release());
    added._object = this;
    added._clone = clone;
    added._dying = _dying;
    Lifecycle::Get().Sync(added);
}

Object& Object::Copy(Object* parent) const {
    // Declared first and so destroyed last: the copies' hooks wait until all components are
    // attached and `scope` is gone.
    const BuildScope build;
    std::vector<std::pair<const Object*, Object*>> pairs;
    CopyScope scope;
    Object& root = CopyTree(parent, scope, pairs);

    // All objects exist and all component handles are reserved by now, so a `Ref` in the first
    // component can be aimed at a copy that is constructed last.
    scope.Apply();
    for (const auto& [original, copy] : pairs) {
        for (const Component* component : original->_components) {
            if (component->_clone != nullptr) {
                copy->Attach(std::unique_ptr<Component>(component->_clone(*component)), component->_clone);
            } else {
                Base::Log::Error("{} on {} cannot be copied", typeid(*component).name(), original->Path());
            }
        }
    }
    return root;
}

Object& Object::CopyTree(Object* parent, CopyScope& scope,
                         std::vector<std::pair<const Object*, Object*>>& pairs) const {
    Object& copy = Create(_name, parent);
    copy._tag = _tag;
    copy._layer = _layer;
    copy._transform._localPosition = _transform._localPosition;
    copy._transform._localRotation = _transform._localRotation;
    copy._transform.SetLocalScale(_transform._localScale);
    copy.SetActive(_activeSelf);

    pairs.emplace_back(this, &copy);
    scope.Pair(*this, copy);
    scope.Pair(_transform, copy._transform);
    for (const Component* component : _components) {
        scope.Reserve(*component);
    }
    // Copying A under itself adds the new copy to A's own children, so a snapshot is walked. With
    // B and the new copy in it, B is copied and the other skipped.
    for (const Object* child : std::vector(_children)) {
        // A copy that is made under its own original is not copied again.
        if (child != pairs.front().second) {
            child->CopyTree(&copy, scope, pairs);
        }
    }
    return copy;
}

std::string Object::Path() const {
    return _parent != nullptr ? _parent->Path() + '/' + _name : _name;
}

void Object::SetLayerOfTree(Layer layer) {
    _layer = layer;
    for (Object* child : _children) {
        child->SetLayerOfTree(layer);
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActive();
    }
}

void Object::RefreshActive() {
    // Every flag is set before any hook runs. The spare list spares pooled objects an allocation each time.
    thread_local std::vector<Component*> spare;
    // A hook may lead back here while the list is in use; that call finds `spare` empty and works
    // on a list of its own.
    std::vector<Component*> changed = std::exchange(spare, {});
    SpreadActive(changed);
    for (Component* component : changed) {
        Lifecycle::Get().Sync(*component);
    }
    changed.clear();
    spare = std::move(changed);
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_dying && (_parent != nullptr ? _parent->_active : !_scene->_dormant);
    // Children depend on this flag and their own, so if it stays the same, so does all below.
    // `SetActive(true)` under an inactive parent ends here and takes effect once the parent is
    // active.
    if (std::exchange(_active, active) == active) {
        return;
    }
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (Object* child : _children) {
        child->SpreadActive(changed);
    }
}

Object& Object::Root() const {
    return _parent != nullptr ? _parent->Root() : _transform.GetObject();
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : _children) {
        // Depth first: with children A and B, a match deep under A wins over B itself.
        if (Object* found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsUnder(ancestor));
}

ObjectList& Object::Siblings() const {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void Object::Link(Object* parent, Scene* scene) {
    _transform.LeaveParent();
    _parent = parent;
    _scene = scene;
    _transform._parent = parent != nullptr ? &parent->_transform : nullptr;
    _transform.Invalidate();
    // `Siblings` goes by `_parent` and `_scene`, so it gives the new list only once they are set.
    // The caller must have taken the object off its old list.
    Siblings().push_back(this);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent != nullptr && parent->IsUnder(*this)) {
        Base::Log::Error("{} cannot be put under its own descendant {}", Path(), parent->Name());
    } else if (parent != _parent) {
        Move(parent, parent != nullptr ? nullptr : &GetScene(), keep);
    }
}

void Object::MakePersistent() {
    if (Scene& persistent = Scenes::Get().Persistent(); _parent != nullptr || _scene != &persistent) {
        Move(nullptr, &persistent, Keep::World);
    }
}

void Object::Move(Object* parent, Scene* scene, Keep keep) {
    if (_dying || (parent != nullptr && parent->_dying)) {
        return;
    }
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.Scale();
    Object* formerParent = _parent;

    std::erase(Siblings(), this);
    Link(parent, scene);
    if (keep == Keep::World) {
        _transform.SetPositionAndRotation(position, rotation);
        const Vector3 inherited = parent != nullptr ? parent->_transform.Scale() : Vector3(1.0f);
        // A world scale of 2 under a parent scaled by 4 gives a local 0.5. Where the parent has a
        // zero there is nothing to divide by, so the local scale stays as it was.
        if (inherited.x != 0.0f && inherited.y != 0.0f && inherited.z != 0.0f) {
            _transform.SetLocalScale(scale / inherited);
        }
    }
    // Comes before the notices, which go to live components only, as the new parent or scene may
    // have switched some on or off.
    RefreshActive();
    if (formerParent != nullptr) {
        formerParent->NotifyChildrenChanged();
    }
    NotifyMoved();
}

int Object::SiblingIndex() const {
    const ObjectList& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (_dying) {
        return;
    }
    ObjectList& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index != SiblingIndex()) {
        std::erase(siblings, this);
        // The index is the final place: moving A to 2 in A, B, C leaves B, C and then gives B, C,
        // A.
        siblings.insert(siblings.begin() + index, this);
        NotifyMoved();
    }
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::NotifyMoved() {
    Scratch<Component*> components;
    Collect(*components);
    for (Component* component : *components) {
        if (component->_live) {
            Lifecycle::Call(*component, &Component::OnParentChanged);
        }
    }
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
}

void Object::NotifyChildrenChanged() {
    // By index, as a hook may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_live) {
            Lifecycle::Call(*_components[i], &Component::OnChildrenChanged);
        }
    }
}

void Object::Destroy() {
    // `DestroyAfter` does not set `_doomed`, so a plain `Destroy` can still overtake a timed one,
    // whose entry is dropped once its target is gone.
    if (!std::exchange(_doomed, true)) {
        DestroyAfter(0.0f);
    }
}

void Object::DestroyAfter(float seconds) {
    Lifecycle::Get().DestroyLater(*this, seconds);
}

void Object::DestroyChildren() {
    for (Object* child : _children) {
        child->Destroy();
    }
}

void Object::DestroyNow() {
    if (_dying) {
        return;
    }
    // The whole tree is disabled before any of it hears `OnDestroy`, and handles hold until all of it has.
    MarkDying();
    // The mark makes each object inactive whatever its `_activeSelf` says, and hooks that call
    // `DestroyNow` or `SetParent` on one of them change nothing.
    RefreshActive();
    Scratch<Component*> components;
    Collect(*components);
    for (Component* component : *components) {
        Lifecycle::Get().End(*component);
    }
    RetireTree();

    std::erase(Siblings(), this);
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
    // Only the top of the tree is unlinked and buried. Its destructor frees the rest, so burying
    // descendants as well would free them twice.
    Lifecycle::Get().Bury(this);
}

void Object::MarkDying() {
    _dying = _doomed = true;
    for (Object* child : _children) {
        child->MarkDying();
    }
}

void Object::RetireTree() {
    Retire();
    // The transform is an entity in its own right, so references to it have to end separately.
    _transform.Retire();
    for (Component* component : _components) {
        component->Retire();
    }
    for (Object* child : _children) {
        child->RetireTree();
    }
}

} // namespace Engine
