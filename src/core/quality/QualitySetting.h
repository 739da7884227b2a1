#pragma once

#include <string>

namespace Quorvex {

/// One graphics preset of content/quality.json.
struct QualitySetting {
    /// A localization key.
    std::string Name;
    bool PostProcessing = false;
    /// Scales the 3D picture; the window and the interface keep their size.
    float ResolutionFactor = 1.0f;
    /// 0 is none.
    int AntiAliasing = 0;
    /// Multiplies the sizes of the effect pools.
    float VFXFactor = 1.0f;
    bool Asteroids = true;
    bool Nebulas = true;
    int QualityLevel = 0;
};

} // namespace Quorvex
