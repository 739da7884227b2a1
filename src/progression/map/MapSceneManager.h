#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// The star map, from which the missions, the arena and the friend challenges are entered. It turns a short tap on a
/// `MapStarSystem` into that system's click.
class MapSceneManager : public Engine::Component {
public:
    static void BuildScene();

    void Button_OpenMissionScreen();
    void Button_OpenArenaScreen();
    void Button_OpenChallengeScreen();

private:
    void OnStart() override;
    void OnFrame() override;
    Engine::Routine Coroutine_Tap();
};

} // namespace Quorvex
