#pragma once

namespace Engine {
class Image;
class Object;
class RectTransform;
} // namespace Engine

namespace Quorvex {

/// The strip of four tabs along the bottom of the main screens. Each loads its scene; the active scene's is lit.
struct NavigationBar {
    struct Tab {
        /// Named "ShopTab", "FleetTab", "ResearchTab" or "MapTab".
        Engine::Object& Object;
        Engine::Image& Icon;
        /// The dot for something new; it starts hidden.
        Engine::Object& Badge;
    };

    /// `Theme::NavigationBarHeight` tall. The parts are for hanging badges and the tutorial's locks on.
    static NavigationBar Build(Engine::Object& canvas);

    Engine::RectTransform& Bar;
    Tab Shop;
    Tab Fleet;
    Tab Research;
    Tab Map;
};

} // namespace Quorvex
