/*
 * Prints a Json value as text. Dump makes one Printer, which walks the value recursively and
 * appends to a single string, so that nested values build no text of their own. The depth counted
 * on the way sets the blanks after each line break. Strings are copied in runs of plain bytes, and
 * just the characters between the runs are decoded and escaped.
 */
#include "base/Json.h"
#include "base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace Base {
namespace {

/// The bytes that are written as they stand: printable ASCII other than a quote and a backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
    // Control characters, DEL and all bytes from 0x80 stay false, so PrintString decodes them one
    // at a time.
    std::array<bool, 256> plain{};
    for (int byte = ' '; byte <= '~'; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

class Printer {
public:
    explicit Printer(int indent) : _indent(indent) {}

    std::string Text;

    void Print(const Json& json) {
        switch (json.GetKind()) {
        case Json::Kind::Null:
            Text += "null";
            break;
        case Json::Kind::Bool:
            Text += json.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Integer:
            Text += fmt::format_int(json.AsInt64()).c_str();
            break;
        case Json::Kind::Real:
            PrintReal(json.AsDouble());
            break;
        case Json::Kind::String:
            PrintString(json.AsString());
            break;
        case Json::Kind::Array:
            PrintList('[', json.Items(), ']');
            break;
        case Json::Kind::Object:
            PrintList('{', json.Members(), '}');
            break;
        }
    }

private:
    void Print(const JsonMember& member) {
        PrintString(member.Name);
        Text += _indent > 0 ? ": " : ":";
        Print(member.Value);
    }

    // Serves arrays and objects alike: the type of Entry picks the Print overload. An empty list
    // stays "[]" or "{}" even when indenting.
    template <class Entry>
    void PrintList(char open, const std::vector<Entry>& entries, char close) {
        Text += open;
        ++_depth;
        for (const Entry& entry : entries) {
            // Comparing addresses finds the first entry, which takes no comma before it.
            if (&entry != entries.data()) {
                Text += ',';
            }
            BreakLine();
            Print(entry);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the list.
        --_depth;
        if (!entries.empty()) {
            BreakLine();
        }
        Text += close;
    }

    void BreakLine() {
        if (_indent > 0) {
            Text += '\n';
            Text.append(static_cast<std::size_t>(_depth) * _indent, ' ');
        }
    }

    void PrintReal(double value) {
        const std::size_t start = Text.size();
        fmt::format_to(std::back_inserter(Text), "{}", value);
        // Keeps a real apart from an integer: 5.0 prints as "5" and gets ".0", while "1e+20" is
        // left alone. The search begins at start because Text already holds earlier output.
        if (Text.find_first_of(".e", start) == std::string::npos) {
            Text += ".0";
        }
    }

    /// Moves the leading ASCII characters that need no escape, all at once.
    void CopyPlainRun(std::string_view& text) {
        std::size_t length = 0;
        while (length < text.size() && PlainBytes[static_cast<unsigned char>(text[length])]) {
            ++length;
        }
        Text.append(text.data(), length);
        text.remove_prefix(length);
    }

    void PrintString(std::string_view text) {
        // The two strings run in parallel: the character at an index in Escaped is written as a
        // backslash and the letter at that index in Escapes.
        constexpr std::u32string_view Escaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Escapes = "\"\\bfnrt";
        Text += '"';
        // After each run the text is empty or begins with a character that is not plain. For a"b
        // the loop copies a, writes the escaped quote, then copies b.
        for (CopyPlainRun(text); !text.empty(); CopyPlainRun(text)) {
            const char32_t character = Utf8::Take(text);
            if (const std::size_t index = Escaped.find(character); index != Escaped.npos) {
                Text += '\\';
                Text += Escapes[index];
            } else if (character < U' ') {
                Text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
            } else {
                // Encoding the decoded character anew, instead of copying its bytes, is what
                // replaces broken UTF-8.
                Utf8::Append(Text, character);
            }
        }
        Text += '"';
    }

    int _indent;
    int _depth = 0;
};

} // namespace

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Print(*this);
    // A member of a local object is not moved implicitly; without the move the whole text would be
    // copied.
    return std::move(printer.Text);
}

} // namespace Base
