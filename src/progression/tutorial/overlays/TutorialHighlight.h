#pragma once

#include "engine/ui/Graphic.h"

namespace Quorvex {

class InverseMaskObject;

/// A frame that follows a control and, with a mask among its children, darkens and blocks the rest of the screen.
/// While the control is missing, hidden or scaled to nothing, the frame neither shows nor blocks.
class TutorialHighlight : public Engine::Component {
public:
    /// `padding` is added to the control's size.
    TutorialHighlight(Engine::RectTransform* target, Vector2 padding) : HighlightedObj(target), _Padding(padding) {}

    /// Fits the frame to `HighlightedObj`, and follows that from now on. The mask comes a frame later.
    void Configure();
    /// It stands over its control.
    bool IsShowing() const { return _initialized && HasTarget(); }

    Engine::Ref<Engine::RectTransform> HighlightedObj;

private:
    void OnStart() override;
    void OnFrame() override;
    bool HasTarget() const;
    void FitToTarget();

    Engine::Ref<Engine::RectTransform> _rt;
    Vector2 _Padding;
    Engine::Ref<InverseMaskObject> _mask;
    /// Optional.
    Engine::Ref<Engine::Graphic> image;
    bool _initialized = false;
    /// It stood over its control in the last frame.
    bool _wasShowing = false;
};

} // namespace Quorvex
