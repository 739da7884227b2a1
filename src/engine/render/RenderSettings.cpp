/*
 * Hands out the one `RenderSettings` object that `PerRun` holds.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<RenderSettings> settings;

} // namespace

RenderSettings& RenderSettings::Get() {
    return *settings;
}

} // namespace Engine
