// The client's life, its call queue and its overlays.

#include "online/backend/PlayfabManager.h"

#include "base/Clock.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"

namespace Quorvex {
namespace {

// Runs backend calls one at a time and keeps the overlays that block input. A call enters the
// queue through WaitForExecution, which completes at once for the head and otherwise looks again
// each frame; RemoveAsyncMethod takes the head off and raises _peekFlag, and the next head lowers
// it as it starts. Both overlays count their claims and carry a timer that hides them if the
// releases do not come.
constexpr float OverlaySafetySeconds = 5.0f;

} // namespace

PlayfabManager& PlayfabManager::CreateOnline() {
    const std::string& id = GameDataManager::Instance->OnlineManagerPrefab;
    PlayfabManager& client = Engine::Assets::Get().LoadNow<Engine::Template<PlayfabManager>>(id)->Instantiate();
    client.Revision = PersistentData::Instance->PlayfabRevision;
    client.RevisionOption = PersistentData::Instance->PlayfabRevisionOption;
    client.GameDataID = PersistentData::Instance->GameDataID;
    return client;
}

void PlayfabManager::OnCreate() {
    // The newcomer leaves before it touches Instance, so the first client stays the registered
    // one.
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    GetObject().MakePersistent();
}

AllPlayerData& PlayfabManager::Records() {
    return *PersistentData::Instance->AllPlayerData;
}

PlayerData& PlayfabManager::Player() {
    return Records().PlayerData;
}

const DataHolder& PlayfabManager::Tables() {
    return PersistentData::Instance->DataHolder;
}

std::string PlayfabManager::PeekAsyncMethod() const {
    return AsyncMethodsAwait.empty() ? std::string() : AsyncMethodsAwait.front();
}

std::string PlayfabManager::RemoveAsyncMethod() {
    _peekFlag = true;
    std::string head = PeekAsyncMethod();
    if (!AsyncMethodsAwait.empty()) {
        AsyncMethodsAwait.pop_front();
    }
    return head;
}

Engine::Task<> PlayfabManager::WaitForExecution(std::string id) {
    const Engine::Ref self(this);
    AddAsyncMethod(id);
    bool isHead = PeekAsyncMethod() == id;
    while (!isHead) {
        // Sampled before the wait: a waiting call starts only if the flag was already up a frame
        // earlier, so at least one frame lies between the removal of one call and the start of the
        // next waiting one.
        const bool handingOver = _peekFlag;
        co_await Engine::NextFrame();
        // self is tested first, because the members may be read only while the client exists.
        if (!self || _accountDeleted) {
            co_return;
        }
        isHead = handingOver && PeekAsyncMethod() == id;
    }
    StartAsyncMethod();
}

void PlayfabManager::ActivateServerLoading() {
    ++serverLoadingCalls;
    _ServerLoadingScreen->SetActive(true);
    // An earlier timer left running would hide the overlay and zero the count under the newer
    // claim.
    _serverLoadingCoroutine.Stop();
    _serverLoadingCoroutine = StartRoutine(Coroutine_ServerLoading());
}

void PlayfabManager::DeactivateServerLoading() {
    // With two claims, the first release gives 1 and keeps the overlay; the second gives 0 and
    // hides it.
    if (--serverLoadingCalls < 1) {
        _serverLoadingCoroutine.Stop();
        _ServerLoadingScreen->SetActive(false);
    }
}

Engine::Routine PlayfabManager::Coroutine_ServerLoading() {
    co_await Engine::RealSeconds(OverlaySafetySeconds);
    _ServerLoadingScreen->SetActive(false);
    serverLoadingCalls = 0;
}

void PlayfabManager::ActivateServerLoadingFullScreen(std::string id) {
    ++serverLoadingCallsFullScreen;
    loadingScreensIDs.push_back(std::move(id));
    _ServerLoadingScreenFullScreen->SetActive(true);
    _serverLoadingCoroutineFullScreen.Stop();
    _serverLoadingCoroutineFullScreen = StartRoutine(Coroutine_ServerLoadingFullScreen());
}

void PlayfabManager::DeactivateServerLoadingFullScreen(const std::string& id) {
    // One release erases one entry. The count below decides when the overlay hides, and it drops
    // even for an id that is not found.
    if (const auto claim = std::ranges::find(loadingScreensIDs, id); claim != loadingScreensIDs.end()) {
        loadingScreensIDs.erase(claim);
    }
    if (--serverLoadingCallsFullScreen < 1) {
        _serverLoadingCoroutineFullScreen.Stop();
        _ServerLoadingScreenFullScreen->SetActive(false);
    }
}

Engine::Routine PlayfabManager::Coroutine_ServerLoadingFullScreen() {
    co_await Engine::RealSeconds(OverlaySafetySeconds);
    _ServerLoadingScreenFullScreen->SetActive(false);
    serverLoadingCallsFullScreen = 0;
}

void PlayfabManager::AddTime(const std::string& id) {
    // try_emplace keeps the first stamp: an id added at 10 s and again at 14 s gives 5 when
    // checked at 15 s, not 1.
    ExecutionTimes.try_emplace(id, Engine::Service<Base::Clock>().Now());
}

double PlayfabManager::CheckSecondsPassed(const std::string& id) const {
    const auto stamp = ExecutionTimes.find(id);
    return stamp == ExecutionTimes.end() ? -1.0 : (Engine::Service<Base::Clock>().Now() - stamp->second).TotalSeconds();
}

} // namespace Quorvex
