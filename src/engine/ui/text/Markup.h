#pragma once

#include "engine/math/Color.h"
#include "engine/ui/text/FontLibrary.h"

#include <optional>
#include <vector>

namespace Engine {

/// One character of a text, with the style that the tags before it gave it.
struct Letter {
    char32_t Character = 0;
    Engine::Glyph Glyph;
    /// Relative to the text's font size.
    float Scale = 1.0f;
    /// In ems of the text's font size, with kerning and letter spacing.
    float Advance = 0.0f;
    /// Empty for the text's own colour.
    std::optional<Color> Tint;
};

struct MarkupOptions {
    Font Face = Font::Body;
    /// Off, tags are shown as they are written.
    bool Tags = true;
    bool Capitals = false;
    /// In ems.
    float LetterSpacing = 0.0f;
};

/// Turns UTF-8 text into letters. `Text` lists the tags; anything else between angle brackets is ordinary text.
void ReadMarkup(std::string_view text, const MarkupOptions& options, std::vector<Letter>& letters);

/// What the letters say, without their icons.
std::string PlainText(std::span<const Letter> letters);

} // namespace Engine
