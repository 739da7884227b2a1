/*
 * Builds a column and a header for each research category, then keeps the headers and the level
 * marker in step with the tree as it scrolls. The start creates the columns first, since choosing
 * the marked row means searching the scene for tree objects. That choice is stored in
 * `_levelObject`, which `FollowTree` reads on scrolling and in the late part of a frame. A
 * subclass can take the level from another player by overriding `LevelLine`.
 */
#include "progression/research/ResearchTreeManager.h"

#include "core/loading/LoadingScreen.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/ScrollRect.h"
#include "progression/research/ResearchCategory.h"
#include "progression/research/ResearchTreeObject.h"

namespace Quorvex {

void ResearchTreeManager::OnStart() {
    constexpr int FrameRate = 60;
    Engine::Time::SetTargetFrameRate(FrameRate);
    for (const ResearchCateroryData& data : GameDataManager::Instance->ResearchCaterories) {
        ResearchCategory& category = _ResearchCategoryPrefab.Instantiate(_Contents.Get());
        // The header is created with its column but moves to the strip, which follows the tree
        // sideways and not up or down.
        category.CategoryObj->GetObject().SetParent(_CategoryObjHolder.Get(), Engine::Keep::Local);
        category.SetData(data);
        _researchCategories.emplace_back(category);
    }
    LevelLine();
    // The view may move later in a frame than this does.
    _ResearchScrollRect->OnScrolled.Add(this, &ResearchTreeManager::FollowTree);
    LoadingScreen::Instance->Close();
}

void ResearchTreeManager::LevelLine() {
    MarkLevel(PersistentData::Instance->AllPlayerData->PlayerDataPublic->Level);
}

// With rows 1 to 3 in the scene, level 2 gives the first object of row 2, and level 5 falls back
// to the first of row 3. Lines have level 0, so they don't win while a real row exists.
void ResearchTreeManager::MarkLevel(int level) {
    const auto found = PersonalUtility::FindComponentsInScene<ResearchTreeObject>();
    _researchTreeObjects.assign(found.begin(), found.end());
    auto object = std::ranges::find(found, level, &ResearchTreeObject::Level);
    if (object == found.end()) {
        object = std::ranges::max_element(found, {}, &ResearchTreeObject::Level);
    }
    // Null if the scene has no tree objects; the marker then stays where it is.
    _levelObject = object == found.end() ? nullptr : *object;
}

// Stops at the first match, and does nothing for an id that has no column.
void ResearchTreeManager::RefreshCategory(int categoryID) {
    for (const Engine::Ref<ResearchCategory>& category : _researchCategories) {
        if (category->ResearchCateroryData->ID == categoryID) {
            category->RefreshCategory();
            return;
        }
    }
}

void ResearchTreeManager::FollowTree() {
    _CategoryScrollRect->SetHorizontalNormalizedPosition(_ResearchScrollRect->HorizontalNormalizedPosition());
    if (_levelObject) {
        // Only the height is taken over; the marker keeps its own x and z.
        Vector3 position = _LevelLine->Position();
        position.y = _levelObject->GetTransform().Position().y;
        _LevelLine->SetPosition(position);
    }
}

} // namespace Quorvex
