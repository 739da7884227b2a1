#include "building/fleet/preview/NameTagLayout.h"

#include "building/fleet/preview/FleetPickUI.h"
#include "core/ui/Kit.h"
#include "core/ui/Theme.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

using Engine::Rect;

/// From a hull's middle, in halves of the hull and the tag together; the best first.
constexpr std::array<Vector2, 12> Bearings{{{0, 1},
                                            {0, -1},
                                            {-0.35f, 1},
                                            {0.35f, 1},
                                            {-0.35f, -1},
                                            {0.35f, -1},
                                            {-1, 0},
                                            {1, 0},
                                            {-0.75f, 1},
                                            {0.75f, 1},
                                            {-0.75f, -1},
                                            {0.75f, -1}}};
/// The bearings are tried at this many distances, a tag's height apart.
constexpr int Rings = 5;
constexpr int SpotCount = Rings * static_cast<int>(Bearings.size());

// Costs, where moving on to the next spot costs 1.
constexpr float CoveringCost = 600.0f;
/// The ships bob, and a tag must not hop between two spots that are about as good.
constexpr float MovingCost = 20.0f;

constexpr float GlideSpeed = 12.0f;
/// How often the interface over the ships is looked at again.
constexpr double InterfaceSeconds = 0.25;
/// A tag that must lie this much under the interface is not shown at all.
constexpr float MostUnderInterface = 0.05f;
/// A hull's ends and edges are thin, so it is taken as a little smaller than its box.
constexpr Vector3 SolidShare(0.8f, 0.6f, 0.96f);

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0.0f : rect.Width() * rect.Height();
}

Rect PlaceAt(int spot, const Rect& hull, Vector2 tagSize) {
    const std::size_t ring = static_cast<std::size_t>(spot) / Bearings.size();
    const Vector2& bearing = Bearings[static_cast<std::size_t>(spot) % Bearings.size()];
    const Vector2 reach = (hull.Size() + tagSize) / 2.0f + tagSize.y * static_cast<float>(ring);
    return Rect::FromSize(hull.Center() + bearing * reach - tagSize / 2.0f, tagSize);
}

} // namespace

NameTagLayout& NameTagLayout::Build(Engine::Insets margins) {
    Engine::RectTransform& area = Kit::Box(Kit::Screen("ShipLabels", Theme::Order::Screen - 1), "Area");
    area.Stretch(margins).GetObject().SetTag(FleetPickUI::LabelCanvasTag);
    return area.Add<NameTagLayout>();
}

Rect NameTagLayout::HullOnScreen(const Ship& ship) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Vector3 half = ship.ShipData->ModelBounds * SolidShare / 2.0f;
    const Vector2 middle(camera.WorldToScreenPoint(ship.GetTransform().Position()));
    Rect hull{middle, middle};
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y}) {
            for (const float z : {-half.z, half.z}) {
                const Vector2 corner(camera.WorldToScreenPoint(ship.GetTransform().TransformPoint({x, y, z})));
                hull = {glm::min(hull.Min, corner), glm::max(hull.Max, corner)};
            }
        }
    }
    return hull;
}

void NameTagLayout::Add(const Ship& ship, Engine::RectTransform& tag, Engine::RectTransform& line) {
    _entries.push_back({.Ship = ship, .Tag = tag, .Line = line});
}

void NameTagLayout::OnLateFrame() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Ship || !entry.Tag; });
    if (!Engine::Camera::Main()) {
        return;
    }
    for (Entry& entry : _entries) {
        entry.Hull = HullOnScreen(*entry.Ship);
    }
    if (const double now = Engine::Time::RealNow(); now - _interfaceSeenAt >= InterfaceSeconds) {
        _interfaceSeenAt = now;
        FindInterface();
    }
    const Rect area = Engine::RectOf(*this).ScreenRect();
    // Cells of about a tag's size, so that a place crosses a few.
    Vector2 tagSizes{};
    int measured = 0;
    for (const Entry& entry : _entries) {
        if (entry.Tag->Width() > 0.0f) {
            tagSizes += entry.Tag->ScreenRect().Size();
            ++measured;
        }
    }
    const Vector2 cellSize = measured > 0 ? tagSizes / static_cast<float>(measured) : area.Size();
    Neighbours near{.Hulls = {area, cellSize, _entries.size()}, .Tags = {area, cellSize, _entries.size()}};
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        near.Hulls.Add(i, _entries[i].Hull);
        near.Tags.Add(i, _entries[i].Place);
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        // A new tag has no width until its text has been measured.
        if (entry.Tag->Width() > 0.0f) {
            const Rect was = entry.Place;
            ChoosePlace(entry, area, near);
            if (entry.Place != was) {
                near.Tags.Add(i, entry.Place);
            }
            Show(entry);
        }
    }
}

