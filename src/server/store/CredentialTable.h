#pragma once

#include "server/store/Keys.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex::Server {

class Database;

/// A way to log in. The numbers are stored.
enum class IdentityKind { Device = 0, Email = 1, Google = 2, Apple = 3, Facebook = 4 };

struct TicketRow {
    PlayerKey Player{};
    Timestamp Expires = 0;
};

/// What proves who a player is: identities, passwords and session tickets. Secrets arrive here already hashed.
class CredentialTable {
public:
    explicit CredentialTable(Database& database) : _database(database) {}

    std::optional<PlayerKey> FindOwner(IdentityKind kind, std::string_view subject);
    int CountIdentities(PlayerKey player, IdentityKind kind);
    /// Takes the identity away from whoever had it.
    void Link(PlayerKey player, IdentityKind kind, std::string_view subject);
    /// False when the player had no identity of this kind.
    bool Unlink(PlayerKey player, IdentityKind kind);

    /// The password's hash.
    std::optional<std::string> FindPassword(PlayerKey player);
    void SetPassword(PlayerKey player, std::string_view hash);

    std::optional<TicketRow> FindTicket(std::string_view hash);
    /// Drops the player's oldest tickets, so that at most `limit` remain.
    void AddTicket(std::string_view hash, const TicketRow& ticket, int limit);
    void RemoveTicket(std::string_view hash);

private:
    Database& _database;
};

} // namespace Quorvex::Server
