#pragma once

namespace Quorvex {

/// The player's stored choice of graphics.
struct QualitySettingsAndFpsData {
    /// An index into `QualityManager::QualitySettingsList`.
    int SavedLevel = 0;
    int TargetFps = 0;

    bool operator==(const QualitySettingsAndFpsData&) const = default;
};

} // namespace Quorvex
