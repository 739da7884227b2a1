/*
 * Resolves the id a client sent into a player the caller may deal with.
 */
#include "server/social/Friends.h"

#include "base/Text.h"
#include "server/Refusal.h"

namespace Quorvex::Server {

PlayerKey FindOtherPlayer(Context& context, std::string_view id) {
    // Ids are typed or pasted by hand.
    const std::optional<PlayerKey> other = context.Store.Players.FindById(Base::Text::ToUpper(Base::Text::Trim(id)));
    // The row is read only after the id was found, as `&&` stops at an empty result.
    Require(other && !context.Store.Players.Get(*other).IsHouse, "PlayerNotFound");
    Require(other != context.Caller, "CannotBefriendYourself");
    return *other;
}

} // namespace Quorvex::Server
