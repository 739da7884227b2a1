/*
 * Names the JSON fields of both preset structs; `URPAsset` is a nested object with its own Fields.
 */
#include "core/quality/QualitySetting.h"

#include "base/JsonFields.h"

namespace Quorvex {

void PipelineSettings::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, GrabScreen);
}

void QualitySetting::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Name, PostProcessing, ResolutionFactor, AntiAliasing, VFXFactor, Asteroids, Nebulas,
                 QualityLevel, URPAsset);
}

} // namespace Quorvex
