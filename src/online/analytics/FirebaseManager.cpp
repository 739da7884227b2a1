/*
 * Turns calls from the game into analytics events and crash-log lines, and brings up push
 * messaging at the start. The start is a chain: a dependency check, then, if it succeeds, the
 * subscription to the log, the wait for a device token and the listening for messages. The event
 * methods do not wait for that chain; they go through LogEvent, which drops them in test mode and
 * otherwise hands them straight to the analytics service.
 */
#include "online/analytics/FirebaseManager.h"

#include "engine/scene/PerRun.h"
#include "online/analytics/PushMessaging.h"
#include "online/backend/PlayfabManager.h"
#include "online/social/PushNotificationFunctions.h"
#include "protocol/Names.h"

namespace Quorvex {

using Platform::Analytics;

// In test mode the chain never begins, so no token is fetched and no message handler is attached.
// That needs TestMode to be set before this runs; set later, it stops only events and crash-log
// lines.
void FirebaseManager::OnStart() {
    if (TestMode) {
        return;
    }
    Engine::Service<PushMessaging>().TokenRegistrationOnInitEnabled = true;
    Engine::Service<Analytics>().CheckAndFixDependencies(
        Engine::Guarded(this, [this](const std::string& status) { OnDependenciesChecked(status); }));
}

void FirebaseManager::OnDependenciesChecked(const std::string& status) {
    if (status != Analytics::Available) {
        // Written before the subscription exists, so this object does not forward it to the crash
        // log.
        Base::Log::Error("Could not resolve all Firebase dependencies: {}", status);
        return;
    }
    // The log's lines carry no stack trace.
    _logSubscription = std::make_unique<Base::Log::Subscription>(
        [this](Base::Log::Level level, std::string_view line) { OnLogMessage(line, {}, level); });
    StartRoutine(GetTokenAsync());
    Engine::Service<PushMessaging>().MessageReceived.Add(this, &FirebaseManager::OnMessageReceived);
}

// Looks at the task once a frame until it is done. PushToken is filled before the client is told
// to register; with no client, the token just stays there.
Engine::Routine FirebaseManager::GetTokenAsync() {
    const Engine::Task<std::string> token = Engine::Service<PushMessaging>().GetToken();
    while (!token.IsDone()) {
        co_await Engine::EndOfFrame();
    }
    PushToken = token.Result();
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->RegisterForPushNotification();
    }
}

// A message without the function key is ignored here, even if it has a notification text.
void FirebaseManager::OnMessageReceived(const IncomingMessage& message) {
    if (const auto function = message.Data.find(Protocol::PushFunction::Key); function != message.Data.end()) {
        PushNotificationFunctions::Run(function->second);
    }
}

// Passes on errors only. Lines from the subscription come with an empty trace, so "Disk full" is
// written as "Disk full" and a line break.
void FirebaseManager::OnLogMessage(std::string_view condition, std::string_view stackTrace,
                                   Base::Log::Level type) const {
    if (type == Base::Log::Level::Error) {
        LogAnError(fmt::format("{}\n{}", condition, stackTrace));
    }
}

void FirebaseManager::LogAnError(std::string_view message) const {
    if (!TestMode) {
        Engine::Service<Analytics>().WriteCrashLog(message);
    }
}

void FirebaseManager::LogEvent(std::string_view name,
                               const std::vector<Platform::AnalyticsParameter>& parameters) const {
    if (!TestMode) {
        Engine::Service<Analytics>().LogEvent(name, parameters);
    }
}

void FirebaseManager::LogWatchAd(std::string adSourceName) const {
    LogEvent("watch_ad_clicked", {{"ad_name", std::move(adSourceName)}});
}

void FirebaseManager::LogWatchAdFinished(std::string adSourceName) const {
    LogEvent("watch_ad_finished", {{"ad_name", std::move(adSourceName)}});
}

// The cost is a number here, while LogMoneyProduct sends text under the same key, product_cost.
void FirebaseManager::LogBuyCrystalProduct(std::string productName, int cost) const {
    LogEvent("crystal_product", {{"product_name", std::move(productName)}, {"product_cost", cost}});
}

void FirebaseManager::LogMoneyProduct(std::string productName, std::string money) const {
    LogEvent("money_product", {{"product_name", std::move(productName)}, {"product_cost", std::move(money)}});
}

void FirebaseManager::LogResearchUnlockedEvent(std::string researchName) const {
    LogEvent("research", {{"research_unlocked", std::move(researchName)}});
}

// Shares its event name with the single unlock; only the parameter tells them apart, such as
// research_total with 12 against research_unlocked with a name.
void FirebaseManager::LogTotalResearchUnlockedEvent(int researchCount) const {
    LogEvent("research", {{"research_total", researchCount}});
}

void FirebaseManager::LogTutorialStart() const {
    LogEvent(Analytics::EventTutorialBegin);
}

void FirebaseManager::LogTutorialEvent(std::string completedId) const {
    LogEvent("Tutorial", {{"tutorial_part_completed", std::move(completedId)}});
}

void FirebaseManager::LogTutorialEnd() const {
    LogEvent(Analytics::EventTutorialComplete);
}

void FirebaseManager::LogJourneyMissions(std::string journey, int progress) const {
    LogEvent("Journey", {{"journey_name", std::move(journey)}, {"journey_progress", progress}});
}

void FirebaseManager::LogPlayGameMode(std::string gameMode) const {
    LogEvent(Analytics::EventSelectContent, {{"game_mode", std::move(gameMode)}});
}

void FirebaseManager::LogLevelUp(int level, int exp) const {
    LogEvent("LevelUp", {{"p_level", level}, {"p_exp", exp}});
}

void FirebaseManager::LogQuality(std::string quality) const {
    LogEvent("Quality", {{"quality_id", std::move(quality)}});
}

} // namespace Quorvex
