#pragma once

#include "engine/ui/draw/Brush.h"
#include "engine/ui/system/GraphicList.h"

namespace Engine {

/// Turns canvases into triangles. It needs no GL.
class UiMeshBuilder {
public:
    /// What `camera` sees, or with none the overlay. The result is valid until the next call.
    const UiMesh& Build(const Camera* camera);

private:
    /// The pixels of one root canvas.
    struct Space {
        Matrix4 WorldToPixels;
        Matrix4 PixelsToWorld;
        float PixelsPerUnit = 1.0f;
        /// Nothing in world space.
        std::optional<Rect> Screen;
    };

    /// Nothing when the canvas is too small to be seen.
    static std::optional<Space> SpaceOf(const Canvas& root, const Camera* camera);
    void PaintAll(const Camera* camera);
    void Paint(const GraphicList::Entry& entry, const Space& space);
    void ClipToMasks(int innermost, const Space& space);
    void ClipToFill(const Graphic& graphic);

    GraphicList _graphics;
    Atlas _atlas;
    UiMesh _mesh;
    Brush _brush{_atlas, _mesh};
    std::vector<Vector2> _outline;
};

} // namespace Engine
