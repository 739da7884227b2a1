#pragma once

namespace Quorvex {

/// For a component that is no singleton but wants the same call after every scene load, active or not.
/// It comes after the singletons have been bound.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void Initialize() = 0;
};

} // namespace Quorvex
