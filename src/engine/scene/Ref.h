#pragma once

#include "engine/routines/BlockPool.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Entity;

namespace Detail {

struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* Target = nullptr;
    std::uint32_t Generation = 0;
};

/// The process's handle table. Slot 0 stays empty.
extern const Slot* Slots;
/// Set while `Object::Copy` runs.
extern constinit thread_local bool Copying;

inline Entity* Resolve(Handle handle) {
    const Slot& slot = Slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Target : nullptr;
}

Handle RemapToCopy(Handle handle);
[[noreturn]] void ThrowEmptyRef();

} // namespace Detail

/// Anything that a `Ref` can point to: objects, transforms and components, and any plain class that derives from it.
/// Entities are made, read and destroyed on the main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once it has been destroyed. The memory of scene things lasts until the end of that frame.
    bool IsAlive() const { return Detail::Resolve(_handle) != nullptr; }

    // Objects and components come and go in every frame of a battle, so their memory is pooled. A virtual destructor
    // hands the size of the whole object back.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

protected:
    /// Makes every `Ref` to this read as empty.
    void Retire();

private:
    template <class>
    friend class Ref;
    friend class CopyScope;

    Detail::Handle _handle;
};

/// A weak handle that reads as empty once its target is gone. `T` is an entity, or an interface that one implements.
/// Going through an empty one with `->` or `*` throws; the frame loop logs that as an error and plays on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(HandleOf(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _handle(other._handle) {}

    /// Inside `Object::Copy`, a handle into the original tree becomes one into the copy.
    Ref(const Ref& other) noexcept : _handle(Detail::Copying ? Detail::RemapToCopy(other._handle) : other._handle) {}
    Ref& operator=(const Ref& other) noexcept {
        _handle = Detail::Copying ? Detail::RemapToCopy(other._handle) : other._handle;
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(Detail::Resolve(_handle));
        } else {
            return dynamic_cast<T*>(Detail::Resolve(_handle));
        }
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            Detail::ThrowEmptyRef();
        }
        return *target;
    }

    /// The target as another class or interface; null if it is none, or gone.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Detail::Resolve(_handle));
    }

    explicit operator bool() const { return Detail::Resolve(_handle) != nullptr; }
    /// True if it was given a target, even one that has gone since.
    bool WasSet() const { return _handle.Index != 0; }

    /// Compares identity: handles to two different targets differ even when both have gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other._handle;
    }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return !*this; }

    std::size_t Hash() const { return _handle.Index; }

private:
    template <class>
    friend class Ref;

    static Detail::Handle HandleOf(T* target) {
        const Entity* entity = nullptr;
        if constexpr (std::is_base_of_v<Entity, T>) {
            entity = target;
        } else {
            entity = dynamic_cast<const Entity*>(target);
        }
        return entity != nullptr ? entity->_handle : Detail::Handle();
    }

    Detail::Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

/// Wraps a callback that is kept past this frame, so that it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(Ref<const Entity> owner, Callback callback) {
    return [owner, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
        requires std::invocable<Callback&, Args...>
    {
        if (owner) {
            callback(std::forward<Args>(args)...);
        }
    };
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Hash(); }
};
