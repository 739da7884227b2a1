#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Quorvex {

class ResearchCategory;
class ResearchObjectUI;
class ResearchTreeObject;

/// The research screen: a column for each category under a strip of headers, and a marker on the row of the player's
/// level.
class ResearchTreeManager : public SceneSingleton<ResearchTreeManager> {
public:
    /// Fills the scene `SceneNames::Research`.
    static void BuildScene();

    /// Chooses the row that the marker follows.
    virtual void LevelLine();
    void RefreshCategory(int categoryID);

    Engine::Transform& GetLevelLine() const { return *_LevelLine; }

protected:
    /// Builds the tree's views and the popup between a top bar and a bottom bar; gives the canvas.
    Engine::RectTransform& BuildLayout(Engine::Template<ResearchObjectUI> researchObject);
    void OnStart() override;
    /// The marker follows the first object of this level, or else the first of the highest.
    void MarkLevel(int level);

    Engine::Ref<Engine::Transform> _LevelLine;

private:
    void OnLateFrame() override { FollowTree(); }
    void FollowTree();

    Engine::Template<ResearchCategory> _ResearchCategoryPrefab;
    Engine::Ref<Engine::Object> _Contents;
    Engine::Ref<Engine::Object> _CategoryObjHolder;
    Engine::Ref<Engine::ScrollRect> _CategoryScrollRect;
    Engine::Ref<Engine::ScrollRect> _ResearchScrollRect;
    std::vector<Engine::Ref<ResearchCategory>> _researchCategories;
    std::vector<Engine::Ref<ResearchTreeObject>> _researchTreeObjects;
    Engine::Ref<ResearchTreeObject> _levelObject;
};

} // namespace Quorvex
