#pragma once

#include "data/records/AllPlayerData.h"
#include "protocol/Names.h"
#include "server/Context.h"
#include "server/Refusal.h"

namespace Quorvex::Server {

/// The most that one key of user data, or one challenge, may hold.
inline constexpr std::size_t MaxRecordBytes = 128 * 1024;

/// Reads a record that a client has sent as JSON text, or refuses it.
template <class T>
T ReadRecord(std::string_view text) {
    Require(text.size() <= MaxRecordBytes, "The record is too large.", Protocol::ErrorCode::RequestTooLarge);
    return Required(Base::FromJsonText<T>(text, ClientJson));
}

/// Refuses a public record that is larger or further spread than any game makes, since others will be handed it.
void RequireBounded(const PlayerDataPublic& player);

/// `changed`, with those members of `stored` that it lacks, at every depth.
Base::Json KeepUnknownMembers(const Base::Json& stored, Base::Json changed);

/// One of a player's records, read from the user data to be changed and saved. Members that this version does not know
/// are kept.
template <class T, const char* const& Key>
class StoredRecord {
public:
    static bool Exists(Store& store, PlayerKey player) { return store.UserData.Find(player, Key).has_value(); }

    /// Refuses when the player has not saved the record yet.
    StoredRecord(Store& store, PlayerKey player)
        : _store(store), _player(player),
          _stored(Required(
              Base::Json::Parse(Required(store.UserData.Find(player, Key), "The player has no records yet.")))),
          _value(Required(Base::FromJson<T>(_stored))) {}

    /// The caller's.
    explicit StoredRecord(Context& context) : StoredRecord(context.Store, context.Caller) {}

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

    void Save() {
        const std::string text = KeepUnknownMembers(_stored, Base::ToJson(_value)).Dump();
        Require(text.size() <= MaxRecordBytes, "The record is too large.");
        _store.UserData.Set(_player, Key, text);
    }

private:
    Store& _store;
    PlayerKey _player;
    Base::Json _stored;
    T _value;
};

using PrivateRecord = StoredRecord<PlayerData, Protocol::UserDataKey::PlayerData>;
using PublicRecord = StoredRecord<PlayerDataPublic, Protocol::UserDataKey::PlayerDataPublic>;
using QuestRecord = StoredRecord<PlayerQuestData, Protocol::UserDataKey::PlayerQuests>;

} // namespace Quorvex::Server
