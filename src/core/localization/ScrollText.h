#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ScrollRect;
class Text;
} // namespace Engine

namespace Quorvex {

/// A marquee: one line of text that moves to and fro in a box that is too narrow for it.
class ScrollText : public Engine::Component {
public:
    /// Makes a marquee of `object`, hidden until it is given a text.
    static ScrollText& Build(Engine::Object& object);

    /// Covers its parent, takes over the text and its look, and starts from the beginning.
    void SetData(const Engine::Text& textMesh);

    /// Canvas units a second.
    float ScrollSpeed = 60.0f;

private:
    void OnEnable() override { Restart(); }
    void Restart();
    float Step() const;
    Engine::Routine Coroutine_Scroll();

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Text> _text;
};

} // namespace Quorvex
