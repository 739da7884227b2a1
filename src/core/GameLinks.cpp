/*
 * Keeps the links of the current run and supplies the default task, which does nothing.
 */
#include "core/GameLinks.h"

#include "engine/scene/PerRun.h"

namespace Quorvex {

namespace {
Engine::PerRun<GameLinks> links;
} // namespace

GameLinks& GameLinks::Get() {
    return *links;
}

Engine::Task<> GameLinks::Done() {
    co_return;
}

} // namespace Quorvex
