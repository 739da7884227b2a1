#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace Engine {

/// A component that is on its kind's list while it is live, so that a system finds them all without a search.
/// A derived class that overrides `OnEnable` or `OnDisable` calls these too.
template <class Kind>
class Listed : public Component {
public:
    /// In no particular order; valid until one is enabled or disabled.
    static std::span<Kind* const> All() { return *_all; }

protected:
    void OnEnable() override {
        _place = _all->size();
        _all->push_back(static_cast<Kind*>(this));
    }

    void OnDisable() override {
        Kind* last = _all->back();
        static_cast<Listed*>(last)->_place = _place;
        (*_all)[_place] = last;
        _all->pop_back();
    }

private:
    static inline PerRun<std::vector<Kind*>> _all;
    std::size_t _place = 0;
};

} // namespace Engine
