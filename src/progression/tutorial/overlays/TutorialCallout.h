#pragma once

#include "engine/ui/RectTransform.h"

namespace Quorvex {

class TutorialHighlight;

/// The speech bubble of a hint. It stands beside a frame, points at it, keeps within its own parent, and shows only
/// while the frame does.
class TutorialCallout : public Engine::Component {
public:
    /// `side` is `Top`, `Bottom`, `Left` or `Right` of the frame; `key` is the localization key of what it says.
    static TutorialCallout& Build(TutorialHighlight& frame, Engine::Anchor side, std::string_view key);

    TutorialHighlight& Frame() const { return *_frame; }
    /// A row, to which a button may be added. The pointer passes through it.
    Engine::RectTransform& Bubble() const { return *_bubble; }
    /// Holds the bubble, and whatever else shows with it.
    Engine::Object& Shown() const { return *_shown; }

private:
    void OnLateFrame() override;

    Engine::Ref<TutorialHighlight> _frame;
    Engine::Ref<Engine::Object> _shown;
    Engine::Ref<Engine::RectTransform> _bubble;
    Engine::Ref<Engine::RectTransform> _arrow;
    /// From the frame to the bubble, along one axis.
    Vector2 _direction;
};

} // namespace Quorvex
