#pragma once

#include "base/Result.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Base {

struct JsonMember;

/// A JSON value whose objects keep the order of their members. Records go through `JsonFields.h`; this is for
/// documents of no fixed shape. Looking never fails: what is missing reads as null, and a value of another kind
/// as the fallback.
///
///     Json answer = Json::Object({{"success", true}, {"Coins", 5}});
///     answer.Set("Ids", Json::Array({1, 2}));
///     int coins = answer["Coins"].AsInt();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    /// Text nested deeper than this is refused, so that outside input cannot overflow the stack.
    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(std::in_place, value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(std::in_place, static_cast<std::int64_t>(value)) {}
    /// Written with the fewest digits that give the same float back. What is not finite becomes null.
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);

    /// NUL characters after the value end the text. A member name that repeats is an error.
    static Result<Json> Parse(std::string_view text);
    /// One line without blanks, or with `indent` blanks for each level. Broken UTF-8 is replaced.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    /// The fallback also stands for a number that has a fraction or does not fit.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// Empty unless this is a string.
    const std::string& AsString() const;

    /// The number of items or members.
    std::size_t Size() const;

    /// Empty unless this is an array.
    const std::vector<Json>& Items() const;
    /// Turns a value of another kind into an empty array first, as does `Push`.
    std::vector<Json>& EditItems();
    const Json& At(std::size_t index) const;
    Json& Push(Json item);

    /// Empty unless this is an object.
    const std::vector<JsonMember>& Members() const;
    /// Turns a value of another kind into an empty object first, as do `Edit` and `Set`.
    std::vector<JsonMember>& EditMembers();
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member, appended as null if it is missing. Valid until the object gains or loses a member.
    Json& Edit(std::string_view name);
    /// Replaces the member in its place, or appends it.
    Json& Set(std::string_view name, Json value);
    bool Erase(std::string_view name);
    /// Sets every member of `changes`; where both sides hold an object, these are merged in turn.
    void Merge(const Json& changes);

    /// Numbers compare by value; the order of members does not count.
    bool operator==(const Json& other) const;

private:
    Json(std::in_place_t, bool value);
    Json(std::in_place_t, std::int64_t value);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>>
        _value;
};

struct JsonMember {
    std::string Name;
    Json Value;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

} // namespace Base
