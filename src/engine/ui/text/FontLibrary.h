#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Font.h"

#include <array>
#include <map>
#include <memory>
#include <string>

struct FT_LibraryRec_;

namespace Engine {

/// One character's drawing in one typeface. Lengths are in ems.
struct Glyph {
    Font Face = Font::Body;
    /// Zero is the typeface's box for characters that it lacks.
    std::uint32_t Index = 0;
    float Advance = 0.0f;
    /// Drawn with heavier strokes, where a typeface with no bold cut stands in for a bold one.
    bool Thickened = false;
};

/// A glyph in white pixels.
struct GlyphPicture {
    Picture Pixels;
    /// From the pen on the baseline to the picture's top left corner, y up.
    Base::Vector2Int Offset;
};

/// Opens the typefaces, measures their glyphs and draws them. Measures do not depend on the size, so a text breaks
/// into the same lines on every screen.
class FontLibrary {
public:
    /// Throws `std::runtime_error` when a font file cannot be read.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The one of the current run.
    static FontLibrary& Current();

    /// From `font`, or else from the first other typeface that has the character.
    Glyph Find(Font font, char32_t character);
    /// Zero for an unknown name.
    char32_t IconCharacter(std::string_view name) const;
    /// What to add to the advance of `left`, in ems.
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// How far above the baseline the middle of a capital letter or an icon lies, in ems.
    float Middle(Font font) const;

    /// `shift` moves the glyph right by a fraction of a pixel.
    GlyphPicture Draw(const Glyph& glyph, float pixelsPerEm, float shift);

private:
    struct Typeface;
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    const Typeface& FaceOf(Font font) const;
    Glyph Search(Font font, char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::vector<Typeface> _faces;
    std::map<std::string, char32_t, std::less<>> _icons;
};

} // namespace Engine
