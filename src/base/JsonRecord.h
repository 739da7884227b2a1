#pragma once

// What field lists and codecs are written against. Records include JsonFields.h.

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/Result.h"
#include "base/Vector.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>

namespace Base {

struct JsonOptions {
    /// Reading: refuses unknown members, enumeration values without a name, and numbers or booleans given as text.
    bool Strict = false;
    /// Reading: lets unknown members pass although `Strict` is set.
    bool AllowUnknown = false;
    /// Reading: unless empty, a "$type" on a record of fixed type must name one of these.
    std::span<const std::string_view> KnownTypes;
    /// Writing: enumerations that have `ENUM_NAMES` go by name. Reading always takes both forms.
    bool EnumsByName = false;
    /// Writing: a pointer to a record with `JsonTypes` starts with the member "$type".
    bool TypeTags = true;
};

inline constexpr JsonOptions StrictJson{.Strict = true};
inline constexpr JsonOptions EnumsByName{.EnumsByName = true};

/// How one field differs from the rule. They combine with `|`.
enum FieldFlags : unsigned {
    PlainField = 0,
    /// An empty text or list is written as null.
    NullIfEmpty = 1,
    /// Null, or an empty text or list, is not written at all.
    OmitIfEmpty = 2,
    /// Reading fails when the member is absent or null.
    Required = 4,
    /// Enumerations in this field are written by name.
    ByName = 8,
};

constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Ends the reading from inside a codec or a `Fields`. The caller gets `message`, behind the path of the value.
[[noreturn]] void RefuseJson(std::string message);

/// How values of one type are stored. A specialisation has the same two operations.
template <class T>
struct JsonCodec {
    static Json Write(const T& value, const JsonOptions& options);
    static void Read(const Json& json, T& value, const JsonOptions& options);
};

namespace Detail {

// The work is done behind these, so that a record's field list compiles to a few calls.
using ReadFunction = void (*)(const Json&, void*, const JsonOptions&);
using WriteFunction = Json (*)(const void*, const JsonOptions&);

template <class T>
void ReadErased(const Json& json, void* value, const JsonOptions& options) {
    JsonCodec<T>::Read(json, *static_cast<T*>(value), options);
}

template <class T>
Json WriteErased(const void* value, const JsonOptions& options) {
    return JsonCodec<T>::Write(*static_cast<const T*>(value), options);
}

} // namespace Detail

/// What a record's `Fields` is handed: it either reads or writes each field that it is shown.
class JsonFields {
public:
    using Lister = void (*)(void* record, JsonFields& fields);

    static Json WriteRecord(const void* record, Lister list, const JsonOptions& options, std::string_view tag = {});
    static void ReadRecord(const Json& json, void* record, Lister list, const JsonOptions& options);

    template <class T>
    void operator()(std::string_view name, T& field, FieldFlags flags = PlainField) {
        Visit(name, &field, &Detail::ReadErased<T>, &Detail::WriteErased<T>, flags);
    }

    /// A member that is written, and passed over when read.
    template <class T>
    void Computed(std::string_view name, const T& value) {
        Visit(name, const_cast<T*>(&value), nullptr, &Detail::WriteErased<T>, PlainField);
    }

    /// A member that is never written, and passed over even by a strict reading.
    void Ignore(std::string_view name) { Visit(name, nullptr, nullptr, nullptr, PlainField); }

    /// For work that follows a reading, such as dropping a cache. While writing, the record must not be changed.
    bool IsReading() const { return _source != nullptr; }

    template <class... T>
    void Each(const char* names, T&... fields) {
        ((*this)(Detail::TakeName(names), fields), ...);
    }

private:
    JsonFields(const Json* source, const JsonOptions& options) : _source(source), _options(options) {}

    void Visit(std::string_view name, void* field, Detail::ReadFunction read, Detail::WriteFunction write,
               FieldFlags flags);
    void ReadField(std::string_view name, void* field, Detail::ReadFunction read, FieldFlags flags);
    void WriteField(std::string_view name, const void* field, Detail::WriteFunction write, FieldFlags flags);
    void SettleUnclaimed();

    const Json* _source;
    const JsonOptions& _options;
    Json _written;
    std::vector<bool> _claimed;
    /// Where a reading looks first, since members mostly come in the order of the fields.
    std::size_t _nextMember = 0;
    /// Set while the fields to be written are only counted.
    std::size_t* _counted = nullptr;
};

/// One row of the fixed table from which "$type" picks the class behind a pointer. The root of the family has a virtual
/// destructor and `static std::span<const Base::JsonType<Reward>> JsonTypes();`, which returns rows such as
/// `Base::JsonType<Reward>::Of<CoinReward>("CoinReward")`. A tag's namespace, and all after a comma, are passed over.
template <class Root>
struct JsonType {
    std::string_view Name;
    const std::type_info* Type;
    Root* (*Create)();
    JsonFields::Lister List;

    template <class Derived>
    static constexpr JsonType Of(std::string_view name) {
        return {
            name, &typeid(Derived), []() -> Root* { return new Derived(); },
            [](void* root, JsonFields& fields) { static_cast<Derived*>(static_cast<Root*>(root))->Fields(fields); }};
    }
};

template <class T>
Json ToJson(const T& value, const JsonOptions& options = {}) {
    return JsonCodec<T>::Write(value, options);
}

} // namespace Base
