#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class ResearchObjectUI;
class ResearchObjectUIEmpty;
class ResearchTreeObject;
class UILine;
struct ResearchCateroryData;
struct ShipComponentData;

/// One column of the research tree: a row for each level, from the category's first component along `Unlocks`.
/// Lines join the objects of neighbouring rows by their positions, whatever unlocks what.
class ResearchCategory : public Engine::Component {
public:
    /// A column of this kind of research object.
    static Engine::Template<ResearchCategory> Prefab(Engine::Template<ResearchObjectUI> researchObject);

    /// Fills the header and builds the whole column. The data is the catalogue's own.
    void SetData(const Quorvex::ResearchCateroryData& data);
    void RefreshCategory();
    void ConnectUILine(ResearchTreeObject& start, ResearchTreeObject& end);

    /// The header, which the screen moves into a strip of its own.
    Engine::Ref<Engine::Transform> CategoryObj;
    const Quorvex::ResearchCateroryData* ResearchCateroryData = nullptr;
    /// In the order of their making.
    std::vector<Engine::Ref<ResearchObjectUI>> ResearchObjectUIs;

private:
    using Components = std::vector<const ShipComponentData*>;
    /// The objects of a row from which lines lead on.
    using Row = std::vector<ResearchTreeObject*>;

    void ConfigureCategory();
    /// Places the waiting components of this level, and puts what they unlock among the waiting.
    Row BuildRow(Engine::Object& column, int level, Components& waiting, const Row& previous);
    ResearchTreeObject& AddResearchObject(Engine::Object& parent, const ShipComponentData& component);
    ResearchTreeObject& AddPlaceholder(Engine::Object& parent);
    void LinkToRow(const Row& previous, ResearchTreeObject& object, std::size_t index, std::size_t rowSize);
    void Link(ResearchTreeObject& start, ResearchTreeObject& end);

    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Template<ResearchObjectUI> _ResearchObjUIPrefab;
    Engine::Template<ResearchObjectUIEmpty> _ResearchObjEmptyPrefab;
    Engine::Template<Engine::Object> _ResearchVerticalPrefab;
    Engine::Template<Engine::Object> _ResearchHorizontalPrefab;
    Engine::Template<UILine> _UILinePrefab;
    Engine::Ref<Engine::Object> _UILinesContainer;
};

} // namespace Quorvex
