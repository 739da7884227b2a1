/*
 * Measures the frame rate of a running battle under one quality preset after another and stores
 * the one it keeps. OnStart spawns the fleets, a first routine waits for the ships and sets them
 * fighting, and a second measures a preset, then either starts itself for the next lower one or
 * calls Finish. The Benchmark entry of the loading checklist is in progress from OnStart until
 * Finish.
 */
#include "battle/modes/BenchmarkManager.h"

#include "core/audio/AudioContoller.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "core/quality/QualityManager.h"
#include "core/startup/InitializationController.h"
#include "core/startup/SplashSceneManager.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

constexpr float SecondsPerPreset = 5.0f;
// Frames a second.
constexpr int MeasuringTarget = 400;
constexpr double AcceptableRate = 28.0;
constexpr double SmoothRate = 58.0;
constexpr int SmoothTarget = 60;
constexpr int ModestTarget = 30;

// The two bars share the splash screen, so one is shown exactly when the other is hidden.
void ShowMeasuring(bool measuring) {
    SplashSceneManager::Instance->LoadingBar->SetActive(!measuring);
    SplashSceneManager::Instance->FindingOptimalSettingsObjectBar->SetActive(measuring);
}

const std::string& PresetName(int level) {
    return QualityManager::Instance->QualitySettingsList.at(static_cast<std::size_t>(level)).Name;
}

} // namespace

void BenchmarkManager::OnStart() {
    ShowMeasuring(true);
    InitializationController::Instance->SetStatus(LoadingCheckEnum::Benchmark, LoadingChecklistState::InProgress);
    AudioContoller::Instance->StopBackgroundMusic();
    LoadingScreen::Instance->Close();
    FindSpawnPoints();
    ClearShips();

    // Replaced before the loop below spawns the fleets, which are to consist of this ship.
    GameDataManager::Instance->BotShips = {_BenchmarkShip.ship};
    for (int i = 0; const auto& [fleet] : _Fleets) {
        // Each fleet gets a bot and thus a side of its own.
        const Side owner = PlayersInGame.emplace_back(PersistentData::Instance->GetBot());
        for (const ShipInFleetData& entry : fleet.ShipsList) {
            SpawnEntry(entry, nullptr, owner, i, RandomHeight());
        }
        ++i;
    }
    StartRoutine(Coroutine_InitializationCheck());
}

Engine::Routine BenchmarkManager::Coroutine_InitializationCheck() {
    while (!AreShipsInitialized()) {
        co_await Engine::NextFrame();
    }
    for (const auto& ship : LivingShips()) {
        // Ships that cannot be destroyed keep the load alike from preset to preset.
        ship->SetInvincibility(true);
        ship->InitializeForBattle(Engine::Guarded(ship, [ship] { ship->StartAttacking(); }));
    }
    // The list runs from the lowest preset to the highest. It must not be empty, since the index
    // would be -1 and PresetName would throw.
    const int highest = static_cast<int>(QualityManager::Instance->QualitySettingsList.size()) - 1;
    StartRoutine(Coroutine_BenchmarkCoroutine(highest));
}

Engine::Routine BenchmarkManager::Coroutine_BenchmarkCoroutine(int qualityLevel) {
    // The target lies far above the rates compared later, 28 and 58, so that it does not hold the
    // measured rate down.
    QualityManager::Instance->SetQuality(qualityLevel, MeasuringTarget, true);
    const std::string caption = Localization::Format("{0}: {1}", Localization::GetText("Finding optimal settings"),
                                                     Localization::GetText(PresetName(qualityLevel)));

    // A new meter for each preset keeps the frames of the one before out of its rate.
    FrameRateMeter meter;
    // At a steady 60 frames a second this takes about 300 frames. The meter restarts after 120 and
    // 240, so the verdict rests on about the last 60.
    for (float timer = SecondsPerPreset; timer > 0.0f;) {
        meter.AddFrame(Engine::Time::Delta());
        timer -= Engine::Time::Delta();
        SplashSceneManager::Instance->FindingOptimalSettingsObject->SetText(
            fmt::format("{} - {:.2f}", caption, std::max(timer, 0.0f)));
        co_await Engine::NextFrame();
    }

    // A rate of 25 moves on to the next lower preset, while 40 keeps this one with a target of 30.
    if (TriesLower(meter, qualityLevel)) {
        StartRoutine(Coroutine_BenchmarkCoroutine(qualityLevel - 1));
    } else {
        Finish(qualityLevel, ChosenTarget(meter));
    }
}

bool BenchmarkManager::TriesLower(const FrameRateMeter& meter, int qualityLevel) {
    return meter.Below(AcceptableRate) && qualityLevel > 0;
}

int BenchmarkManager::ChosenTarget(const FrameRateMeter& meter) {
    return meter.Above(SmoothRate) ? SmoothTarget : ModestTarget;
}

void BenchmarkManager::Finish(int qualityLevel, int target) {
    QualityManager::Instance->SaveQualitySetting(qualityLevel, target);
    FirebaseManager::Instance->LogQuality(fmt::format("{}:{}", PresetName(qualityLevel), target));
    ShowMeasuring(false);
    // Reported last, when the setting is stored and the loading bar is back.
    InitializationController::Instance->SetStatus(LoadingCheckEnum::Benchmark, LoadingChecklistState::Finished);
}

} // namespace Quorvex
