/*
 * Follows events, errors and push messages from the game to where they end up. The first two tests
 * run in the started game and read the files in its state folder or listen to the messaging
 * service. The last one builds the file writer alone, on a temporary folder with a limit of 200
 * bytes.
 */
#include "base/Clock.h"
#include "online/analytics/FirebaseManager.h"
#include "online/analytics/PushMessaging.h"
#include "platform/analytics/LocalAnalytics.h"
#include "tests/online/LoginTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::HasSubstr;
using testing::Not;
using Analytics = LoginTest;

TEST_F(Analytics, EventsAndErrorsReachTheirFilesUnlessInTestMode) {
    Game().Step();
    // Announced ahead of the errors below. The word is part of both "Broken mast" and "Broken
    // keel".
    Game().Errors().Announce("Broken", true);
    FirebaseManager& firebase = *FirebaseManager::Instance;
    firebase.LogBuyCrystalProduct("RefillEnergy", 12);
    firebase.LogTutorialEnd();
    Base::Log::Warning("Only worn");
    Base::Log::Error("Broken mast");
    // Switched on halfway, so what came before must be in the files and what comes after must not.
    // The warning is missing from the crash log for another reason, its level.
    firebase.TestMode = true;
    firebase.LogTutorialStart();
    Base::Log::Error("Broken keel");

    const std::string events = *Base::Files::Read(Folder().Path() + "/state/analytics.jsonl");
    EXPECT_THAT(events, HasSubstr(R"("event":"crystal_product","product_name":"RefillEnergy","product_cost":12})"));
    EXPECT_THAT(events, AllOf(HasSubstr("tutorial_complete"), Not(HasSubstr("tutorial_begin"))));
    EXPECT_THAT(*Base::Files::Read(Folder().Path() + "/state/crash.log"),
                AllOf(HasSubstr("Broken mast\n"), Not(HasSubstr("worn")), Not(HasSubstr("keel"))));
}

TEST_F(Analytics, TheLoginRegistersForPushMessagesAndTheConfirmationArrives) {
    std::string notification;
    // The listener is added before BecomeVeteran, whose login starts the registration. Added
    // later, it could miss the message.
    Engine::Service<PushMessaging>().MessageReceived.Add(
        FirebaseManager::Instance, [&](const IncomingMessage& message) { notification = message.Notification; });
    Drive::BecomeVeteran(Game());
    Game().WaitUntil([&] { return !notification.empty(); }, "a push message");
    EXPECT_EQ(notification, "Push notifications registered successfully");
}

TEST(LocalAnalytics, KeepsItsFilesWithinTheLimit) {
    const Base::Files::TemporaryFolder folder;
    const Base::ManualClock clock;
    Platform::LocalAnalytics analytics(folder.Path(), clock, 200);
    // A single entry five times the limit, the case that moving full files aside does not solve by
    // itself.
    analytics.WriteCrashLog(std::string(1000, 'x'));
    for (int line = 0; line < 50; ++line) {
        analytics.WriteCrashLog(fmt::format("line {}", line));
        // Looked at after each write and not just at the end, since a file could pass the limit
        // for a moment between two writes.
        for (const std::string& file : Base::Files::List(folder.Path())) {
            ASSERT_LE(Base::Files::Read(folder.Path() + "/" + file)->size(), 200U);
        }
    }
    // The fifty lines alone come to more than 200 bytes, so they cannot all fit in one file. Two
    // files remain however much is written, and the newest line is in crash.log.
    EXPECT_EQ(Base::Files::List(folder.Path()).size(), 2U);
    EXPECT_THAT(*Base::Files::Read(folder.Path() + "/crash.log"), HasSubstr("line 49"));
}

} // namespace
} // namespace Quorvex
