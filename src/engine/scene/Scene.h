#pragma once

#include "engine/scene/Object.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A named, ordered list of root objects, which it owns.
class Scene {
public:
    /// The objects of a dormant scene are never active.
    explicit Scene(std::string name, bool dormant = false) : _name(std::move(name)), _dormant(dormant) {}
    Scene(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// Valid until the roots change.
    std::span<Object* const> Roots() const { return _roots; }
    Object& AddRoot(std::string name);
    /// Destroys every object at once.
    void Clear();

private:
    friend class Object;

    std::string _name;
    ObjectList _roots;
    bool _dormant;
};

} // namespace Engine
