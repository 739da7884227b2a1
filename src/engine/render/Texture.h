#pragma once

#include "engine/render/GpuIdentity.h"
#include "engine/render/Picture.h"

namespace Engine {

struct TextureOptions {
    /// For pictures that are drawn much smaller than they are. Leave it off for atlases that keep changing.
    bool Mipmaps = true;
    bool Repeat = false;
};

/// A picture that can be drawn. It lives in memory and reaches the GPU when first drawn, so it needs no GL.
/// Texture coordinate (0, 0) is the picture's top left corner. Shaders read premultiplied alpha.
class Texture {
public:
    explicit Texture(Picture picture, TextureOptions options = {});
    virtual ~Texture() = default;

    /// These give nothing when the `Picture` operation of the same purpose does.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file, int svgSide = 0);
    static std::shared_ptr<Texture> FromSvg(std::string_view document, int side = 0);

    int Width() const { return _picture.Width; }
    int Height() const { return _picture.Height; }
    const TextureOptions& Options() const { return _options; }
    /// Holds no pixels for a render texture.
    const Picture& GetPicture() const { return _picture; }
    bool IsRenderTexture() const { return _picture.Pixels.empty(); }

    /// Copies `patch` in with its top left corner at (x, y); what does not fit is left out. Only the rows that
    /// changed are sent to the GPU again.
    void Write(int x, int y, const Picture& patch);
    /// Takes another picture, of any size.
    void Replace(Picture picture);

    const GpuIdentity& Identity() const { return _identity; }
    /// Rises with every change.
    std::uint32_t Version() const { return _version; }
    /// The first row and the row after the last that changed since `version`.
    std::pair<int, int> RowsChangedSince(std::uint32_t version) const;

private:
    Picture _picture;
    TextureOptions _options;
    GpuIdentity _identity;
    std::uint32_t _version = 0;
    std::vector<std::uint32_t> _rowVersions;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A texture that a camera draws into (`Camera::Target`), with a depth buffer. It keeps its picture when the camera
/// stops, and is shown the same way up as any other texture. Transparent until drawn.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
};

} // namespace Engine
