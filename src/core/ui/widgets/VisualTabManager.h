#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// One dot of a row that tells which page is shown. One dot in the whole game is lit at a time.
class TabImage : public Engine::Component {
public:
    void Activate();
    void Deactivate() { Show(false); }

private:
    friend class VisualTabManager;

    void Show(bool lit);

    static inline Engine::Ref<TabImage> _currentActive;

    Engine::Ref<Engine::Object> _ActiveObj;
    Engine::Ref<Engine::Object> _InactiveObj;
};

/// A row of page dots.
class VisualTabManager : public Engine::Component {
public:
    static VisualTabManager& Build(Engine::Object& parent, std::string name);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// Dots that were made earlier stay where they are.
    void InitTabs(int count);
    /// Does nothing when there is no such dot.
    void SetActive(int index);

private:
    Engine::Template<TabImage> _TabPrefab;
    Engine::Ref<Engine::Object> _Container;
    std::vector<Engine::Ref<TabImage>> _tabs;
};

} // namespace Quorvex
