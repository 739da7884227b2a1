/*
 * Keeps the platform in one per-run value, handed out by reference so that callers can also assign
 * it.
 */
#include "core/display/RuntimePlatform.h"

#include "engine/scene/PerRun.h"

namespace Quorvex {

namespace {
Engine::PerRun<RuntimePlatform> running;
} // namespace

RuntimePlatform& RunningPlatform() {
    return *running;
}

} // namespace Quorvex
