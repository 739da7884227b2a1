#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// For an object that is moved in physics steps, which frames do not keep time with. Between steps its object stands
/// part of the way through the last one, so it is seen to move evenly, at most one step late; the steps themselves
/// find it where they left it. What moves it outside a step takes effect at once and in full.
class StepSmoothing : public Component {
public:
    /// Its last move within this step was a jump: it is shown where it now stands, not on its way there.
    void Cut();

    /// Smoothing is for the eye alone, so a process does it only while a renderer exists, which marks itself here.
    /// Without one, objects stand where the steps leave them.
    static void AddDrawer() { ++_drawers; }
    static void RemoveDrawer() { --_drawers; }

private:
    friend class World;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;

        bool operator==(const Pose&) const = default;
    };

    static void BeginStep();
    /// `share` is how much of the wait for the next step has passed.
    static void ShowAll(float share);

    void OnEnable() override;
    void OnDisable() override;
    void Show(float share);
    void Restore();
    Pose Present() const;
    void Place(const Pose& pose);

    // Local poses. `_from` is empty while the object is at rest, and `_shown` while it stands at its true place.
    std::optional<Pose> _from;
    std::optional<Pose> _shown;
    Pose _to;
    /// Its place among the live ones.
    std::size_t _liveIndex = 0;

    /// Of the process, not of a run: a window and its renderer outlast a restart.
    static inline int _drawers = 0;
    /// Whether the last step was smoothed.
    static inline bool _smoothing = false;
};

} // namespace Engine
