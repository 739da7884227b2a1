#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// Names an enumeration's values, for JSON and for `Base::EnumName`. It goes after the enumeration, in its namespace:
///
///     enum class CurrencyType { Coins, Gems };
///     ENUM_NAMES(CurrencyType, Coins, Gems)
#define ENUM_NAMES(Enum, ...)                                                                                          \
    [[maybe_unused]] inline std::span<const ::Base::EnumEntry> NamesOf(Enum) {                                         \
        using enum Enum;                                                                                               \
        static constexpr auto entries = ::Base::Detail::MakeEnumEntries(#__VA_ARGS__, __VA_ARGS__);                    \
        return entries;                                                                                                \
    }

namespace Base {

struct EnumEntry {
    std::string_view Name;
    int Value = 0;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { NamesOf(value); };

/// Empty for a value without a name.
template <NamedEnum T>
std::string_view EnumName(T value) {
    for (const EnumEntry& entry : NamesOf(value)) {
        if (entry.Value == static_cast<int>(value)) {
            return entry.Name;
        }
    }
    return {};
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : NamesOf(T{})) {
        if (entry.Name == name) {
            return static_cast<T>(entry.Value);
        }
    }
    return std::nullopt;
}

namespace Detail {

/// Takes the first name from a macro's stringified arguments: "A, B, C".
constexpr std::string_view TakeName(const char*& names) {
    while (*names == ',' || *names == ' ') {
        ++names;
    }
    const char* start = names;
    while (*names != ',' && *names != ' ' && *names != '\0') {
        ++names;
    }
    return {start, static_cast<std::size_t>(names - start)};
}

template <class... Values>
constexpr std::array<EnumEntry, sizeof...(Values)> MakeEnumEntries(const char* names, Values... values) {
    return {EnumEntry{TakeName(names), static_cast<int>(values)}...};
}

} // namespace Detail
} // namespace Base
