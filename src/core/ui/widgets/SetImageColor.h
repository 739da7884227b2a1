#pragma once

#include "engine/ui/Graphic.h"

namespace Quorvex {

/// Lets an animation fade the graphic on its object.
class SetImageColor : public Engine::Component {
public:
    /// Only once it has started.
    void SetAlpha(float alpha) { _img->Color.A = alpha; }

private:
    void OnStart() override { _img = GetObject().Get<Engine::Graphic>(); }

    Engine::Ref<Engine::Graphic> _img;
};

} // namespace Quorvex
