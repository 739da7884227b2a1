#pragma once

#include "building/ship/picker/ComponentSheet.h"
#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// The popup that tells all about one component: its picture, category, description and statistics.
class ComponentInfo : public SceneSingleton<ComponentInfo>, public ComponentSheet {
public:
    /// Makes it, hidden, under a canvas. It shows above the reward popups.
    static ComponentInfo& Build(Engine::Object& canvas);

    void Open(const ShipComponentData& data);
    void Close() { Hide(); }
    void Button_Close() { Close(); }

private:
    const ShipComponentData* _data = nullptr;
};

} // namespace Quorvex
