#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// A recipe for an object tree whose main component is a `T` (or, as `Template<Object>`, for any tree). Its function
/// fills a fresh object; no hook runs until it has returned.
///
///     Template<Door> door("Door", [](Object& object) -> Door& { return object.Add<Door>(); });
template <class T>
class Template {
public:
    using Builder = std::function<T&(Object&)>;

    Template() = default;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Template(const Template<Derived>& other) : _name(other._name), _builder(other._builder) {}

    explicit operator bool() const { return static_cast<bool>(_builder); }
    const std::string& Name() const { return _name; }

    /// With no parent it becomes a root of the active scene.
    T& Instantiate(Object* parent = nullptr) const {
        const BuildScope scope;
        return _builder(Object::Create(_name, parent));
    }

    /// Places it in world space before any hook runs.
    T& Instantiate(Vector3 position, Quaternion rotation, Object* parent = nullptr) const {
        const BuildScope scope;
        Object& object = Object::Create(_name, parent);
        T& made = _builder(object);
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return made;
    }

    /// No hook runs until somebody activates it.
    T& InstantiateInactive(Object* parent = nullptr) const {
        const BuildScope scope;
        Object& object = Object::Create(_name, parent);
        object.SetActive(false);
        return _builder(object);
    }

private:
    template <class>
    friend class Template;

    std::string _name;
    Builder _builder;
};

/// Copies a component's whole object (see `Object::Copy`) and gives that component's copy.
template <std::derived_from<Component> T>
T& CopyOf(const T& original, Object* parent = nullptr) {
    return *original.GetObject().Copy(parent).template Get<T>();
}

} // namespace Engine
