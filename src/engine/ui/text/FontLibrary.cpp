/*
 * Loads the fonts through FreeType, finds glyphs with fallbacks between fonts, and renders them to
 * pictures. Metrics are kept in ems, so that they hold at any size; only Draw works in pixels.
 * Lookups are cached for each requested font, while pictures are drawn anew on each call. Draw
 * changes the size and the glyph slot of a shared face, so calls must not overlap.
 */
#include "engine/ui/text/FontLibrary.h"

#include "base/Files.h"
#include "engine/scene/PerRun.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

/// In the order of `Font`.
constexpr std::array FontFiles{"body.ttf", "body-bold.ttf", "title.ttf", "japanese.ttf", "icons.ttf"};
/// FreeType counts in 64ths of a pixel.
constexpr float SubPixels = 64.0f;

PerRun<FontLibrary> currentLibrary;

float MiddleOf(FT_Face face, Font font) {
    const float unitsPerEm = face->units_per_EM;
    if (font == Font::Icons || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        // The descender is negative, so this is the middle of the line: 800 and -200 at 1000 per
        // em give 0.3.
        return static_cast<float>(face->ascender + face->descender) / 2.0f / unitsPerEm;
    }
    // Half the height of an H, in ems: 700 units at 1000 per em give 0.35.
    return static_cast<float>(face->glyph->metrics.height) / 2.0f / unitsPerEm;
}

/// Blending is done on gamma-encoded values, which thins light strokes on a dark ground; this gives the weight back.
std::uint8_t Embolden(unsigned coverage) {
    constexpr unsigned Full = 255;
    // 128 becomes 149, while 0 and 255 stay as they are; the sum does not pass 255.
    return static_cast<std::uint8_t>(coverage + coverage * (Full - coverage) / (3 * Full));
}

} // namespace

struct FontLibrary::Typeface {
    /// Owned by the FreeType library.
    FT_Face Face = nullptr;
    float Middle = 0.0f;
    std::unordered_map<char32_t, Glyph> Found;
};

void FontLibrary::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Cannot start FreeType");
    }
    // Handed over before the fonts are opened, so that a throw below still closes the library.
    _library.reset(library);

    const std::filesystem::path folder = Base::Files::ShareFolder() / "fonts";
    for (const char* name : FontFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, (folder / name).c_str(), 0, &face) != 0) {
            throw std::runtime_error(fmt::format("Cannot read the font {}", (folder / name).string()));
        }
        // The size before the insertion is the index of this face and so its Font value.
        _faces.push_back({.Face = face, .Middle = MiddleOf(face, static_cast<Font>(_faces.size()))});
    }

    std::ifstream table(folder / "icons.txt");
    std::string name;
    std::uint32_t character = 0;
    while (table >> name >> std::hex >> character) {
        _icons.emplace_hint(_icons.end(), name, character);
    }
}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Current() {
    return *currentLibrary;
}

const FontLibrary::Typeface& FontLibrary::FaceOf(Font font) const {
    return _faces[static_cast<std::size_t>(font)];
}

Glyph FontLibrary::Find(Font font, char32_t character) {
    const auto [entry, isNew] = _faces[static_cast<std::size_t>(font)].Found.try_emplace(character);
    if (isNew) {
        entry->second = Search(font, character);
    }
    return entry->second;
}

Glyph FontLibrary::Search(Font font, char32_t character) const {
    Glyph glyph{.Face = Font::Body};
    // Title falls back to BodyBold, the others to Body, and then to Japanese. If none has the
    // character, index 0 of Body remains, which is the glyph for missing characters.
    for (const Font candidate : {font, font == Font::Title ? Font::BodyBold : Font::Body, Font::Japanese}) {
        if (const FT_UInt index = FT_Get_Char_Index(FaceOf(candidate).Face, character)) {
            glyph = {.Face = candidate, .Index = index};
            break;
        }
    }
    // Only one Japanese file is loaded, so bold text has to make its weight from it.
    glyph.Thickened = glyph.Face == Font::Japanese && (font == Font::Title || font == Font::BodyBold);
    FT_Face face = FaceOf(glyph.Face).Face;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.Index, FT_LOAD_NO_SCALE, &advance);
    glyph.Advance = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    return glyph;
}

char32_t FontLibrary::IconCharacter(std::string_view name) const {
    const auto found = _icons.find(name);
    return found == _icons.end() ? 0 : found->second;
}

float FontLibrary::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Face face = FaceOf(left.Face).Face;
    // Glyph indices mean something only within one face.
    if (left.Face != right.Face || !FT_HAS_KERNING(face)) {
        return 0.0f;
    }
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / static_cast<float>(face->units_per_EM);
}

float FontLibrary::Middle(Font font) const {
    return FaceOf(font).Middle;
}

GlyphPicture FontLibrary::Draw(const Glyph& glyph, float pixelsPerEm, float shift) {
    FT_Face face = FaceOf(glyph.Face).Face;
    // A zero width copies the height, and zero resolutions mean 72 dpi, at which a point is a
    // pixel: 20.5 pixels become 1312.
    FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * SubPixels), 0, 0);
    // Light hinting moves outlines only up and down, so the advances stay true.
    const FT_Int32 hinting = glyph.Face == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, glyph.Index, hinting | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (glyph.Thickened) {
        // Mostly sideways: the level strokes of a dense character would run together.
        constexpr float ExtraEms = 0.045f;
        // At 40 pixels per em this is 115, or 1.8 pixels across, and a third of that in height.
        const FT_Pos extra = std::lround(pixelsPerEm * ExtraEms * SubPixels);
        FT_Outline_EmboldenXY(&face->glyph->outline, extra, extra / 3);
    }
    // Must come before rendering, as a fraction of a pixel changes the coverage: 0.25 moves the
    // outline by 16.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * SubPixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture result{.Pixels = Picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)),
                        .Offset = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int y = 0; y < result.Pixels.Height; ++y) {
        for (int x = 0; x < result.Pixels.Width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            result.Pixels.At(x, y) = Pixel(255, 255, 255, Embolden(bitmap.buffer[y * bitmap.pitch + x]));
        }
    }
    return result;
}

} // namespace Engine
