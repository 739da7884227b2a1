#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace Engine {

namespace Detail {
void AtEndOfRun(std::function<void()> cleanUp);
[[noreturn]] void ThrowMissingService(const std::type_info& type);
} // namespace Detail

/// A static variable that lasts for one run: it is made at its first use and destroyed with the `World`, so that the
/// next world in this process starts clean. Declare it at namespace scope or as a static member. Main thread only.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (_value == nullptr) [[unlikely]] {
            _value = new T();
            Detail::AtEndOfRun([this] { delete std::exchange(_value, nullptr); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    T* _value = nullptr;
};

namespace Detail {
template <class T>
inline T* ServiceSlot = nullptr;
} // namespace Detail

/// What was handed to `World::Provide<T>`, or null.
template <class T>
T* FindService() {
    return Detail::ServiceSlot<T>;
}

/// What was handed to `World::Provide<T>`: the clock, the preferences, an outside service. Throws if nothing was.
template <class T>
T& Service() {
    if (Detail::ServiceSlot<T> == nullptr) {
        Detail::ThrowMissingService(typeid(T));
    }
    return *Detail::ServiceSlot<T>;
}

} // namespace Engine
