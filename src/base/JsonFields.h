#pragma once

#include "base/JsonCodecs.h"
#include "base/JsonRecord.h"

// A record lists its stored fields once; that list reads and writes it, in that order.
//
//     struct Fleet {
//         std::string Name;
//         std::vector<Ship> Ships;
//         JSON_FIELDS(Name, Ships)
//     };
//
//     std::string text = Base::ToJsonText(fleet);
//     Base::Result<Fleet> back = Base::FromJsonText<Fleet>(text);
//
// A record that needs more writes the operation itself (best in its source file); see `JsonFields` in JsonRecord.h:
//
//     void Ship::Fields(Base::JsonFields& fields) {
//         fields("Name", Name, Base::NullIfEmpty);
//         JSON_MEMBERS(fields, Level, Tactic);
//         fields.Computed("CommandPoints", CommandPoints());
//     }
//
// A field may be a bool, number, enumeration, string, `DateTime`, vector, quaternion, `Json` or record, or an optional,
// smart pointer, array, list, set or map (by text, integer or enumeration) of these. Specialise `JsonCodec` for others.
// A member that is absent or null leaves its field as it was, except that null empties an optional or a pointer.

/// Declares a record's fields, stored under their own names.
#define JSON_FIELDS(...)                                                                                               \
    template <class JsonFieldList>                                                                                     \
    void Fields([[maybe_unused]] JsonFieldList& jsonFields) {                                                          \
        __VA_OPT__(jsonFields.Each(#__VA_ARGS__, __VA_ARGS__);)                                                        \
    }

/// Declares the fields of a derived record, stored after those of its parent.
#define JSON_FIELDS_AFTER(Parent, ...)                                                                                 \
    template <class JsonFieldList>                                                                                     \
    void Fields(JsonFieldList& jsonFields) {                                                                           \
        Parent::Fields(jsonFields);                                                                                    \
        __VA_OPT__(jsonFields.Each(#__VA_ARGS__, __VA_ARGS__);)                                                        \
    }

/// Lists fields under their own names inside a hand-written `Fields`.
#define JSON_MEMBERS(fields, ...) (fields).Each(#__VA_ARGS__, __VA_ARGS__)

namespace Base {

template <class T>
std::string ToJsonText(const T& value, const JsonOptions& options = {}) {
    return ToJson(value, options).Dump();
}

namespace Detail {

Result<> ReadDocument(const Json& json, void* value, ReadFunction read, const JsonOptions& options);

} // namespace Detail

/// Reads over what `value` holds. After an error it may be half changed.
template <class T>
Result<> ReadJsonInto(const Json& json, T& value, const JsonOptions& options = {}) {
    return Detail::ReadDocument(json, &value, &Detail::ReadErased<T>, options);
}

/// An error names the place: `Ships[2].Level: expected an integer, found text`. Null is no record and no list.
template <class T>
Result<T> FromJson(const Json& json, const JsonOptions& options = {}) {
    T value{};
    if (Result<> read = ReadJsonInto(json, value, options); !read) {
        return read.GetError();
    }
    return value;
}

template <class T>
Result<T> FromJsonText(std::string_view text, const JsonOptions& options = {}) {
    const Result<Json> json = Json::Parse(text);
    if (!json) {
        return json.GetError();
    }
    return FromJson<T>(*json, options);
}

} // namespace Base
