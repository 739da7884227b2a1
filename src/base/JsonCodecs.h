/*
 * Turns C++ values into Json and back, choosing the stored form at compile time. The Write and
 * Read chains of JsonCodec test the type's traits in order and the first match wins; containers,
 * optionals and pointers then come back to a codec for what they hold. The checks that need no
 * template are plain functions, which hand back a value that fits or refuse by throwing. Items and
 * map entries are read through a void pointer and a read function, so that one non-template
 * function can add their place to the path of an error.
 */
#pragma once

// The stored forms of the standard types. Records include JsonFields.h.

#include "base/JsonRecord.h"

namespace Base {
namespace Detail {

// Kept apart from data: a map skips this member as an entry, a strict record does not refuse it,
// and an object that has it is taken for a wrapped list where a list is wanted.
inline constexpr std::string_view TypeTagMember = "$type";

bool ReadBool(const Json& json, const JsonOptions& options);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, const JsonOptions& options);
double ReadReal(const Json& json, double largest, const JsonOptions& options);
std::string ReadString(const Json& json, const JsonOptions& options);
DateTime ReadDateTime(const Json& json);
int ReadEnum(const Json& json, std::span<const EnumEntry> names, const JsonOptions& options);
// The references returned here and by the next two functions point into json, so it must outlive
// their use.
const std::vector<Json>& ReadItems(const Json& json);
const std::vector<Json>& ReadItems(const Json& json, std::size_t count);
const std::vector<JsonMember>& ReadMembers(const Json& json);
// Runs read on value; if that refuses, the index, or the name in ReadMember, is put in front of
// the error's path and the refusal goes on.
void ReadItem(const Json& json, std::size_t index, void* value, ReadFunction read, const JsonOptions& options);
void ReadMember(const Json& json, std::string_view name, void* value, ReadFunction read, const JsonOptions& options);
/// The class that the object's tag names; empty without a tag.
std::string_view ReadTypeTag(const Json& json);
[[noreturn]] void RefuseType(std::string_view name);
/// Objects with "x", "y", "z", "w"; a plain array is read too.
void ReadAxes(const Json& json, std::span<void* const> axes, ReadFunction read, const JsonOptions& options);
// Names the axes by position, so it takes at most four.
Json WriteAxes(std::initializer_list<Json> axes);

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

// Holds for a Fields member that is itself a template too, as long as it accepts a JsonFields.
template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Fields(fields); };
template <class T>
concept Pointer = IsA<T, std::shared_ptr> || IsA<T, std::unique_ptr>;
template <class T>
concept Family = requires { T::JsonTypes(); };
// Tells maps from sets: both have a key_type, but a std::set has no mapped_type.
template <class T>
concept Map = requires { typename T::mapped_type; };
// Holds for std::array, whose length is part of its type and cannot follow the input.
template <class T>
concept FixedList = requires { std::tuple_size<T>::value; };

// Gives each record type a function of one shared signature, so that WriteRecord and ReadRecord
// need no template. The void pointer must come from a T*, since the cast back adjusts nothing.
template <class T>
void ListFields(void* record, JsonFields& fields) {
    static_cast<T*>(record)->Fields(fields);
}

// Looks for the entry of the object's own class, so that a derived object behind a base pointer is
// written whole. The match is exact: a class that is not listed falls through to ToJson, which
// writes it as a plain T without a tag.
template <class T>
Json WritePointee(const T& value, const JsonOptions& options) {
    if constexpr (Family<T>) {
        for (const auto& type : T::JsonTypes()) {
            if (*type.Type == typeid(value)) {
                return JsonFields::WriteRecord(&value, type.List, options, type.Name);
            }
        }
    }
    return ToJson(value, options);
}

// The tag picks the class to create. Without a tag the entry for T itself is used; if T is not
// listed, reading is refused for want of a tag.
template <class T>
std::unique_ptr<T> ReadPointee(const Json& json, const JsonOptions& options) {
    if constexpr (Family<T>) {
        const std::string_view tag = ReadTypeTag(json);
        for (const JsonType<T>& type : T::JsonTypes()) {
            if (type.Name == tag || (tag.empty() && *type.Type == typeid(T))) {
                // Owned before it is filled, so that a refusal while reading the fields frees it.
                std::unique_ptr<T> value(type.Create());
                JsonFields::ReadRecord(json, value.get(), type.List, options);
                return value;
            }
        }
        RefuseType(tag);
    } else {
        auto value = std::make_unique<T>();
        JsonCodec<T>::Read(json, *value, options);
        return value;
    }
}

// Object names must be text: a string key is used as it is, another key is dumped, so that the
// integer 7 becomes "7". Members are appended without a search for the name, which rests on the
// map's keys being unique.
template <class T>
Json WriteMap(const T& map, const JsonOptions& options) {
    JsonOptions keyOptions = options;
    keyOptions.EnumsByName = true;
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
        const Json name = ToJson(key, keyOptions);
        object.EditMembers().push_back({name.IsString() ? name.AsString() : name.Dump(), ToJson(value, options)});
    }
    return object;
}

// Replaces the map's contents rather than adding to them.
template <class T>
void ReadMap(const Json& json, T& map, const JsonOptions& options) {
    map.clear();
    for (const auto& [name, member] : ReadMembers(json)) {
        if (name != TypeTagMember) {
            typename T::key_type key{};
            // A key is text even when it stands for a number. It is read with default options,
            // because Strict from the caller would refuse "7" for an integer key.
            ReadMember(name, name, &key, &ReadErased<typename T::key_type>, {});
            // The entry is made before its value is read, so a null member still leaves a default
            // one. Names that give the same key, such as "7" and "07" for integers, share one
            // entry and the later is read over the earlier.
            ReadMember(member, name, &map[key], &ReadErased<typename T::mapped_type>, options);
        }
    }
}