void NameTagLayout::FindInterface() {
    // What covers the whole screen, a popup's shade, hides the ships as well.
    const float screen = Area({Vector2(0.0f), Vector2(Engine::Screen::Size())});
    _interface.clear();
    for (const Engine::Object* root : GetObject().GetScene().Roots()) {
        for (const Engine::Graphic* graphic : root->GetAllInChildren<Engine::Graphic>()) {
            const auto* canvas = graphic->IsLive() && graphic->RaycastTarget
                                     ? graphic->GetObject().GetInParents<Engine::Canvas>()
                                     : nullptr;
            if (canvas == nullptr || canvas->Mode() != Engine::CanvasMode::Overlay ||
                graphic->GetObject().IsUnder(GetObject())) {
                continue;
            }
            const Rect place = graphic->GetRect().ScreenRect();
            if (Area(place) < 0.5f * screen) {
                _interface.push_back(place);
            } else if (canvas->SortOrder().value_or(0) >= Theme::Order::Menu) {
                // A popup is open, and the tags may stay where they were.
                _interface.clear();
                return;
            }
        }
    }
}

float NameTagLayout::UnderInterface(const Rect& place) const {
    float covered = 0.0f;
    for (const Rect& piece : _interface) {
        covered += Area(place.Intersection(piece));
    }
    return std::min(covered / Area(place), 1.0f);
}

void NameTagLayout::ChoosePlace(Entry& entry, const Rect& area, Neighbours& near) const {
    const Vector2 size = entry.Tag->ScreenRect().Size();
    int best = 0;
    float leastCost = std::numeric_limits<float>::max();
    for (int spot = 0; spot < SpotCount; ++spot) {
        const float covered = CoveredShare(entry, PlaceAt(spot, entry.Hull, size), area, near);
        const float cost = static_cast<float>(spot) + covered * CoveringCost + (spot == entry.Spot ? 0.0f : MovingCost);
        if (cost < leastCost) {
            best = spot;
            leastCost = cost;
        }
    }
    entry.Spot = best;
    entry.Place = PlaceAt(best, entry.Hull, size);
}

/// How much of a tag at `place` would lie over hulls or other tags, or outside the area. Where hulls or tags crowd
/// together, the place counts as covered wherever it meets them.
float NameTagLayout::CoveredShare(const Entry& entry, const Rect& place, const Rect& area, Neighbours& near) const {
    constexpr float TagOverTagWeight = 4.0f;
    float covered = Area(place) - Area(place.Intersection(area)) + UnderInterface(place) * Area(place);
    const auto other = [&](std::size_t number) -> const Entry* {
        const Entry& found = _entries[number];
        return &found == &entry ? nullptr : &found;
    };
    near.Hulls.Query(
        place,
        [&](std::size_t number) {
            if (const Entry* hull = other(number)) {
                covered += Area(place.Intersection(hull->Hull));
            }
        },
        [&](const Rect& crowded) { covered += Area(crowded); });
    near.Tags.Query(
        place,
        [&](std::size_t number) {
            if (const Entry* tag = other(number)) {
                covered += Area(place.Intersection(tag->Place)) * TagOverTagWeight;
            }
        },
        [&](const Rect& crowded) { covered += Area(crowded) * TagOverTagWeight; });
    return covered / Area(place);
}

void NameTagLayout::Show(Entry& entry) const {
    const Vector2 middle = entry.Hull.Center();
    const Vector2 wanted = entry.Place.Center() - middle;
    entry.Offset =
        glm::mix(entry.Offset.value_or(wanted), wanted, Engine::Clamp01(GlideSpeed * Engine::Time::RealDelta()));
    entry.Tag->SetScreenPosition(middle + *entry.Offset);
    // Rather than pass under a panel that has opened over its ship, a tag steps out of sight.
    auto* fade = entry.Tag->GetObject().Get<Engine::CanvasGroup>();
    if (fade == nullptr) {
        fade = &entry.Tag->GetObject().Add<Engine::CanvasGroup>();
    }
    fade->Alpha = UnderInterface(entry.Place) > MostUnderInterface ? 0.0f : 1.0f;

    // Straight over or under its hull, a tag needs no line.
    constexpr int PlainSpots = 6;
    entry.Line->GetObject().SetActive(entry.Spot >= PlainSpots);
    const Rect tag = entry.Tag->ScreenRect();
    const Vector2 start = glm::clamp(middle, tag.Min, tag.Max);
    const Vector2 end = glm::mix(middle, glm::clamp(start, entry.Hull.Min, entry.Hull.Max), 0.5f);
    const float pixelsToAUnit = tag.Height() / entry.Tag->Height();
    entry.Line->SetWidth(glm::distance(start, end) / pixelsToAUnit).SetScreenPosition((start + end) / 2.0f);
    entry.Line->GetTransform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(end.y - start.y, end.x - start.x))});
}

} // namespace Quorvex
