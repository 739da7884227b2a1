#pragma once

#include "base/Log.h"
#include "core/framework/PersistentSceneSingleton.h"
#include "platform/analytics/Analytics.h"

namespace Quorvex {

struct IncomingMessage;

/// The game's analytics vocabulary, its crash log and the arrival of push messages:
/// `FirebaseManager::Instance->LogPlayGameMode("FleetBattle")`. Nothing reads an event back, and none can fail.
class FirebaseManager : public PersistentSceneSingleton<FirebaseManager> {
public:
    void LogWatchAd(std::string adSourceName) const;
    void LogWatchAdFinished(std::string adSourceName) const;
    void LogBuyCrystalProduct(std::string productName, int cost) const;
    /// `money` is the store's localized price.
    void LogMoneyProduct(std::string productName, std::string money) const;
    void LogResearchUnlockedEvent(std::string researchName) const;
    void LogTotalResearchUnlockedEvent(int researchCount) const;
    void LogTutorialStart() const;
    void LogTutorialEvent(std::string completedId) const;
    void LogTutorialEnd() const;
    void LogJourneyMissions(std::string journey, int progress) const;
    void LogPlayGameMode(std::string gameMode) const;
    void LogLevelUp(int level, int exp) const;
    /// The preset's name, a colon and the frame rate.
    void LogQuality(std::string quality) const;

    /// Writes to the crash log.
    void LogAnError(std::string_view message) const;
    /// Safe from any thread.
    void OnLogMessage(std::string_view condition, std::string_view stackTrace, Base::Log::Level type) const;
    /// Runs the handler that the message names.
    void OnMessageReceived(const IncomingMessage& message);
    Engine::Routine GetTokenAsync();

    /// While it is set, nothing is sent, logged or forwarded.
    bool TestMode = false;
    /// Empty until it has arrived. Never log it.
    std::string PushToken;

private:
    void OnStart() override;
    void OnDestroy() override { _logSubscription.reset(); }
    void OnDependenciesChecked(const std::string& status);
    void LogEvent(std::string_view name, const std::vector<Platform::AnalyticsParameter>& parameters = {}) const;

    std::unique_ptr<Base::Log::Subscription> _logSubscription;
};

} // namespace Quorvex
