/*
 * Keeps one text per player and key in the `user_data` table, and can pick an integer member out
 * of a text that is a JSON object. Each lookup reads the row; what `FindInteger` remembers only
 * saves the decoding. `Set` and `Remove` therefore leave `_remembered` alone: a changed text no
 * longer compares equal and is decoded anew.
 */
#include "server/store/UserDataTable.h"

#include "server/store/Database.h"

namespace Quorvex::Server {

namespace {

/// Bounds the texts kept to recognise a repeated read.
constexpr std::size_t MaxRememberedBytes = 4 * 1024 * 1024;

} // namespace

std::optional<std::string> UserDataTable::Find(PlayerKey player, std::string_view key) {
    return _database.Text("SELECT value FROM user_data WHERE player = ? AND name = ?", player, key);
}

std::optional<std::int64_t> UserDataTable::FindInteger(PlayerKey player, std::string_view key, std::string_view member,
                                                       std::int64_t fallback) {
    Query row = _database.Select("SELECT value FROM user_data WHERE player = ? AND name = ?", player, key);
    if (!row.Next()) {
        return std::nullopt;
    }
    const std::string_view text = row.View(0);
    const auto place = std::tuple(player, key, member);
    // The fallback is applied on the way out and not remembered, so callers may pass different
    // ones for the same member.
    if (const auto found = _remembered.find(place); found != _remembered.end() && found->second.Text == text) {
        return found->second.Value.value_or(fallback);
    }
    // The quotes make the member one name in the path, so `a.b` does not look for `b` inside `a`.
    Query extract = _database.Select("SELECT json_extract(?, '$.\"' || ? || '\"')", text, member);
    extract.Next();
    Remembered remembered{.Text = std::string(text), .Value = extract.OptionalInteger(0)};
    // When the next text would pass the limit, everything is dropped at once. A single text above
    // the limit is still remembered, alone.
    if (_rememberedBytes + text.size() > MaxRememberedBytes) {
        _remembered.clear();
        _rememberedBytes = 0;
    }
    _rememberedBytes += text.size();
    const auto [entry, isNew] = _remembered.try_emplace(std::tuple(player, std::string(key), std::string(member)));
    if (!isNew) {
        // The entry held an older text, whose size leaves the count: 130 bytes in place of 100 add
        // 30.
        _rememberedBytes -= entry->second.Text.size();
    }
    entry->second = std::move(remembered);
    return entry->second.Value.value_or(fallback);
}

std::map<std::string, std::string> UserDataTable::All(PlayerKey player) {
    std::map<std::string, std::string> values;
    for (Query row = _database.Select("SELECT name, value FROM user_data WHERE player = ?", player); row.Next();) {
        values.emplace(row.Text(0), row.Text(1));
    }
    return values;
}

void UserDataTable::Set(PlayerKey player, std::string_view key, std::string_view value) {
    // Most saves replace a text, which an update does without first trying to insert it.
    if (_database.Run("UPDATE user_data SET value = ? WHERE player = ? AND name = ?", value, player, key) == 0) {
        _database.Run("INSERT INTO user_data (player, name, value) VALUES (?, ?, ?)", player, key, value);
    }
}

void UserDataTable::Remove(PlayerKey player, std::string_view key) {
    _database.Run("DELETE FROM user_data WHERE player = ? AND name = ?", player, key);
}

} // namespace Quorvex::Server
