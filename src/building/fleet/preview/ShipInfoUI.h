#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quorvex {

struct ShipData;

/// A label of two lines, a smaller one over a larger.
class ShipInfoUI : public Engine::Component {
public:
    /// Its lines grow with its height, which is at least 72.
    static ShipInfoUI& Build(Engine::Object& parent, std::string name, Vector2 size);

    /// The size class over the name.
    void SetData(const ShipData& shipData);
    /// The texts are shown as they are written.
    void SetData(std::string_view smallerText, std::string_view biggerText);
    void Close() { GetObject().SetActive(false); }

private:
    Engine::Ref<Engine::Text> _SizeNameText;
    Engine::Ref<Engine::Text> _NameText;
};

} // namespace Quorvex
