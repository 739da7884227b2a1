#pragma once

namespace Quorvex::Drive {

class DrivenGame;

/// Waits until the backend client's call queue has emptied. A call whose session has run out rightly waits while the
/// player is asked to sign in again, so a sign-in that asks is cancelled. Fails when the queue stays full for a minute.
void ExpectEmptyQueue(DrivenGame& game);

} // namespace Quorvex::Drive
