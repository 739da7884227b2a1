#pragma once

#include <string>

namespace Base {
class JsonFields;
} // namespace Base

namespace Quorvex {

/// How the renderer is put together under one preset.
struct PipelineSettings {
    /// Whether it has the `GrabScreenFeature`.
    bool GrabScreen = true;

    void Fields(Base::JsonFields& fields);
};

/// One graphics preset of content/quality.json.
struct QualitySetting {
    /// A localization key.
    std::string Name;
    bool PostProcessing = false;
    /// Scales the 3D picture; the window and the interface keep their size.
    float ResolutionFactor = 1.0f;
    /// An `Engine::AntiAliasingMode`; 0 is none.
    int AntiAliasing = 0;
    /// Multiplies the sizes of the effect pools.
    float VFXFactor = 1.0f;
    bool Asteroids = true;
    bool Nebulas = true;
    /// From 0 to 3: the lower, the sooner models give way to their coarse forms.
    int QualityLevel = 0;
    PipelineSettings URPAsset;

    void Fields(Base::JsonFields& fields);
};

} // namespace Quorvex
