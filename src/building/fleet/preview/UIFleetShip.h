#pragma once

#include "engine/animation/Curve.h"
#include "ships/Ship.h"

namespace Engine {
class Text;
}

namespace Quorvex {

class TextFieldAncor;

/// A ship of a fleet preview: it bobs in its place under its name, with its engines off, and takes no part in anything.
class UIFleetShip : public Ship {
public:
    static UIFleetShip& Build(Engine::Object& object, Engine::Color side);

    void AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData, std::shared_ptr<PlayerDataPublic> playerPublicData,
                        Callback OnInitializationFinish) override;
    bool IsUIShip() const override { return true; }

private:
    void OnCreate() override {}
    void OnStart() override {}
    void OnModelSpawned();
    void AddNameLabel();
    Engine::Routine Coroutine_Float();

    Engine::Ref<TextFieldAncor> _Ancor;
    /// Gives the text, which hangs under the tag. The label's root holds a line and that tag.
    Engine::Template<Engine::Text> _ShipNameTextPrefab;
    /// Passes through `_Curve` a second.
    float _AnimSpeed = 0.22f;
    Engine::Curve _Curve{{0.0f, 0.0f}, {0.02f, 0.0f}, {0.5f, 1.0f}, {0.98f, 0.0f}, {1.0f, 0.0f}};
    Engine::Color _side;
};

} // namespace Quorvex
