// The timer, the notifications, the focus and the star-system cache. PersistentDataPlayer.cpp has the player.

#include "data/PersistentData.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/GameLinks.h"
#include "core/localization/Localization.h"
#include "core/startup/InitializationController.h"
#include "data/EncryptionManager.h"
#include "data/GameDataManager.h"
#include "data/records/RecordBounds.h"
#include "data/records/WorldLevelData.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/notifications/LocalNotifications.h"

namespace Quorvex {

namespace {

using Platform::LocalNotifications;

// A fixed id for each kind lets a later Cancel find the notification that an earlier call
// scheduled.
constexpr int EnergyNotificationId = 1;
constexpr int DailyRewardNotificationId = 2;
// OnCreate registers the channels under these ids and the Send methods refer to them, so both
// sides must use the same constants.
constexpr const char* EnergyChannel = "energy_notification";
constexpr const char* DailyRewardChannel = "daily_reward_notification";
constexpr int LeastMissingEnergyToNotify = 10;
constexpr double SecondsAwayBeforeSynchronising = 10.0;

DateTime Now() {
    return Engine::Service<Base::Clock>().Now();
}

/// Counts one second; true, and back at 0, when that completes the interval.
bool CountSecond(int& elapsed, int interval) {
    // With an interval of 3 the calls leave 1, 2 and 0, and only the third answers true. An
    // interval of 1 or less completes on each call.
    if (++elapsed < interval) {
        return false;
    }
    elapsed = 0;
    return true;
}

// "worldData" becomes "/worldData.dat". Saving and loading both take the path from here, so they
// meet at the same file.
std::string WorldFile(const std::string& worldName) {
    return "/" + worldName + ".dat";
}

const std::string& WorldPassPhrase() {
    return Engine::Service<Platform::Settings>().WorldPassPhrase;
}

// Reads, decrypts and parses, and passes on the first error. Since a wrong pass phrase is no error
// to Decrypt, it can show up only in the last step, as text that does not parse.
Base::Result<WorldLevelData> ReadWorld(const std::string& file) {
    const Base::Result<std::string> stored = Engine::Service<Platform::DataFolder>().Read(file);
    if (!stored) {
        return stored.GetError();
    }
    const Base::Result<std::string> json = EncryptionManager::Decrypt(*stored, WorldPassPhrase());
    if (!json) {
        return json.GetError();
    }
    return Base::FromJsonText<WorldLevelData>(*json);
}

/// Why a cached star system cannot be fought in; empty when it can. The opponent's first fleet must hold one of its own
/// ships on a hull that the catalogue knows, and every asteroid must have a model.
std::string FindWorldFault(const WorldLevelData& world, const GameDataManager& catalogue) {
    // Many times the largest belt that the content draws.
    constexpr std::size_t MaxAsteroids = 1000;
    const PlayerDataPublic* opponent = world.PlayerDataPublic.get();
    if (!opponent) {
        return "it has no opponent";
    }
    if (const Base::Result<> bounded = CheckBounded(*opponent); !bounded) {
        return bounded.Message();
    }
    // Both emptiness tests come before the search below, which relies on front() being there.
    if (opponent->PlayerFleeets.empty() || opponent->PlayerFleeets.front()->ShipsList.empty()) {
        return "the opponent has no fleet";
    }
    // A battle leaves out a ship that has been sold or whose hull is gone, but it needs one to fight.
    const auto canFight = [&](const ShipInFleetData& placed) {
        const auto ship = opponent->FindShip(placed.ShipDataUniqueID);
        return ship && catalogue.FindTemplate(ship->TemplateID);
    };
    // One usable ship is enough; the others may be sold or have lost their hull.
    if (!std::ranges::any_of(opponent->PlayerFleeets.front()->ShipsList, canFight)) {
        return "none of the opponent's fleet can fight";
    }
    const auto hasModel = [&](const AsteroidData& asteroid) {
        // Index is signed, hence the test against 0 and the signed ssize. With 5 models, 0 to 4
        // pass while -1 and 5 fail.
        return asteroid.Index >= 0 && asteroid.Index < std::ssize(catalogue.Asteroids);
    };
    // The count is tested first, so an overlong list is refused without being walked.
    if (world.Asteroids.size() > MaxAsteroids || !std::ranges::all_of(world.Asteroids, hasModel)) {
        return "an asteroid has no model, or there are too many";
    }
    return {};
}

} // namespace

void PersistentData::OnCreate() {
    constexpr auto High = Platform::NotificationImportance::High;
    auto& notifications = Engine::Service<LocalNotifications>();
    notifications.RegisterChannel({EnergyChannel, "Energy Notification", "Generic notifications", High});
    notifications.RegisterChannel({DailyRewardChannel, "Daily Reward Notification", "Generic notifications", High});
    Engine::World::Current().OnFocusChanged.Add(this, &PersistentData::OnApplicationFocus);
}

// Losing the focus only notes the time. Getting it back either brings the timers of a logged-in
// player up to date or asks for a new login.
void PersistentData::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        LostFocusDateTime = Now();
        return;
    }
    const BackendState backend = GameLinks::Get().Backend();
    if (backend.LoggedIn) {
        // A short absence is ignored: exactly 10 seconds does nothing, anything longer updates the
        // timers.
        if ((Now() - LostFocusDateTime).TotalSeconds() > SecondsAwayBeforeSynchronising) {
            AllPlayerData->PlayerData.UpdateTimers();
        }
    } else if (backend.Exists && !backend.Offline && InitializationController::Instance &&
               InitializationController::Instance->HasFinished(LoadingCheckEnum::PlayFab)) {
        // Reached only when an online backend exists, nobody is logged in and the PlayFab step of
        // the start-up is done. A return during start-up therefore raises no login of its own.
        GameLinks::Get().Login.Raise();
    }
}

