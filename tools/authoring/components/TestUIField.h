#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "ships/Field.h"

namespace Quorvex::Authoring {

/// The parts of a slot overlay without its behaviour, for trying out a look.
class TestUIField : public Engine::Component {
public:
    /// Gives `object` the look of a weapon slot.
    static TestUIField& Build(Engine::Object& object, float side);

    Engine::Ref<Field> OwnerField;
    Engine::Ref<Engine::RectTransform> RTransform;
    bool debug = false;
    float offsetValue = 0;

private:
    Engine::Ref<Engine::Shape> _OutlineImg;
    Engine::Ref<Engine::Image> _Icon;
    [[maybe_unused]] const ShipComponentData* _assignedComponent = nullptr;
};

} // namespace Quorvex::Authoring
