#pragma once

#include "engine/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Calls its handlers in the order they were added. Each names its owner and is dropped with it.
/// A handler added during a raise waits for the next one; one removed during a raise is not called.
///
/// `Object::Copy` keeps the member-function handlers whose owner is copied too, now aimed at the copy; any other
/// handler stays with the original.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) {
        for (const Handler& handler : other._handlers) {
            Handler copy = handler;
            if (handler.Method != MethodId() && copy.Owner != handler.Owner) {
                _handlers.push_back(std::move(copy));
            }
        }
    }
    Event& operator=(const Event&) = delete;

    /// `OnClick.Add(this, &Shop::Button_Buy)`. The member may take all of the arguments or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Push(owner, IdOf(method), [method](Entity* target, [[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                (static_cast<Owner*>(target)->*method)(args...);
            } else {
                (static_cast<Owner*>(target)->*method)();
            }
        });
    }

    /// `OnClick.Add(this, [this, id] { Buy(id); })`.
    void Add(Ref<Entity> owner, std::function<void(Args...)> handler) {
        if (owner) {
            Push(owner, {}, [handler = std::move(handler)](Entity*, Args... args) { handler(args...); });
        }
    }

    /// For a handler that holds nothing shorter-lived than this event.
    void AddUnowned(std::function<void(Args...)> handler) {
        Push({}, {}, [handler = std::move(handler)](Entity*, Args... args) { handler(args...); });
    }

    /// Removes all of the owner's handlers.
    void Remove(Ref<Entity> owner) {
        Drop([&](const Handler& handler) { return handler.Owner == owner; });
    }

    template <class Method>
    void Remove(Ref<Entity> owner, Method method) {
        Drop([&](const Handler& handler) { return handler.Owner == owner && handler.Method == IdOf(method); });
    }

    void Clear() {
        Drop([](const Handler&) { return true; });
    }

    void Raise(Args... args) {
        const Raising raising(_depth);
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) {
            if (_handlers[i].IsLive()) {
                const std::shared_ptr<Call> call = _handlers[i].Callback;
                (*call)(_handlers[i].Owner.Get(), args...);
            }
        }
    }

private:
    using Call = std::function<void(Entity*, Args...)>;
    using MethodId = std::array<std::uintptr_t, 2>;

    struct Handler {
        bool IsLive() const { return Callback && (Owner || !Owner.WasSet()); }

        Ref<Entity> Owner;
        MethodId Method{};
        std::shared_ptr<Call> Callback;
    };

    struct Raising {
        explicit Raising(int& depth) : Depth(++depth) {}
        ~Raising() { --Depth; }
        int& Depth;
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(Method));
        return id;
    }

    void Push(Ref<Entity> owner, MethodId method, Call call) {
        if (_depth == 0) {
            std::erase_if(_handlers, [](const Handler& handler) { return !handler.IsLive(); });
        }
        _handlers.push_back({owner, method, std::make_shared<Call>(std::move(call))});
    }

    template <class Predicate>
    void Drop(Predicate matches) {
        for (Handler& handler : _handlers) {
            if (matches(handler)) {
                handler.Callback.reset();
            }
        }
    }

    std::vector<Handler> _handlers;
    int _depth = 0;
};

} // namespace Engine