// Stops the running routine first. Without that a second call would leave two routines, each
// counting the same seconds.
void PersistentData::StartTimer() {
    _timer.Stop();
    _timer = StartRoutine(Coroutine_Timer());
}

Engine::Routine PersistentData::Coroutine_Timer() {
    float sum = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        // Adds up real time and not game time, so the refill does not depend on the speed of the
        // game.
        sum += Engine::Time::RealDelta();
        if (sum >= 1.0f) {
            // A frame gives at most one tick: one that lasted 5 seconds counts as a single second,
            // and the rest is dropped.
            sum = 0.0f;
            // A faulty listener must not stop the refill for the rest of the run.
            Engine::RunGuarded([this] { Tick(); });
        }
    }
}

// Counts one second for energy, rewarded video and daily bonus, independently of each other. Each
// counter stands still while its own resource is full or available.
void PersistentData::Tick() {
    GameLinks& links = GameLinks::Get();
    // After a logout or a deletion there is nobody to count for.
    if (const BackendState backend = links.Backend(); backend.Exists && !backend.Offline && !backend.LoggedIn) {
        return;
    }
    // Reached without a backend, offline or logged in; in the first two cases the local player
    // goes on being counted for.
    PlayerData& player = AllPlayerData->PlayerData;
    if (player.Energy < player.MaxEnergy) {
        if (CountSecond(CurrentEnergyElapsedTime, DataHolder.EnergyIncreaseTime)) {
            // The energy itself is not changed here: the listeners of AddEnergy get 1 as the
            // amount and MaxEnergy along with it.
            links.AddEnergy.Raise(1, player.MaxEnergy);
        }
        // Raised after the counting, so listeners see the new value, which is 0 in the second that
        // completes the interval.
        OnEnergySecondElapsed.Raise();
    }
    if (!player.RewardedVideoAvailable) {
        if (CountSecond(CurrentRewardedVideoElapsedTime, DataHolder.RewardedVideoTime)) {
            // The flag is set before the event, so listeners already find it true, and from the
            // next tick this block is skipped until it is cleared again.
            player.RewardedVideoAvailable = true;
            links.SetRewardedVideoAvailability.Raise(true);
        }
        OnRewardedVideoSecondElapsed.Raise();
    }
    if (!player.DailyBonusAvailable) {
        if (CountSecond(CurrentDailyBonusElapsedTime, DataHolder.DailyBonusTime)) {
            player.DailyBonusAvailable = true;
            links.SetDailyBonusAvailability.Raise(true);
        }
        OnDailyBonusSecondElapsed.Raise();
    }
}

