#pragma once

#include "base/JsonFields.h"
#include "engine/math/ColorJson.h"

namespace Engine {
class Object;
}

namespace Quorvex {

enum class FittingForm { None, Core, Plate, Vents, Mast, Hatch, Coil };
ENUM_NAMES(FittingForm, None, Core, Plate, Vents, Mast, Hatch, Coil)

/// The small piece of machinery by which a component without moving parts shows on the hull.
struct Fitting {
    void AddTo(Engine::Object& object) const;

    FittingForm Form = FittingForm::None;
    Engine::Color Light;

    JSON_FIELDS(Form, Light)
};

} // namespace Quorvex
