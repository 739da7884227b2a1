// Gaining and spending the energy that battles cost.

#include "online/backend/BackendCall.h"

#include "data/PersistentData.h"
#include "protocol/EnergyFunctions.h"

namespace Quorvex {

using namespace Protocol;

// The flag activateLoading decides whether the player sees an overlay, so energy can also be added
// quietly. Despite its name, onFinish runs only after a success.
Engine::Task<> PlayfabManager::AddEnergy(int energy, float maxEnergy, bool updateTime, Action onFinish,
                                         bool activateLoading) {
    BackendCall call(*this, "AddEnergy", activateLoading ? Overlay::Normal : Overlay::None);
    const AddEnergyArguments arguments{.e = energy, .maxEnergy = maxEnergy, .updateTime = updateTime};
    if (const auto result = co_await call.Execute(arguments)) {
        Player().SetEnergy(result->energy);
        // The start time is taken from every successful reply here, whatever updateTime was.
        // SpendEnergy differs: there the reply itself says whether to take it.
        Player().EnergyStartTime = result->time;
        Notify(onFinish);
    }
}

Engine::Task<> PlayfabManager::RefillEnergy(int price, int energy, Action onSuccess, Action onFailed) {
    BackendCall call(*this, "RefillEnergy", Overlay::Normal);
    if (const auto result = co_await call.Execute(RefillEnergyArguments{.price = price, .energy = energy}, onFailed)) {
        // Both balances come from the same reply and are stored together before onSuccess, so the
        // callback sees the energy gained and the crystals paid.
        Player().SetEnergy(result->energy);
        Player().SetCrystals(result->crystals);
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::SpendEnergy(int price, Action onSuccess, Action onFailed) {
    BackendCall call(*this, "SpendEnergy", Overlay::Normal);
    const auto result = co_await call.Execute(SpendEnergyArguments{.price = price}, onFailed);
    if (!result) {
        co_return;
    }
    // This has to come before SetEnergy, since it asks whether the energy was full before the
    // spending. With a maximum of 30, going from 30 to 25 starts the elapsed time from zero, while
    // going from 25 to 20 keeps the time already gathered.
    if (Player().Energy == Player().MaxEnergy) {
        PersistentData::Instance->CurrentEnergyElapsedTime = 0;
    }
    Player().SetEnergy(result->energy);
    // When the server leaves the time alone, the old start stays, and the wait already under way
    // goes on from it.
    if (result->updateTime) {
        Player().EnergyStartTime = result->time;
    }
    // The notification is sent once energy, start time and elapsed time are up to date, so
    // whatever it reads of them is the state after the spending.
    PersistentData::Instance->SendEnergyNotification();
    Notify(onSuccess);
}

Engine::Task<> PlayfabManager::UpdateEnergyTime(DateTime time) {
    BackendCall call(*this, "UpdateEnergyTime", Overlay::Normal);
    // Only the success of the call matters here. The time stored is the one that was sent, and a
    // failure leaves the old one in place.
    if (co_await call.Execute(UpdateEnergyTimeArguments{.time = time})) {
        Player().EnergyStartTime = time;
    }
}

Engine::Task<> PlayfabManager::SetEnergyRewardedVideo(int count, bool timeUpdate) {
    BackendCall call(*this, "SetEnergyRewardedVideo", Overlay::Normal);
    const SetEnergyRewardedVideoArguments arguments{.videoCount = count, .timeUpdate = timeUpdate};
    if (const auto result = co_await call.Execute(arguments)) {
        // The count comes from the reply and not from the argument, so the server has the last
        // word on it.
        Player().EnergyRewardedVideoCount = result->videoCount;
        Player().EnergyRewardedVideoTime = result->time;
    }
}

Engine::Task<> PlayfabManager::WatchEnergyRewardedVideo(int energy, int maxVideoCount, Action onSuccess,
                                                        Action onFail) {
    BackendCall call(*this, "WatchEnergyRewardedVideo", Overlay::Normal);
    const WatchEnergyRewardedVideoArguments arguments{.energy = energy, .maxVideoCount = maxVideoCount};
    if (const auto result = co_await call.Execute(arguments, onFail)) {
        // Energy, video count and video time all change before onSuccess, so a callback that
        // refreshes the display finds them in step.
        Player().SetEnergy(result->energy);
        Player().EnergyRewardedVideoCount = result->videoCount;
        Player().EnergyRewardedVideoTime = result->time;
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::MaxEnergyIncrease(int value, Action onSuccess, Action onFail) {
    BackendCall call(*this, "MaxEnergyIncrease", Overlay::Normal);
    if (const auto result = co_await call.Execute(MaxEnergyIncreaseArguments{.value = value}, onFail)) {
        // The reply holds the resulting maximum, so it is set and not added to the old one. The
        // current energy is not written here.
        Player().SetMaxEnergy(result->maxEnergy);
        Notify(onSuccess);
    }
}

} // namespace Quorvex
