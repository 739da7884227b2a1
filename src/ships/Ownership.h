#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Quorvex {

struct PlayerDataPublic;

/// Says whose a ship, a shield or a projectile is. Two are on one side when they hold the very same record.
class Ownership : public Engine::Component {
public:
    /// Sets the owner on `existing`, else on the object's own tag, else on a new one, and gives that tag.
    static Ownership& InitOwnership(Ownership* existing, Engine::Object& object,
                                    std::shared_ptr<PlayerDataPublic> owner) {
        Ownership& tag = existing != nullptr ? *existing : object.GetOrAdd<Ownership>();
        tag.PlayerOwner = std::move(owner);
        return tag;
    }

    std::shared_ptr<PlayerDataPublic> PlayerOwner;
};

} // namespace Quorvex
