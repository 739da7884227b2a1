/*
 * Cancels sign-ins halfway and checks that the play goes on without a failure.
 */
#include "tests/online/LoginTest.h"
#include "tools/drive/StressCommands.h"

namespace Quorvex {
namespace {

using Storm = LoginTest;

TEST_F(Storm, CancelsASignInThatARenewalAsksForBeforeANameIsTyped) {
    Drive::BecomeVeteran(Game());
    PrefsManager::SetPreferedLogin("Google");
    // A minute past a full day, so the session has run out and the next request needs a renewal,
    // which opens the sign-in.
    Game().AdvanceClock(86400 + 60);
    Game().Errors().Announce("cancelled", false);
    Client().GetCurrencies();
    Play("wait-for SandboxSignIn/Cancel\n expect-no SandboxSignIn/SignIn");
    Drive::ExpectEmptyQueue(Game());
    Play("expect-no SandboxSignIn/Cancel");
}

TEST_F(Storm, TakesTheFacebookLoginsOwnErrorLinesForPlay) {
    Play("wait-scene LoginScene\n allow-error cancelled\n tap OpenLogin\n tap LoginWithFacebook\n"
         " tap SandboxSignIn/Cancel\n wait 1");
}

} // namespace
} // namespace Quorvex
