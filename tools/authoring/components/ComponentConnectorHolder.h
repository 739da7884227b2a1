#pragma once

#include "data/records/ShipComponentData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace Quorvex::Authoring {

/// Stands for one component in a diagram, and bears its name.
class ComponentConnectorHolder : public Engine::Component {
public:
    void ChangeColor(Engine::Color c) { renderer->Values.Tint = c; }

    const ShipComponentData* Data = nullptr;
    Engine::Ref<Engine::Text> ComponentName;
    Engine::Ref<Engine::MeshRenderer> renderer;

private:
    void OnFrame() override {
        if (Data != nullptr) {
            ComponentName->SetText(Data->Name);
            GetObject().SetName(Data->Name);
        }
    }
};

} // namespace Quorvex::Authoring
