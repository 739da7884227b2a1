#pragma once

#include <string_view>

namespace Engine {
class RectTransform;
}

namespace Quorvex {

class ShipInfoUI;
class ThemedButton;

/// What every screen outside a battle shares: the top bar with the energy, coin and crystal counters, and the popups
/// and fly effects that belong with them. Call one of these from a scene's builder; it makes canvases of its own.
/// The bar covers the top `Theme::TopBarHeight` units.
struct PlayerHud {
    /// For a main screen: with the player's avatar, name and level, the settings, and counters that lead to the shop.
    static PlayerHud Build();
    /// For a screen that is entered from another: with a back button and a title instead.
    static PlayerHud BuildWithBack(std::string_view titleKey);

    /// The bar's left row, for more of the screen's own.
    Engine::RectTransform& Left;
    /// The canvas of the bar and the popups.
    Engine::RectTransform& Canvas;
    /// Null without a back button; wire its `OnClick`.
    ThemedButton* Back = nullptr;
    /// Null with a back button.
    ShipInfoUI* Name = nullptr;
};

/// The four tabs of the main screens along the bottom, with the research badge and the tutorial's locks.
void BuildMainNavigation();

} // namespace Quorvex
