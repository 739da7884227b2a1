#pragma once

#include "engine/math/RectGrid.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace Quorvex {

class Ship;

/// The canvas of the preview ships' name labels. It moves each tag to the nearest place round its ship that covers no
/// hull and no other tag, and draws a line to one that had to stand off.
class NameTagLayout : public Engine::Component {
public:
    /// The tags stay this far from the screen's edges.
    static NameTagLayout& Build(Engine::Insets margins);

    /// The upright rectangle on the screen that a hull takes up.
    static Engine::Rect HullOnScreen(const Ship& ship);

    /// `line` is stretched from the tag to the hull. Both are forgotten with the ship.
    void Add(const Ship& ship, Engine::RectTransform& tag, Engine::RectTransform& line);

private:
    struct Entry {
        Engine::Ref<const Quorvex::Ship> Ship;
        Engine::Ref<Engine::RectTransform> Tag;
        Engine::Ref<Engine::RectTransform> Line;
        // In pixels.
        Engine::Rect Hull;
        Engine::Rect Place;
        /// From the hull's middle to where the tag is shown on its way to `Place`.
        std::optional<Vector2> Offset;
        int Spot = -1;
    };

    /// Where the hulls and the tags are, for the frame being laid out.
    struct Neighbours {
        Engine::RectGrid Hulls;
        Engine::RectGrid Tags;
    };

    void OnLateFrame() override;
    /// What the interface shows over the ships, on the screen.
    void FindInterface();
    /// The share of a place that the interface covers.
    float UnderInterface(const Engine::Rect& place) const;
    void ChoosePlace(Entry& entry, const Engine::Rect& area, Neighbours& near) const;
    float CoveredShare(const Entry& entry, const Engine::Rect& place, const Engine::Rect& area, Neighbours& near) const;
    void Show(Entry& entry) const;

    std::vector<Entry> _entries;
    std::vector<Engine::Rect> _interface;
    double _interfaceSeenAt = -1.0;
};

} // namespace Quorvex
