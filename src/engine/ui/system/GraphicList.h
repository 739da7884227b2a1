#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Whether the camera draws this root canvas.
bool IsDrawnBy(const Canvas& canvas, const Camera& camera);

/// The live graphics of some canvases, flattened into drawing order. Drawing, ray casts and the inspector all read
/// this one list, so they agree on what is on top. It is valid until the scene changes.
class GraphicList {
public:
    static constexpr int NoMask = -1;

    /// What is compared first comes first; greater is nearer the eye.
    struct Depth {
        bool Overlay = false;
        int CameraOrder = 0;
        int SortOrder = 0;
        float Nearness = 0.0f;
        std::size_t TreeOrder = 0;

        auto operator<=>(const Depth&) const = default;
    };

    struct Entry {
        const Engine::Graphic* Graphic = nullptr;
        const Canvas* Root = nullptr;
        GraphicList::Depth Depth;
        /// Of the groups above it.
        float Alpha = 1.0f;
        /// No group or canvas above it lets the pointer through.
        bool Blocks = true;
        /// The innermost, as an index into `Masks`.
        int Mask = NoMask;
    };

    struct MaskEntry {
        /// Clockwise, in the space of `Rect`.
        void Trace(float pixelsPerUnit, std::vector<Vector2>& points) const;

        const RectTransform* Rect = nullptr;
        bool Inverse = false;
        int Outer = NoMask;
    };

    /// Starts afresh with the root canvases that are `wanted`.
    void Collect(const std::function<bool(const Canvas&)>& wanted);

    std::span<const Entry> Entries() const { return _entries; }
    std::span<const MaskEntry> Masks() const { return _masks; }

    /// The topmost entry below `above` that catches the pointer at this point; null if there is none.
    const Entry* Hit(Vector2 screenPoint, const Entry* above = nullptr) const;

private:
    void Visit(const Object& object, Entry inherited);
    bool Catches(const Entry& entry, const Ray& ray) const;

    std::vector<Entry> _entries;
    std::vector<MaskEntry> _masks;
    mutable std::vector<Vector2> _outline;
};

} // namespace Engine
