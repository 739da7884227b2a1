#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "core/quality/QualitySetting.h"
#include "core/quality/QualitySettingsAndFpsData.h"

#include <optional>

namespace Quorvex {

class ContentReader;

/// Applies a graphics preset and a frame rate, keeps the player's choice, and brings each new scene in line with it.
class QualityManager : public PersistentSceneSingleton<QualityManager> {
public:
    static std::vector<QualitySetting> ReadPresets(ContentReader& content);

    explicit QualityManager(std::vector<QualitySetting> presets) : QualitySettingsList(std::move(presets)) {}

    /// Empty until the benchmark or the player has chosen.
    std::optional<QualitySettingsAndFpsData> QualitySettingsAndFps;
    /// From the lowest preset upwards.
    std::vector<QualitySetting> QualitySettingsList;

    /// The start-up step: applies the stored choice, if there is one, and ticks its item off the checklist.
    void LoadSettings();
    bool HasSettings() const { return QualitySettingsAndFps.has_value(); }
    /// Applies a preset to the loaded scenes; with `globalSettings`, to the renderer and the frame rate too.
    void SetQuality(int level, int targetFps, bool globalSettings);
    /// Stores a choice and applies it.
    void SaveQualitySetting(int level, int targetFps);
    /// The stored preset, or the highest while there is none.
    const QualitySetting& GetCurrentQuality() const;

private:
    void OnStart() override;
    void OnSceneLoaded();
};

} // namespace Quorvex
