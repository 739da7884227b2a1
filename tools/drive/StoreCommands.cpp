/*
 * Lets a script decide how the sandbox store and the sandbox adverts behave, and check the store's
 * pending purchases. The commands reach through the engine's service registry to the sandbox
 * classes and change their state directly, so they act on whatever the game does next.
 */
#include "engine/scene/PerRun.h"
#include "progression/store/adverts/AdManager.h"
#include "progression/store/sandbox/SandboxAdverts.h"
#include "progression/store/sandbox/SandboxStore.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/Failure.h"

namespace Quorvex::Drive {
namespace {

// The cast is to a reference, so with another kind of store it throws std::bad_cast instead of
// giving null.
SandboxStore& Store() {
    return dynamic_cast<SandboxStore&>(Engine::Service<Platform::Store>());
}

void SetAdverts(const Call& call) {
    using Behaviour = SandboxAdverts::Behaviour;
    const std::map<std::string, Behaviour> byName{{"reward-first", Behaviour::RewardFirst},
                                                  {"close-first", Behaviour::CloseFirst},
                                                  {"fail-to-load", Behaviour::FailToLoad},
                                                  {"fail-to-show", Behaviour::FailToShow}};
    const auto behaviour = byName.find(call.Text(0));
    if (behaviour == byName.end()) {
        throw Failure("{} is none of reward-first, close-first, fail-to-load and fail-to-show", call.Text(0));
    }
    // Set ahead of the load below, which would otherwise begin under the previous behaviour.
    dynamic_cast<SandboxAdverts&>(Engine::Service<Platform::Adverts>()).Acts = behaviour->second;
    AdManager::Instance->LoadRewardedVideoAd();
}

void SetStore(const Call& call) {
    const std::string& state = call.Text(0);
    // Checked first, so that a misspelt state fails instead of counting as up.
    if (state != "up" && state != "down") {
        throw Failure("the store can be up or down, not {}", state);
    }
    Store().Down = state == "down";
}

void ExpectPending(const Call& call) {
    // Looks once and does not wait: a purchase still on its way has to be waited for in the
    // script.
    if (Store().PendingCount() != call.Integer(0)) {
        throw Failure("{} purchases are pending, not {}", Store().PendingCount(), call.Integer(0));
    }
}

} // namespace

void AddStoreCommands(CommandTable& table) {
    table.Add("adverts HOW", "videos act so: reward-first, close-first, fail-to-load or fail-to-show", SetAdverts);
    table.Add("store STATE", "up or down; the game connects to the store when it logs in", SetStore);
    table.Add("expect-pending COUNT", "fails unless so many purchases wait for their confirmation", ExpectPending);
}

} // namespace Quorvex::Drive
