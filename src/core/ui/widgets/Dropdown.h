#pragma once

#include "core/ui/ThemedButton.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

class DropdownItem;

/// A button that shows the chosen item and fades in a menu of the others. A tap elsewhere closes the menu.
class Dropdown : public Engine::Component {
public:
    enum class Opens { Down, Up };

    /// 360 x 72 until it is placed, with no items.
    static Dropdown& Build(Engine::Object& parent, std::string name, Opens opens = Opens::Down);
    /// `key` is the localization key of its name; `value` is for the owning screen.
    DropdownItem& AddItem(std::string_view key, std::string value = {});

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// Shows the item as chosen and closes the menu. It does not raise the item's `OnSelect`.
    void SetActiveItem(DropdownItem& item);
    DropdownItem* CurrentItem() const { return _currentItem.Get(); }
    void CloseMenu();

    std::vector<Engine::Ref<DropdownItem>> DropdownItems;

private:
    void OnDisable() override;
    void OpenMenu();
    bool IsPointerOverIt() const;
    Engine::Routine Coroutine_Fade(float from, float to);
    Engine::Routine Coroutine_Show();
    Engine::Routine Coroutine_Hide();

    Engine::Ref<Engine::Text> _ActiveItemText;
    Engine::Ref<Engine::CanvasGroup> _Menu;
    Engine::Ref<Engine::Object> _Container;
    /// Whole fades a second.
    float _AnimSpeed = 8.0f;
    Engine::Ref<DropdownItem> _currentItem;
};

/// One line of a `Dropdown`'s menu.
class DropdownItem : public Engine::Component {
public:
    std::string Value;
    Engine::Ref<Engine::Text> Name;
    /// The localization key that `Name` shows.
    std::string NameKey;
    /// The player has tapped it.
    Engine::Event<> OnSelect;

private:
    friend class Dropdown;

    void OnStart() override;
    void Select();

    Engine::Ref<Engine::Object> _BottomBar;
    Engine::Ref<Dropdown> _dropdown;
};

} // namespace Quorvex
