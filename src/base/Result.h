#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Base {

/// What went wrong, in one line that can be logged or shown.
struct Error {
    std::string Message;
};

/// A value, or the error that stands in its place. Test it before taking the value:
///
///     auto text = ReadFile(path);
///     if (!text) {
///         return text.GetError();
///     }
///     Use(*text);
///
/// Taking the value of a failed result throws `std::bad_optional_access`.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(const T& value) : _value(value) {}
    Result(T&& value) : _value(std::move(value)) {}
    Result(Error error) : _error(std::move(error)) {}

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& operator*() & { return _value.value(); }
    const T& operator*() const& { return _value.value(); }
    T operator*() && { return std::move(_value.value()); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }
    T ValueOr(T fallback) const { return _value.value_or(std::move(fallback)); }

    const Error& GetError() const { return _error; }
    /// The error's text; empty on success.
    const std::string& Message() const { return _error.Message; }

private:
    std::optional<T> _value;
    Error _error;
};

/// The outcome of work that yields nothing: `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _error(std::move(error)), _ok(false) {}

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const Error& GetError() const { return _error; }
    const std::string& Message() const { return _error.Message; }

private:
    Error _error;
    bool _ok = true;
};

} // namespace Base
