# shellcheck shell=bash
# A stranger starts offline and finds everything again; a veteran registers an e-mail and moves to a second device,
# logs out and in again there, and at last deletes the account.

start_server

play stranger - <<'END'
wait-scene LoginScene 120
expect-no-text "Server Error"
tap Deutsch
tap LanguageScreen/Continue
expect-texts-fit
tap "Neuer Spieler"
wait-player
player coins=1234
restart
wait-player
expect-player coins=1234
END

play phone - <<'END'
veteran level=7 coins=4321
tap Settings
tap LinkEmail
tap CreateAccount
expect-text "Enter a valid email address."
tap RegisterScreen/Email
type ada@example.org
tap RegisterScreen/Password
type tide-lantern-42
tap ConfirmPassword
type tide-lantern-42
tap CreateAccount
wait-text "Verify your email"
END

play desktop - <<'END'
wait-scene LoginScene 120
tap LanguageScreen/Continue
tap OpenLogin

# A shared server believes no sandbox token.
expect-error SignInTokenRefused
tap LoginWithGoogle
tap AccountName
type ada
tap SignIn
tap InfoBox/Ok

expect-error WrongPassword
tap LoginScreen/Email
type ada@example.org
tap LoginScreen/Password
type tide-lantern-4
tap LoginWithEmail
tap InfoBox/Ok
tap LoginScreen/Password
key End
type 2
tap LoginWithEmail
wait-login
expect-player level=7
restart
wait-login
expect-player level=7

# A logout erases the stored password, so the next start asks for it.
wait-scene FleetScene 120
tap-if ClaimLoginReward
tap Settings
tap LogOut
tap Prompt/Ok
wait-scene LoginScene
restart
wait-scene LoginScene
tap OpenLogin
tap LoginScreen/Email
type ada@example.org
tap LoginScreen/Password
type tide-lantern-42
tap LoginWithEmail
wait-login
expect-player level=7
END

# The next script has no key ring, and so no password.
play desktop - <<'END'
wait-scene LoginScene
END

# The first device has stayed logged in. What it deletes is gone for the second too.
play phone - <<'END'
veteran
tap Settings
tap DeleteAccount
tap Prompt/Ok
wait-text "Account Deletion Requested"
tap InfoBox/Ok
wait-quit
END

play desktop - <<'END'
wait-scene LoginScene
tap OpenLogin
tap LoginScreen/Email
type ada@example.org
tap LoginScreen/Password
type tide-lantern-42
allow-error WrongPassword
tap LoginWithEmail
wait-text "Server Error"
END

stop_server
if grep -r tide-lantern "$WORK"; then exit 1; fi
