#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace Quorvex {

/// Inactive copies of one object, handed out in turn. There is no in-use mark: when the turn comes round, a copy is
/// handed out again whatever it is doing. The copies hang under a root of the active scene and go with that scene.
template <class T>
class ObjectPool {
public:
    /// A pool that is yet to be assigned.
    ObjectPool() = default;

    /// Copies the object of `prefab`, which is deactivated and stays so.
    ObjectPool(int count, T& prefab, std::string poolName)
        : _prefab(prefab), _poolParent(Engine::Object::Create(std::move(poolName))) {
        AddToPool(count);
    }

    /// Builds each copy from a template.
    ObjectPool(int count, Engine::Template<T> recipe, std::string poolName)
        : _recipe(std::move(recipe)), _poolParent(Engine::Object::Create(std::move(poolName))) {
        AddToPool(count);
    }

    /// The next copy, activated.
    T& Get() {
        T& copy = Peek(_poolIndex);
        _poolIndex = (_poolIndex + 1) % Count();
        copy.GetObject().SetActive(true);
        return copy;
    }

    T& Peek(int index) const { return *_pool.at(static_cast<std::size_t>(index)); }

    void AddToPool(int count) {
        for (int i = 0; i < count; ++i) {
            _pool.emplace_back(MakeCopy());
        }
    }

    int Count() const { return static_cast<int>(_pool.size()); }

private:
    T& MakeCopy() const {
        if (_recipe) {
            return _recipe.InstantiateInactive(&*_poolParent);
        }
        _prefab->GetObject().SetActive(false);
        return Engine::CopyOf(*_prefab, &*_poolParent);
    }

    std::vector<Engine::Ref<T>> _pool;
    int _poolIndex = 0;
    Engine::Ref<T> _prefab;
    Engine::Template<T> _recipe;
    Engine::Ref<Engine::Object> _poolParent;
};

} // namespace Quorvex
