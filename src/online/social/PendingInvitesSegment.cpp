/*
 * Follows the size of the invites column, passing each change first to the block around it and
 * then to the list.
 */
#include "online/social/PendingInvitesSegment.h"

#include "engine/ui/Layout.h"

namespace Quorvex {

void PendingInvitesSegment::OnCreate() {
    _RectTransform = Engine::RectOf(*this);
    _RectTransform->OnResized.Add(this, &PendingInvitesSegment::OnResized);
}

void PendingInvitesSegment::OnResized() {
    if (_Parent) {
        // A column 300 tall that hangs at y = -60 makes the block 300 + 60 = 360 tall.
        _Parent->SetHeight(_RectTransform->Height() - _RectTransform->AnchoredPosition().y);
    }
    Engine::Layout::RebuildNow(*_MainGroup);
}

} // namespace Quorvex
