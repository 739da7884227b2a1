/*
 * Queues messages for each player until they are taken, which empties the player's queue.
 */
#include "server/store/PushTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

// A repeated function replaces the waiting message and its text, and moves to the end of the queue
// because the new row gets a new key.
void PushTable::Add(PlayerKey player, std::string_view function, std::string_view text) {
    _database.Run("REPLACE INTO push_messages (player, function, text) VALUES (?, ?, ?)", player, function, text);
}

std::vector<PushRow> PushTable::Take(PlayerKey player) {
    std::vector<PushRow> messages;
    for (Query row = _database.Select("SELECT function, text FROM push_messages WHERE player = ? ORDER BY key", player);
         row.Next();) {
        messages.push_back({.Function = row.Text(0), .Text = row.Text(1)});
    }
    _database.Run("DELETE FROM push_messages WHERE player = ?", player);
    return messages;
}

} // namespace Quorvex::Server
