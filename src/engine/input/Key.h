#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftControl, RightControl, LeftShift, RightShift,
    Count
};
// clang-format on

/// The key whose enumerator is spelled `name`.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Engine
