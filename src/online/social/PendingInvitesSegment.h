#pragma once

#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// The column of pending friend requests. It hangs below the heading of its block, and keeps that block as tall as
/// the two together.
class PendingInvitesSegment : public Engine::Component {
public:
    /// `mainGroup` is the list that holds the block; `parent` is the block, and may be null.
    PendingInvitesSegment(Engine::RectTransform& mainGroup, Engine::RectTransform* parent)
        : _MainGroup(mainGroup), _Parent(parent) {}

private:
    void OnCreate() override;
    void OnResized();

    Engine::Ref<Engine::RectTransform> _MainGroup;
    Engine::Ref<Engine::RectTransform> _Parent;
    Engine::Ref<Engine::RectTransform> _RectTransform;
};

} // namespace Quorvex
