#pragma once

#include "engine/ui/RectTransform.h"

namespace Quorvex {

class TutorialHighlight;

/// The speech bubble of a hint. It stands beside a frame, points at it, keeps within its own parent, and shows only
/// while the frame does. It keeps clear of the frame and of the screen's main button, and covers as little else as
/// it can: it starts on the side that it was given, and moves along that side or to another when that covers less.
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
    /// Chooses the side and the offset along it, from what the screen shows now.
    void Settle(const Engine::Rect& frame);
    void PointTo(Vector2 direction);

    Engine::Ref<TutorialHighlight> _frame;
    Engine::Ref<Engine::Object> _shown;
    Engine::Ref<Engine::RectTransform> _bubble;
    Engine::Ref<Engine::RectTransform> _arrow;
    /// From the frame to the bubble, along one axis, as it was asked for and as it stands.
    Vector2 _askedDirection;
    Vector2 _direction;
    /// Along the side, from the middle of the frame.
    Vector2 _slide{};
    Engine::Rect _settledFrame{};
    double _settledAt = -1.0;
    bool _yielding = false;
};

} // namespace Quorvex
