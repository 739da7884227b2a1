/*
 * Turns the presets of quality.json into engine settings. SetQuality looks up a preset and applies
 * it in two parts: cameras, volumes and marked objects belong to a scene, so OnSceneLoaded repeats
 * that part after a load, while the renderer and the frame rate are set only on request.
 * LoadSettings restores the stored choice at start-up, and SaveQualitySetting replaces it.
 */
#include "core/quality/QualityManager.h"

#include "core/quality/AsteroidsMarker.h"
#include "core/quality/GrabScreenFeature.h"
#include "core/quality/NebulasMarker.h"
#include "core/startup/InitializationController.h"
#include "data/PrefsManager.h"
#include "data/records/ContentReader.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderSettings.h"

namespace Quorvex {

namespace {

/// By `QualitySetting::QualityLevel`.
constexpr std::array DetailBiases{0.4f, 0.75f, 1.0f, 1.5f};

template <class Marker>
void ShowMarked(bool shown) {
    for (Marker* marker : PersonalUtility::FindComponentsInScene<Marker>()) {
        marker->GetObject().SetActive(shown);
    }
}

void ApplyToScenes(const QualitySetting& preset) {
    for (Engine::Camera* camera : Engine::Camera::All()) {
        // Cameras on the UI layer are skipped, so a preset leaves their post-processing and
        // anti-aliasing alone.
        if (camera->GetObject().GetLayer() != Engine::Layer::UI) {
            camera->PostProcessing = preset.PostProcessing;
            camera->AntiAliasing = static_cast<Engine::AntiAliasingMode>(preset.AntiAliasing);
        }
    }
    for (auto* volume : PersonalUtility::FindComponentsInScene<Engine::PostProcessVolume>()) {
        volume->SetEnabled(preset.PostProcessing);
    }
    ShowMarked<NebulasMarker>(preset.Nebulas);
    ShowMarked<AsteroidsMarker>(preset.Asteroids);
}

void ApplyToRenderer(const QualitySetting& preset) {
    Engine::RenderSettings& renderer = Engine::RenderSettings::Get();
    renderer.RenderScale = preset.ResolutionFactor;
    // Level 1 gives a bias of 0.75 and level 3 gives 1.5; `at` throws outside 0 to 3, a range that
    // ReadPresets has already required.
    renderer.DetailBias = DetailBiases.at(static_cast<std::size_t>(preset.QualityLevel));
    // AddRenderPasses only ever turns the copy on, so it is cleared first. Otherwise a change from
    // a preset with the copy to one without would leave it running.
    renderer.ScreenCopy = false;
    if (preset.URPAsset.GrabScreen) {
        // A default feature has an empty layer mask, so no layer is redrawn after the copy.
        GrabScreenFeature().AddRenderPasses(renderer);
    }
}

} // namespace

std::vector<QualitySetting> QualityManager::ReadPresets(ContentReader& content) {
    std::vector<QualitySetting> presets;
    if (content.Read("quality.json", presets)) {
        // At least one preset is needed: LoadSettings falls back to index 0 and GetCurrentQuality
        // to the last entry.
        content.Require(!presets.empty(), "presets", "there are none");
    }
    // Multisample is the highest mode accepted, so one added after it is refused until this
    // changes.
    constexpr int LastMode = static_cast<int>(Engine::AntiAliasingMode::Multisample);
    for (const QualitySetting& preset : presets) {
        content.Require(preset.ResolutionFactor > 0.0f && preset.VFXFactor > 0.0f, preset.Name,
                        "needs factors above 0");
        content.Require(preset.AntiAliasing >= 0 && preset.AntiAliasing <= LastMode, preset.Name,
                        "has an unknown AntiAliasing");
        content.Require(preset.QualityLevel >= 0 && preset.QualityLevel < std::ssize(DetailBiases), preset.Name,
                        "has an unknown QualityLevel");
    }
    return presets;
}

void QualityManager::LoadSettings() {
    QualitySettingsAndFps = PrefsManager::GetQualitySettings();
    if (const auto stored = QualitySettingsAndFps) {
        // With four presets, a stored level of 4 fails this test. The player then gets preset 0
        // with the old frame rate, and that choice is written back.
        if (stored->SavedLevel >= 0 && stored->SavedLevel < std::ssize(QualitySettingsList)) {
            SetQuality(stored->SavedLevel, stored->TargetFps, true);
        } else {
            SaveQualitySetting(0, stored->TargetFps);
        }
    }
    // Finished even when nothing is stored, since the start-up waits for this item.
    InitializationController::Instance->SetStatus(LoadingCheckEnum::QualitySettings, LoadingChecklistState::Finished);
}

// `level` must be an index into the list, or `at` throws. Without `globalSettings`, `targetFps` is
// ignored.
void QualityManager::SetQuality(int level, int targetFps, bool globalSettings) {
    const QualitySetting& preset = QualitySettingsList.at(static_cast<std::size_t>(level));
    ApplyToScenes(preset);
    if (globalSettings) {
        Engine::Time::SetTargetFrameRate(targetFps);
        ApplyToRenderer(preset);
    }
}

void QualityManager::SaveQualitySetting(int level, int targetFps) {
    QualitySettingsAndFps = {.SavedLevel = level, .TargetFps = targetFps};
    PrefsManager::SetQualitySettings(*QualitySettingsAndFps);
    SetQuality(level, targetFps, true);
}

const QualitySetting& QualityManager::GetCurrentQuality() const {
    return HasSettings() ? QualitySettingsList.at(static_cast<std::size_t>(QualitySettingsAndFps->SavedLevel))
                         : QualitySettingsList.back();
}

void QualityManager::OnStart() {
    Engine::Scenes::Get().OnLoaded.Add(this, &QualityManager::OnSceneLoaded);
}

void QualityManager::OnSceneLoaded() {
    if (HasSettings()) {
        SetQuality(QualitySettingsAndFps->SavedLevel, QualitySettingsAndFps->TargetFps, false);
    }
}

} // namespace Quorvex
