/*
 * Stores the links between login identities and players, the password hashes and the session
 * tickets. Lookups return an empty optional when no row matches; whether a ticket has expired is
 * not checked here, so the caller has to compare `Expires`.
 */
#include "server/store/CredentialTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

std::optional<PlayerKey> CredentialTable::FindOwner(IdentityKind kind, std::string_view subject) {
    return _database.Player("SELECT player FROM identities WHERE kind = ? AND subject = ?", static_cast<int>(kind),
                            subject);
}

int CredentialTable::CountIdentities(PlayerKey player, IdentityKind kind) {
    // INDEXED BY makes SQLite refuse the statement if it cannot use that index, instead of quietly
    // scanning the table. Renaming or dropping the index therefore breaks this query and `Unlink`.
    return _database.Count(
        "SELECT count(*) FROM identities INDEXED BY identities_by_player WHERE player = ? AND kind = ?", player,
        static_cast<int>(kind));
}

void CredentialTable::Link(PlayerKey player, IdentityKind kind, std::string_view subject) {
    _database.Run("REPLACE INTO identities (kind, subject, player) VALUES (?, ?, ?)", static_cast<int>(kind), subject,
                  player);
}

bool CredentialTable::Unlink(PlayerKey player, IdentityKind kind) {
    // Removes every identity of this kind that the player has, not just one.
    return _database.Run("DELETE FROM identities INDEXED BY identities_by_player WHERE player = ? AND kind = ?", player,
                         static_cast<int>(kind)) > 0;
}

std::optional<std::string> CredentialTable::FindPassword(PlayerKey player) {
    return _database.Text("SELECT hash FROM passwords WHERE player = ?", player);
}

void CredentialTable::SetPassword(PlayerKey player, std::string_view hash) {
    _database.Run("REPLACE INTO passwords (player, hash) VALUES (?, ?)", player, hash);
}

std::optional<TicketRow> CredentialTable::FindTicket(std::string_view hash) {
    Query row = _database.Select("SELECT player, expires FROM tickets WHERE hash = ?", hash);
    if (!row.Next()) {
        return std::nullopt;
    }
    return TicketRow{.Player = row.Player(0), .Expires = row.Integer(1)};
}

void CredentialTable::AddTicket(std::string_view hash, const TicketRow& ticket, int limit) {
    // Makes room before the insert: the rows are ordered with the latest expiry first, the first
    // `limit - 1` are skipped, and the rest are deleted. With a limit of 5 and 7 tickets, 4 stay
    // and the new one makes 5. LIMIT -1 means no limit, and SQLite needs it there because OFFSET
    // cannot stand alone.
    _database.Run("DELETE FROM tickets WHERE hash IN "
                  "(SELECT hash FROM tickets WHERE player = ? ORDER BY expires DESC LIMIT -1 OFFSET ?)",
                  ticket.Player, limit - 1);
    _database.Run("INSERT INTO tickets (hash, player, expires) VALUES (?, ?, ?)", hash, ticket.Player, ticket.Expires);
}

void CredentialTable::RemoveTicket(std::string_view hash) {
    _database.Run("DELETE FROM tickets WHERE hash = ?", hash);
}

} // namespace Quorvex::Server
