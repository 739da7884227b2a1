/*
 * Turns JSON text into a `Json` tree, or into an error message. `Json::Parse` hands the text to a
 * `Parser`, whose single cursor `_at` is moved on by each reading method past what it took. A
 * first sweep counts the entries of lists and objects; the recursive descent then reads the values
 * and takes those counts in the same order of opening, so a parser serves for one document only.
 * Errors leave by throwing `Fault`, which `Parse` catches, and the half-built tree is dropped on
 * the way.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <utility>

namespace Base {
namespace {

/// The bytes that a string holds as they stand: ASCII that is neither a control character, a quote nor a backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
    std::array<bool, 256> plain{};
    // The range takes in 0x7F, which JSON lets stand unescaped. Bytes from 0x80 up stay false, so
    // that `ReadString` sends them to the UTF-8 check.
    for (int byte = 0x20; byte < 0x80; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

/// The bytes that open or close a string, a list or an object, or part their entries.
constexpr std::array<bool, 256> StructuralBytes = [] {
    std::array<bool, 256> structural{};
    for (const char byte : std::string_view("\"{}[],")) {
        structural[static_cast<unsigned char>(byte)] = true;
    }
    return structural;
}();

/// A parse error, thrown inside the parser only and turned into the result's message.
struct Fault {
    std::string Message;
};

/// Reads the text in one pass, without going through events, and builds each value where it belongs.
class Parser {
public:
    explicit Parser(std::string_view text) : _begin(text.data()), _at(_begin), _end(_begin + text.size()) {}

    Json Document() {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_begin, _end).starts_with(byteOrderMark)) {
            _at += byteOrderMark.size();
        }
        // Must run before the first list or object opens, since `OpenEntries` takes its counts; it
        // leaves `_at` where it was.
        CountEntries();
        Json root;
        SkipBlanks();
        ReadValue(root, 0);
        SkipBlanks();
        if (_at != _end) {
            Fail(fmt::format("unexpected {} after the value", Quoted()));
        }
        return root;
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        // Counted only now, so that reading never pays for it.
        const auto line = 1 + std::count(_begin, _at, '\n');
        const char* lineStart = _at;
        while (lineStart != _begin && lineStart[-1] != '\n') {
            --lineStart;
        }
        throw Fault{fmt::format("parse error at line {}, column {}: {}", line, _at - lineStart + 1, what)};
    }

    /// Names the character at the reading place, never quoting more of the input, which may hold a secret.
    std::string Quoted() const {
        if (_at == _end) {
            return "end of input";
        }
        const auto byte = static_cast<unsigned char>(*_at);
        return byte >= 0x20 && byte < 0x7f ? fmt::format("'{}'", *_at) : fmt::format("byte 0x{:02X}", byte);
    }

    void SkipBlanks() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    // Chooses the reader by one byte, so blanks must be skipped beforehand. `depth` is the number
    // of lists and objects already open around the value.
    void ReadValue(Json& value, int depth) {
        if (_at == _end) {
            Fail("unexpected end of input; expected a value");
        }
        switch (*_at) {
        case '{':
            ReadObject(value, depth);
            return;
        case '[':
            ReadArray(value, depth);
            return;
        case '"':
            value = ReadString();
            return;
        case 't':
            ReadWord("true");
            value = true;
            return;
        case 'f':
            ReadWord("false");
            value = false;
            return;
        case 'n':
            // Leaves `value` as it came, which works because each caller passes a freshly built
            // `Json`.
            ReadWord("null");
            return;
        default:
            if (*_at == '-' || (*_at >= '0' && *_at <= '9')) {
                value = ReadNumber();
                return;
            }
            Fail(fmt::format("unexpected {}; expected a value", Quoted()));
        }
    }

    // Bounds the recursion, and with it the use of the stack. The outermost list or object has
    // depth 0, so exactly `Json::MaxDepth` levels may nest and the next one fails.
    void Open(int depth) {
        if (depth == Json::MaxDepth) {
            Fail(fmt::format("nested deeper than {} levels", Json::MaxDepth));
        }
        ++_at;
        SkipBlanks();
    }

    /// Moves past the comma after a member or an item and returns true, or past `closing` and returns false.
    bool ReadSeparator(char closing) {
        SkipBlanks();
        if (_at != _end && *_at == ',') {
            ++_at;
            // The blanks after the comma go too, since `ReadValue` and the test for a member name
            // expect to stand on the first byte. A comma promises another entry, so `[1,]` fails
            // at the bracket.
            SkipBlanks();
            return true;
        }
        if (_at != _end && *_at == closing) {
            ++_at;
            return false;
        }
        Fail(fmt::format("unexpected {}; expected ',' or '{}'", Quoted(), closing));
    }

    /// Counts the entries of each list and object, in the order in which they open, so that each is given its room at
    /// once. Only a hint: the reading proper judges the text.
    void CountEntries() {
        std::vector<std::size_t> open;
        for (const char* at = _at; at != _end; ++at) {
            if (!StructuralBytes[static_cast<unsigned char>(*at)]) {
                continue;
            }
            switch (*at) {
            case '"':
                // Jumps over strings whole, so that a comma or bracket inside one is not counted.
                at = EndOfString(at + 1);
                break;
            case '{':
            case '[':
                open.push_back(_entries.size());
                _entries.push_back(0);
                break;
            case '}':
            case ']':
                // Nothing has checked the text yet, so a stray closing bracket may find nothing
                // open, and a `}` is let close a `[`.
                if (!open.empty()) {
                    open.pop_back();
                }
                break;
            case ',':
                if (!open.empty()) {
                    ++_entries[open.back()];
                }
                break;
            default:
                break;
            }
            // An unclosed string has put `at` on the end already; the loop's `++at` would step
            // past it and miss the stop condition.
            if (at == _end) {
                break;
            }
        }
    }

    /// The closing quote of the string that starts at `at`, or the end.
    const char* EndOfString(const char* at) const {
        for (;;) {
            const auto* quote = static_cast<const char*>(std::memchr(at, '"', static_cast<std::size_t>(_end - at)));
            if (!quote) {
                return _end;
            }
            // A quote is escaped when an odd number of backslashes stands right before it. In
            // `a\\"` there are two, which pair up, so the quote closes the string; in `a\"` there
            // is one, so the search goes on after the quote.
            const char* escapes = quote;
            while (escapes != at && escapes[-1] == '\\') {
                --escapes;
            }
            if ((quote - escapes) % 2 == 0) {
                return quote;
            }
            at = quote + 1;
        }
    }

    /// The room for the list or object that opens next.
    std::size_t Entries(bool isEmpty) {
        // Lists and objects open here in the order in which `CountEntries` met them, so a running
        // index finds the right count. It moves on for empty ones too, or all later counts would
        // be off by one.
        const std::size_t commas = _nextEntries < _entries.size() ? _entries[_nextEntries] : 0;
        ++_nextEntries;
        // Each entry takes a byte and a separator at the least, so a text of bare commas cannot ask for more.
        return isEmpty ? 0 : std::min(commas + 1, static_cast<std::size_t>(_end - _at) / 2 + 1);
    }

    /// Opens a list or an object and gives its entries their room; true when it closes at once.
    template <class Entry>
    bool OpenEntries(std::vector<Entry>& entries, int depth, char close) {
        Open(depth);
        const bool isEmpty = _at != _end && *_at == close;
        entries.reserve(Entries(isEmpty));
        _at += isEmpty ? 1 : 0;
        return isEmpty;
    }

    void ReadArray(Json& value, int depth) {
        std::vector<Json>& items = value.EditItems();
        if (OpenEntries(items, depth, ']')) {
            return;
        }
        do {
            // The reference from `emplace_back` stays good during the recursion, because nested
            // values grow their own vectors and not `items`.
            ReadValue(items.emplace_back(), depth + 1);
        } while (ReadSeparator(']'));
    }

    void ReadObject(Json& value, int depth) {
        std::vector<JsonMember>& members = value.EditMembers();
        if (OpenEntries(members, depth, '}')) {
            return;
        }
        do {
            if (_at == _end || *_at != '"') {
                Fail(fmt::format("unexpected {}; expected a member name", Quoted()));
            }
            members.emplace_back(ReadString(), Json());
            SkipBlanks();
            if (_at == _end || *_at != ':') {
                Fail(fmt::format("unexpected {}; expected ':'", Quoted()));
            }
            ++_at;
            SkipBlanks();
            ReadValue(members.back().Value, depth + 1);
        } while (ReadSeparator('}'));
        // Waits until all members are in: `_names` keeps pointers into `members`, which must not
        // grow while they are used. Nested objects are done with `_names` by now, so one buffer
        // serves all.
        RequireDistinctNames(members);
    }

    /// Compares names only where their hashes meet.
    void RequireDistinctNames(const std::vector<JsonMember>& members) {
        if (members.size() < 2) {
            return;
        }
        _names.clear();
        for (const JsonMember& member : members) {
            _names.push_back({std::hash<std::string_view>()(member.Name), &member.Name});
        }
        std::ranges::sort(_names, {}, &NameHash::Hash);
        for (auto first = _names.begin(), next = first + 1; next != _names.end(); ++first, ++next) {
            if (first->Hash != next->Hash) {
                continue;
            }
            // Goes through the whole run of equal hashes, not just the neighbour, since a
            // different name with the same hash may stand between two equal ones.
            for (auto other = next; other != _names.end() && other->Hash == first->Hash; ++other) {
                if (*other->Name == *first->Name) {
                    throw Fault{fmt::format("the member \"{}\" appears twice", *first->Name)};
                }
            }
        }
    }

    void ReadWord(std::string_view word) {
        // The length is cut to what is left, so `tru` at the end of the text is compared without
        // reading past it. What follows the word is judged later: `truex` fails at the `x`.
        if (std::string_view(_at, std::min<std::size_t>(word.size(), _end - _at)) != word) {
            Fail("invalid literal");
        }
        _at += word.size();
    }

    std::size_t ReadDigits() {
        const char* start = _at;
        while (_at != _end && *_at >= '0' && *_at <= '9') {
            ++_at;
        }
        return static_cast<std::size_t>(_at - start);
    }

    Json ReadNumber() {
        const char* start = _at;
        if (*_at == '-') {
            ++_at;
        }
        const char* integral = _at;
        const std::size_t digits = ReadDigits();
        if (digits == 0 || (digits > 1 && *integral == '0')) {
            Fail("invalid number");
        }
        bool isInteger = true;
        // The power of ten of the first digit that is not zero, as far as it matters.
        std::int64_t magnitude = static_cast<std::int64_t>(digits) - 1;
        if (_at != _end && *_at == '.') {
            ++_at;
            isInteger = false;
            const char* fraction = _at;
            if (ReadDigits() == 0) {
                Fail("invalid number; expected a digit after '.'");
            }
            if (*integral == '0') {
                // For `0.001` the first digit other than zero is at index 2, which gives -1 - 2 =
                // -3, as in 1e-3.
                magnitude = -1 - (std::find_if(fraction, _at, [](char digit) { return digit != '0'; }) - fraction);
            }
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            isInteger = false;
            const bool isNegative = _at != _end && *_at == '-';
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                ++_at;
            }
            const char* exponent = _at;
            if (ReadDigits() == 0) {
                Fail("invalid number; expected a digit in the exponent");
            }
            // Digits past this point are not added up, so an exponent of any length cannot
            // overflow `power`, which stays below ten million.
            constexpr std::int64_t farEnough = 1'000'000;
            std::int64_t power = 0;
            for (const char* digit = exponent; digit != _at && power < farEnough; ++digit) {
                power = power * 10 + (*digit - '0');
            }
            // `12e400` comes to 1 + 400 = 401 and is refused below as too large; `12e-400` comes
            // to -399 and reads as zero.
            magnitude += isNegative ? -power : power;
        }
        if (isInteger) {
            std::int64_t integer = 0;
            // An integer beyond 64 bits fails here and falls through to be read as a `double`;
            // 9223372036854775808 is the first such positive one.
            if (std::from_chars(start, _at, integer).ec == std::errc()) {
                return integer;
            }
        }
        double real = 0;
        // `from_chars` reports too large and too small alike with this code and leaves `real` as
        // it was, so `magnitude` has to tell them apart.
        if (std::from_chars(start, _at, real).ec == std::errc::result_out_of_range) {
            // Too small to tell from zero is zero; too large to hold is refused.
            if (magnitude > 0) {
                Fail("number overflow");
            }
            real = *start == '-' ? -0.0 : 0.0;
        }
        return real;
    }

    // Starts on the opening quote and leaves `_at` past the closing one. Runs of plain bytes are
    // appended whole, and the loop stops only at a byte that needs a decision.
    std::string ReadString() {
        ++_at;
        std::string text;
        for (;;) {
            const char* run = _at;
            while (_at != _end && PlainBytes[static_cast<unsigned char>(*_at)]) {
                ++_at;
            }
            text.append(run, _at);
            if (_at == _end) {
                Fail("unexpected end of input; expected '\"'");
            }
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte == '"') {
                ++_at;
                return text;
            }
            if (byte == '\\') {
                ReadEscape(text);
            } else if (byte < 0x20) {
                Fail("invalid string: control characters must be escaped");
            } else {
                ReadMultibyte(text);
            }
        }
    }

    void ReadEscape(std::string& text) {
        ++_at;
        if (_at == _end) {
            Fail("unexpected end of input; expected an escape");
        }
        const char escaped = *_at++;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            text += escaped;
            return;
        case 'b':
            text += '\b';
            return;
        case 'f':
            text += '\f';
            return;
        case 'n':
            text += '\n';
            return;
        case 'r':
            text += '\r';
            return;
        case 't':
            text += '\t';
            return;
        case 'u':
            break;
        default:
            // Steps back onto the offending character, so that the reported column points at it.
            --_at;
            Fail("invalid string: forbidden escape");
        }
        char32_t point = ReadHex();
        if (point >= 0xDC00 && point <= 0xDFFF) {
            Fail("invalid string: a low surrogate must follow a high one");
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') {
                Fail("invalid string: a high surrogate must be followed by a low one");
            }
            _at += 2;
            const char32_t low = ReadHex();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail("invalid string: a high surrogate must be followed by a low one");
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, point);
    }

    // Takes exactly four digits, so the result is at most 0xFFFF. On failure `_at` stays on the
    // bad digit.
    char32_t ReadHex() {
        char32_t point = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            if (_at == _end) {
                Fail("unexpected end of input; expected four hexadecimal digits");
            }
            const char digit = *_at;
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0) {
                Fail("invalid string: expected four hexadecimal digits after \\u");
            }
            point = point * 16 + static_cast<char32_t>(value);
        }
        return point;
    }

    // The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82
    // AC. `ReadEscape` makes sure that `point` is no surrogate.
    static void AppendUtf8(std::string& text, char32_t point) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    /// Takes one well-formed UTF-8 sequence: no overlong forms, no surrogates, nothing past U+10FFFF.
    void ReadMultibyte(std::string& text) {
        const auto lead = static_cast<unsigned char>(*_at);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Only the second byte has a narrower range for some leads: after 0xE0 a lower one
            // would be overlong, and after 0xED a higher one would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // In the same way 0xF0 shuts out overlong forms and 0xF4 what lies past U+10FFFF, so
            // F4 90 80 80 fails at its second byte.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail("invalid string: ill-formed UTF-8 byte");
        }
        // Tested before the loop, which reads up to `length - 1` bytes ahead.
        if (_end - _at < length) {
            Fail("invalid string: ill-formed UTF-8 byte");
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_at[i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                _at += i;
                Fail("invalid string: ill-formed UTF-8 byte");
            }
        }
        text.append(_at, _at + length);
        _at += length;
    }

    const char* _begin;
    const char* _at;
    const char* _end;

    struct NameHash {
        std::size_t Hash;
        const std::string* Name;
    };

    std::vector<NameHash> _names;
    std::vector<std::size_t> _entries;
    std::size_t _nextEntries = 0;
};

} // namespace

Result<Json> Json::Parse(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    try {
        return Parser(text).Document();
    } catch (Fault& fault) {
        return Error{std::move(fault.Message)};
    }
}

} // namespace Base
