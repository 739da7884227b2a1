/*
 * Lays out a research category as a tree, one row per level, starting from its first component.
 * The loop carries two things from row to row: the components still waiting for their level, and
 * the objects that the next row may link to. Each new object is tied to the previous row and gets
 * a line drawn between the two. The objects are refreshed once the tree is complete, so their Init
 * can rely on the links.
 */
#include "progression/research/ResearchCategory.h"

#include "base/Log.h"
#include "building/ship/SlotLook.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "progression/research/ResearchObjectUI.h"
#include "progression/research/ResearchObjectUIEmpty.h"
#include "progression/research/UILine.h"

namespace Quorvex {
namespace {

/// A component that is reached below its own level would wait for its row for ever.
constexpr int LastRow = 1001;

} // namespace

void ResearchCategory::SetData(const Quorvex::ResearchCateroryData& data) {
    // Keeps a pointer and not a copy, so the data must outlive this category.
    ResearchCateroryData = &data;
    Kit::SetKey(*_NameText, data.Name);
    SlotLook::LoadIcon(*_Icon, data.Icon);
    ConfigureCategory();
}

void ResearchCategory::RefreshCategory() {
    for (const Engine::Ref<ResearchObjectUI>& object : ResearchObjectUIs) {
        object->Init();
    }
}

void ResearchCategory::ConfigureCategory() {
    ResearchObjectUIs.clear();
    Engine::Object& column = _ResearchVerticalPrefab.Instantiate(&GetObject());
    Components waiting{GameDataManager::Instance->FindComponent(ResearchCateroryData->FirstObjectID)};
    Row row;
    for (int level = 1; !waiting.empty(); ++level) {
        row = BuildRow(column, level, waiting, row);
        // For example, a level 2 component unlocked by one of level 3 first waits in row 4 and is
        // never due, so without this limit the loop would not end.
        if (level == LastRow) {
            Base::Log::Error("{} is the problem {}", ResearchCateroryData->Name,
                             row.empty() ? "" : row.back()->GetObject().Name());
            break;
        }
    }
    RefreshCategory();
}

ResearchCategory::Row ResearchCategory::BuildRow(Engine::Object& column, int level, Components& waiting,
                                                 const Row& previous) {
    // A lone object goes straight into the column; two or more share a horizontal box.
    Engine::Object& parent = waiting.size() == 1 ? column : _ResearchHorizontalPrefab.Instantiate(&column);
    Components next;
    Row row;
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        const ShipComponentData& component = *waiting[index];
        const bool due = component.Level == level;
        // A component whose level is still to come holds its slot with a locked placeholder: at
        // level 2, a waiting level 4 component gets one here and another at level 3.
        ResearchTreeObject& object = due ? AddResearchObject(parent, component) : AddPlaceholder(parent);
        object.Level = level;
        if (due) {
            // Two components of this row may unlock the same one, which should get a single slot
            // in the next.
            std::ranges::copy_if(component.Unlocks, std::back_inserter(next),
                                 [&next](auto* unlocked) { return std::ranges::count(next, unlocked) == 0; });
        }
        // A component that unlocks nothing ends its branch, so it is left out of the row that
        // later objects link to.
        if (!due || !component.Unlocks.empty()) {
            row.push_back(&object);
        }
        LinkToRow(previous, object, index, waiting.size());
    }
    // Done after the loop, which still needs the full list for its indexes and for the row size
    // given to LinkToRow.
    std::erase_if(waiting, [level](const ShipComponentData* component) { return component->Level == level; });
    waiting.insert(waiting.end(), next.begin(), next.end());
    return row;
}

ResearchTreeObject& ResearchCategory::AddResearchObject(Engine::Object& parent, const ShipComponentData& component) {
    ResearchObjectUI& object = _ResearchObjUIPrefab.Instantiate(&parent);
    object.SetData(component, *ResearchCateroryData);
    // Placeholders are not added here, so a refresh leaves them locked.
    ResearchObjectUIs.emplace_back(object);
    return object;
}

ResearchTreeObject& ResearchCategory::AddPlaceholder(Engine::Object& parent) {
    ResearchObjectUIEmpty& placeholder = _ResearchObjEmptyPrefab.Instantiate(&parent);
    placeholder.Lock();
    return placeholder;
}

void ResearchCategory::LinkToRow(const Row& previous, ResearchTreeObject& object, std::size_t index,
                                 std::size_t rowSize) {
    // A single object joins each one in the previous row, rows of equal size are paired by index,
    // and a single predecessor fans out to the whole row. Other sizes, such as 2 to 3, get no
    // links. For the first row the previous one is empty, so nothing is linked.
    if (rowSize == 1) {
        for (ResearchTreeObject* start : previous) {
            Link(*start, object);
        }
    } else if (previous.size() == rowSize) {
        Link(*previous[index], object);
    } else if (previous.size() == 1) {
        Link(*previous.front(), object);
    }
}

void ResearchCategory::Link(ResearchTreeObject& start, ResearchTreeObject& end) {
    start.NextObject.emplace_back(end);
    end.PreviousObject.emplace_back(start);
    ConnectUILine(start, end);
}

void ResearchCategory::ConnectUILine(ResearchTreeObject& start, ResearchTreeObject& end) {
    UILine& line = _UILinePrefab.Instantiate(_UILinesContainer.Get());
    line.StateLocked();
    // The line follows the object that Link has just added, so both lists alternate between an
    // object and its line.
    start.NextObject.emplace_back(line);
    end.PreviousObject.emplace_back(line);
    // Captures by reference, so the line and both objects must still exist when it runs one frame
    // later.
    const auto join = [&line, &start, &end] {
        line.SetWorldPoints(start.GetTransform().Position(), end.GetTransform().Position());
    };
    // By then the layout has placed the two.
    PersonalUtility::DelayByFrames(join, 1, *this);
}

} // namespace Quorvex