void PersistentData::SendEnergyNotification() {
    auto& notifications = Engine::Service<LocalNotifications>();
    // Cancelled even when nothing new is scheduled, since an earlier notification was timed for an
    // energy level that may no longer hold.
    notifications.Cancel(EnergyNotificationId);
    const int missing = AllPlayerData->PlayerData.MaxEnergy - AllPlayerData->PlayerData.Energy;
    if (missing >= LeastMissingEnergyToNotify) {
        // The time is one full interval for each missing point: 12 missing at 300 seconds each
        // fires in 3600 seconds, an hour from now.
        notifications.Schedule(EnergyNotificationId,
                               {.ChannelId = EnergyChannel,
                                .Title = Localization::GetText("Your energy is full!"),
                                .Text = Localization::GetText("Your ships are refueled and ready for battle."),
                                .FireTime = Now() + TimeSpan::FromSeconds(DataHolder.EnergyIncreaseTime) * missing});
    }
}

void PersistentData::SendDailyRewardNotification() {
    auto& notifications = Engine::Service<LocalNotifications>();
    // Each call replaces the pending notification, so the day counts from the latest call.
    notifications.Cancel(DailyRewardNotificationId);
    notifications.Schedule(DailyRewardNotificationId,
                           {.ChannelId = DailyRewardChannel,
                            .Title = Localization::GetText("Your daily reward is ready!"),
                            .Text = Localization::GetText("You can pick up your daily rewards"),
                            .FireTime = Now().AddDays(1)});
}

void PersistentData::SaveWorldLevelData(const std::string& worldName) {
    const std::string text = EncryptionManager::Encrypt(Base::ToJsonText(WorldLevelData), WorldPassPhrase());
    if (const Base::Result<> written = Engine::Service<Platform::DataFolder>().Write(WorldFile(worldName), text)) {
        // Noted only after a successful write, because GetSavedWorldData skips its version check
        // for names in this set.
        _worldsSavedThisRun.insert(worldName);
    } else {
        Base::Log::Error("{}", written.Message());
    }
}

// Answers true only for a file that exists, is current, can be read and passes FindWorldFault. A
// file that fails one of the later tests is deleted, so the caller can create the star system
// anew.
bool PersistentData::GetSavedWorldData(const std::string& worldName) {
    const auto& folder = Engine::Service<Platform::DataFolder>();
    const std::string file = WorldFile(worldName);
    if (!folder.Exists(file)) {
        return false;
    }
    // With a save at version 3 and tables at 4, the file counts as outdated and goes, unless this
    // run wrote it.
    if (ScriptVersion < DataHolder.GameVersion && !_worldsSavedThisRun.contains(worldName)) {
        if (const Base::Result<> deleted = folder.Delete(file); !deleted) {
            Base::Log::Error("{}", deleted.Message());
        }
        return false;
    }
    // The type needs its namespace here, because inside the class the plain name means the member
    // WorldLevelData.
    Base::Result<Quorvex::WorldLevelData> world = ReadWorld(file);
    // One text covers both outcomes: the read error, or what FindWorldFault says of a star system
    // that was read. Empty means usable. The catalogue must exist by now, as Instance is
    // dereferenced.
    const std::string fault = world ? FindWorldFault(*world, *GameDataManager::Instance) : world.Message();
    if (!fault.empty()) {
        // Only a cache: it is made anew, and must not be met again at the next start.
        Base::Log::Warning("The cached star system cannot be read, and is made anew: {}", fault);
        if (const Base::Result<> deleted = folder.Delete(file); !deleted) {
            Base::Log::Error("{}", deleted.Message());
        }
        return false;
    }
    // Puts a new object in place instead of overwriting the old one, so whoever still shares the
    // previous star system keeps it unchanged.
    WorldLevelData = std::make_shared<Quorvex::WorldLevelData>(*std::move(world));
    return true;
}

} // namespace Quorvex
