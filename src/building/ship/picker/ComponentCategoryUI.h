#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class Highlight;
struct ResearchCateroryData;

/// One category in the picker; a tap lists its components. Its object is named after the category.
class ComponentCategoryUI : public Engine::Component {
public:
    static ComponentCategoryUI& Build(Engine::Object& object);

    /// The category is the catalogue's own.
    void SetData(const ResearchCateroryData& category);

    const ResearchCateroryData* Data = nullptr;

private:
    void OnClick();

    Engine::Ref<Engine::Image> _IconImage;
    Engine::Ref<Engine::Image> _SlotIcon;
    Engine::Ref<Engine::Text> _CategoryName;
    Engine::Ref<Engine::Graphic> _Background;
    Engine::Ref<Highlight> _Highlight;
};

} // namespace Quorvex
