/*
 * Turns a click into a scene load through SceneLoader. The research and map buttons first ask
 * GameLinks whether a tutorial task is complete and otherwise ignore the click; the others load
 * unconditionally.
 */
#include "core/navigation/SceneButtons.h"

#include "core/GameLinks.h"
#include "core/loading/SceneLoader.h"

namespace Quorvex {

void Button_LoadFleetScene::OnClick() {
    SceneLoader::LoadScene(SceneNames::Fleet);
}

void Button_LoadFleetEditScene::OnClick() {
    SceneLoader::LoadScene(SceneNames::FleetEdit);
}

void Button_LoadShipEditScene::OnClick() {
    SceneLoader::LoadScene(SceneNames::ShipEdit);
}

void Button_LoadShipShopScene::OnClick() {
    SceneLoader::LoadScene(SceneNames::ShipShop);
}

void Button_LoadShopScene::OnClick() {
    SceneLoader::LoadScene(SceneNames::Shop);
}

void Button_LoadResearchScene::OnClick() {
    if (GameLinks::Get().IsTutorialTaskComplete("LevelUp_lvl2")) {
        // Raised only when the click goes through. The name must match the tab object, which
        // NavigationBar builds as "Research" + "Tab".
        GameLinks::Get().DeactivateHighlight.Raise("ResearchTab");
        SceneLoader::LoadScene(SceneNames::Research);
    }
}

void Button_LoadMapScene::OnClick() {
    if (GameLinks::Get().IsTutorialTaskComplete("LevelUp_lvl3")) {
        SceneLoader::LoadScene(SceneNames::Map);
    }
}

} // namespace Quorvex