// A fixed list needs exactly as many items as it has places and is read in place. Other lists are
// cleared, and each item starts from a fresh value, so nothing of the old contents shows through.
template <class T>
void ReadList(const Json& json, T& list, const JsonOptions& options) {
    using Item = typename T::value_type;
    std::size_t index = 0;
    if constexpr (FixedList<T>) {
        for (const Json& source : ReadItems(json, list.size())) {
            ReadItem(source, index, &list[index], &ReadErased<Item>, options);
            ++index;
        }
    } else {
        list.clear();
        for (const Json& source : ReadItems(json)) {
            Item item{};
            ReadItem(source, index++, &item, &ReadErased<Item>, options);
            // Containers with a key_type are taken for sets; inserting into a std::set drops
            // repeated items silently.
            if constexpr (requires { typename T::key_type; }) {
                list.insert(std::move(item));
            } else {
                list.push_back(std::move(item));
            }
        }
    }
}

} // namespace Detail

// The order of the tests matters: a std::string also has begin(), and is stored as text because
// the conversion to Json is tried before the list.
template <class T>
Json JsonCodec<T>::Write(const T& value, [[maybe_unused]] const JsonOptions& options) {
    if constexpr (Detail::Record<T>) {
        return JsonFields::WriteRecord(&value, &Detail::ListFields<T>, options);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            // A value that has no name is stored as its number even when names are asked for.
            if (options.EnumsByName && !EnumName(value).empty()) {
                return EnumName(value);
            }
        }
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (Detail::IsA<T, std::optional>) {
        return value ? ToJson(*value, options) : Json();
    } else if constexpr (Detail::Pointer<T>) {
        return value ? Detail::WritePointee(*value, options) : Json();
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (Detail::Map<T>) {
        return Detail::WriteMap(value, options);
    } else {
        static_assert(requires { value.begin(); }, "This type needs JSON_FIELDS or a JsonCodec");
        Json array = Json::Array();
        for (const typename T::value_type& item : value) {
            array.Push(ToJson(item, options));
        }
        return array;
    }
}

// Json, optionals and pointers are tested before the check for null, because null means something
// to them. For the types after it null returns early and the value stays as it was.
template <class T>
void JsonCodec<T>::Read(const Json& json, T& value, [[maybe_unused]] const JsonOptions& options) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (Detail::IsA<T, std::optional>) {
        value.reset();
        if (!json.IsNull()) {
            value = typename T::value_type{};
            JsonCodec<typename T::value_type>::Read(json, *value, options);
        }
    } else if constexpr (Detail::Pointer<T>) {
        value.reset();
        if (!json.IsNull()) {
            // The const is removed so that a pointer to const can be filled; the result converts
            // back on assignment.
            value = Detail::ReadPointee<std::remove_const_t<typename T::element_type>>(json, options);
        }
    } else if (json.IsNull()) {
        return;
    } else if constexpr (Detail::Record<T>) {
        // bool has its own branch below, before the integers, because std::is_integral_v holds for
        // it as well.
        JsonFields::ReadRecord(json, &value, &Detail::ListFields<T>, options);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = Detail::ReadBool(json, options);
    } else if constexpr (std::is_integral_v<T>) {
        // Compared as unsigned 64-bit numbers, so that the limit fits the signed type that
        // ReadInteger takes: a std::uint8_t accepts 0 to 255, a std::uint64_t 0 to INT64_MAX.
        constexpr auto Max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), Max, options));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(Detail::ReadReal(json, std::numeric_limits<T>::max(), options));
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(Detail::ReadEnum(json, NamesOf(T{}), options));
    } else if constexpr (std::is_enum_v<T>) {
        // Without names only numbers can be read, or numbers in text when Strict is off.
        value = static_cast<T>(Detail::ReadEnum(json, {}, options));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = Detail::ReadString(json, options);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = Detail::ReadDateTime(json);
    } else if constexpr (Detail::Map<T>) {
        Detail::ReadMap(json, value, options);
    } else {
        static_assert(requires { value.begin(); }, "This type needs JSON_FIELDS or a JsonCodec");
        Detail::ReadList(json, value, options);
    }
}

// A float vector (1, 2, 3) is written as {"x":1.0,"y":2.0,"z":3.0}.
template <glm::length_t Length, class T>
struct JsonCodec<glm::vec<Length, T>> {
    static Json Write(const glm::vec<Length, T>& value, const JsonOptions&) {
        if constexpr (Length == 2) {
            return Detail::WriteAxes({value.x, value.y});
        } else if constexpr (Length == 3) {
            return Detail::WriteAxes({value.x, value.y, value.z});
        } else {
            return Detail::WriteAxes({value.x, value.y, value.z, value.w});
        }
    }

    static void Read(const Json& json, glm::vec<Length, T>& value, const JsonOptions& options) {
        // Passing the address of each component lets one ReadAxes serve all lengths and component
        // types. An axis that is absent or null keeps its value.
        std::array<void*, Length> axes{};
        for (glm::length_t i = 0; i < Length; ++i) {
            axes[i] = &value[i];
        }
        Detail::ReadAxes(json, axes, &Detail::ReadErased<T>, options);
    }
};

template <>
struct JsonCodec<Quaternion> {
    static Json Write(const Quaternion& value, const JsonOptions& options);
    static void Read(const Json& json, Quaternion& value, const JsonOptions& options);
};

} // namespace Base
