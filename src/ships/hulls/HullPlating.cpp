/*
 * Turns patches, rings, nozzles and sockets into painted polygons, which pile up in one mesh
 * builder until Take hands them over. Cover splits a patch into panels and gives each its detail,
 * as a flat decal just above the panel or as a raised block. Use sets the paint for the faces that
 * follow, so it has to come before them. At the fine level it also draws a random wear, so the
 * order of calls decides how a hull looks, and an added or moved call changes what comes after it.
 */
#include "ships/hulls/HullPlating.h"

namespace Quorvex {
namespace {

using Engine::Vector3;

/// How far paint floats over its panel: enough for the depth buffer at any fighting distance.
constexpr float DecalLift = 0.002f;
/// Windows are as large on every hull, which is what makes a large one look large.
constexpr float WindowPitch = 0.075f;
constexpr float WindowHeight = 0.022f;
constexpr float LitWindowShare = 0.8f;
constexpr int SlatsPerPanel = 3;
constexpr int GreeblesPerPanel = 2;
// Heights, as shares of the panel size.
constexpr float PlateHeight = 0.05f;
constexpr float RibHeight = 0.11f;
constexpr float GreebleHeight = 0.12f;

// Rounds to the nearest whole number but never below 1: a length of 1.0 at a pitch of 0.3 gives 3
// panels, and a length of 0.1 still gives one.
int CountAlong(float length, float pitch) {
    return std::max(1, static_cast<int>(std::lround(length / pitch)));
}

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// A scale above 1 widens the ring instead, as AddSocket does for its foot.
HullRing Shrunk(const HullRing& ring, float scale, Vector3 shift) {
    const Vector3 middle = MiddleOf(ring);
    HullRing shrunk;
    for (const Vector3& corner : ring) {
        shrunk.push_back(middle + (corner - middle) * scale + shift);
    }
    return shrunk;
}

} // namespace

Vector3 MiddleOf(std::span<const Vector3> corners) {
    Vector3 sum(0);
    for (const Vector3& corner : corners) {
        sum += corner;
    }
    return sum / static_cast<float>(corners.size());
}

Vector3 HullPatch::At(float u, float v) const {
    return glm::mix(glm::mix(Corners[0], Corners[1], u), glm::mix(Corners[3], Corners[2], u), v);
}

// The part keeps the whole patch's normal, even where a twisted patch would tilt it, so everything
// on one panel rises in the same direction.
HullPatch HullPatch::Part(float fromU, float toU, float fromV, float toV) const {
    return {{At(fromU, fromV), At(toU, fromV), At(toU, toV), At(fromU, toV)}, Normal};
}

HullPatch HullPatch::Raised(float height) const {
    HullPatch raised = *this;
    for (Vector3& corner : raised.Corners) {
        corner += Normal * height;
    }
    return raised;
}

float HullPatch::Length() const {
    return glm::distance(At(0, 0.5f), At(1, 0.5f));
}

float HullPatch::Width() const {
    return glm::distance(At(0.5f, 0), At(0.5f, 1));
}

// The smooth surface passes through the mean of the four corners, while a diagonal passes through
// the mean of two. The gap between them is the same size for either diagonal, so it does not
// matter how the face is split. A flat square with one corner lifted by 0.04 gives 0.01.
float HullPatch::Twist() const {
    return std::abs(glm::dot(Corners[0] - Corners[1] + Corners[2] - Corners[3], Normal)) / 4;
}

HullPlating::HullPlating(const HullRecipe& recipe, const HullStyle& style, Level level, std::span<const Socket> sockets)
    : _recipe(recipe), _style(style), _level(level), _sockets(sockets) {}

void HullPlating::Cover(const HullPatch& patch, const HullCoat& coat) {
    const bool plated = _level == Level::Fine && coat.Paint != HullPaint::Belly;
    // Other details, such as windows or a stripe, are laid out over the full width of a face, so
    // those faces are split only lengthwise. With panels of 0.3, a face 1.0 long and 0.5 wide gets
    // 3 by 2 panels if bare or plated, and 3 by 1 with windows.
    const bool bare = coat.Detail == HullDetail::None || coat.Detail == HullDetail::Plate;
    const int rows = plated ? CountAlong(patch.Length(), _recipe.PanelSize) : 1;
    const int columns = plated && bare ? CountAlong(patch.Width(), _recipe.PanelSize) : 1;
    // From afar, plates hide what they lie on.
    const HullPaint paint = _level == Level::Coarse && coat.Detail == HullDetail::Plate ? coat.DetailPaint : coat.Paint;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const HullPatch panel =
                patch.Part(Share(row, rows), Share(row + 1, rows), Share(column, columns), Share(column + 1, columns));
            // AddDetail leaves its own paint in use, so this is set again for each panel, which
            // also gives each its own wear.
            Use(paint);
            AddFace(panel.Corners, panel.Normal);
            if (_level == Level::Fine || coat.Detail == HullDetail::Stripe) {
                AddDetail(panel, coat);
            }
        }
    }
}

void HullPlating::Cap(const HullRing& ring, Vector3 outwards, std::optional<HullPaint> mouth) {
    constexpr float MouthSize = 0.7f;
    Use(mouth ? HullPaint::Frame : HullPaint::Dark);
    AddFace(ring, outwards);
    if (mouth && _level == Level::Fine) {
        Use(*mouth);
        AddFace(Shrunk(ring, MouthSize, outwards * DecalLift), outwards);
    }
}

void HullPlating::Tear(const HullRing& ring, Vector3 outwards) {
    constexpr float BurningShare = 0.45f;
    const Vector3 middle = MiddleOf(ring);
    // Keeps the splinters of a thin mast short, and those of a wide hull within a panel's size.
    const float reach = std::min(glm::distance(middle, ring.front()), _recipe.PanelSize);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector3& from = ring[i];
        const Vector3& to = ring[(i + 1) % ring.size()];
        Use(_random.Value() < BurningShare ? HullPaint::Ember : HullPaint::Frame);
        AddFace(std::array{from, to, middle}, outwards);

        const Vector3 tip = glm::mix(from, to, _random.Value()) + outwards * reach * _random.Range(0.1f, 0.9f);
        Use(HullPaint::Dark);
        // The splinter is a single sheet, so it is added twice with opposite windings: dark on one
        // side and glowing on the other.
        _builder.Triangle(from, to, tip);
        Use(HullPaint::Ember);
        _builder.Triangle(to, from, tip);
    }
}

void HullPlating::AddNozzle(const HullNozzle& nozzle) {
    const int sides = _level == Level::Fine ? 8 : 4;
    HullRing lip;
    for (int i = 0; i < sides; ++i) {
        // The half step puts flat sides, not corners, at the top and the bottom. Running from +y
        // towards +x makes the polygon face backwards, and the order matters because these rings
        // do not go through AddFace.
        const float angle = 2 * Engine::Pi * Share(2 * i + 1, 2 * sides);
        lip.push_back(nozzle.Position + Vector3(std::sin(angle), std::cos(angle), 0) * nozzle.Radius);
    }
    const Vector3 inwards = Engine::Axis::Forward * nozzle.Radius;
    const HullRing neck = Shrunk(lip, 0.72f, inwards * 1.5f);
    Use(HullPaint::Frame);
    _builder.Loft(lip, neck);
    if (_level == Level::Coarse) {
        Use(HullPaint::Glow);
        _builder.Polygon(lip);
        return;
    }
    // The glow sits a quarter of a radius inside the opening, with an inner wall from there out to
    // the lip. The coarse nozzle glows right at its lip instead.
    const HullRing throat = Shrunk(lip, 0.62f, inwards * 0.25f);
    Use(HullPaint::Side);
    _builder.Loft(throat, lip);
    Use(HullPaint::Glow);
    _builder.Polygon(throat);
}

void HullPlating::AddSocket(const Socket& socket) {
    constexpr int Sides = 6;
    HullRing top;
    for (int i = 0; i < Sides; ++i) {
        const float angle = 2 * Engine::Pi * Share(i, Sides);
        top.push_back(socket.Position + Vector3(std::sin(angle), 0, std::cos(angle)) * socket.Radius * 0.8f);
    }
    // The foot is wider and lower than the top, so the socket reaches down into a deck that is not
    // level. A radius of 0.5 gives a top of 0.4 and a foot of 0.56, set 0.25 lower.
    const HullRing foot = Shrunk(top, 1.4f, Engine::Axis::Up * socket.Radius * -0.5f);
    Use(HullPaint::Dark);
    _builder.Loft(top, foot);
    Use(HullPaint::Hull);
    _builder.Polygon(top);
}

Engine::MeshPtr HullPlating::Take() {
    // The new builder has no paint set, so whatever is added next must call Use first. The random
    // sequence runs on and is not reset.
    return std::exchange(_builder, {}).Build();
}

void HullPlating::Use(HullPaint paint) {
    const HullFinish& finish = _style.Paints.at(paint);
    Engine::Color color = finish.Color;
    if (paint == HullPaint::Hull || paint == HullPaint::Belly) {
        color = color * _recipe.Hull;
    } else if (paint == HullPaint::Accent) {
        color = color * _recipe.Accent;
    }
    // Coarse plating takes the middle wear and no random draw. With a Mottle of 0.2, that leaves
    // 0.9 of the colour.
    const float wear = _level == Level::Fine ? _random.Value() : 0.5f;
    _builder.Use({.Paint = color.Scaled(1 - finish.Mottle * wear),
                  .Side = finish.Side,
                  .Emission = finish.Emission,
                  .Gloss = finish.Gloss,
                  .Seams = finish.Seams});
}

void HullPlating::AddFace(std::span<const Vector3> corners, Vector3 outwards) {
    // The sum over the fan of triangles points to the side that the whole outline faces, even if
    // some corners coincide. Corners may thus come in either order, as those of mirrored lofts do.
    Vector3 normal(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    if (glm::dot(normal, outwards) >= 0) {
        _builder.Polygon(corners);
    } else {
        _builder.Polygon(HullRing(corners.rbegin(), corners.rend()));
    }
}

void HullPlating::AddDetail(const HullPatch& panel, const HullCoat& coat) {
    // This runs for HullDetail::None as well, where it still takes a draw at the fine level.
    // Skipping it there would change the wear of all later panels.
    Use(coat.DetailPaint);
    switch (coat.Detail) {
    case HullDetail::None:
        break;
    case HullDetail::Plate:
        AddBlock(panel.Part(0.05f, 0.95f, 0.08f, 0.92f), PlateHeight * _recipe.PanelSize, 0.08f);
        break;
    case HullDetail::Rib:
        AddBlock(panel.Part(0.25f, 0.75f, 0, 1), RibHeight * _recipe.PanelSize, 0.04f);
        break;
    case HullDetail::Greebles:
        AddGreebles(panel, coat.DetailPaint);
        break;
    case HullDetail::Windows:
        AddWindows(panel);
        break;
    case HullDetail::Pane:
        AddDecal(panel, panel.Part(0.08f, 0.92f, 0.28f, 0.72f));
        break;
    case HullDetail::Slats:
        for (int i = 0; i < SlatsPerPanel; ++i) {
            // Each slat fills the middle 0.4 of its bay: the first bay runs from 0 to 0.333 along
            // the panel, and its slat from 0.1 to 0.233.
            const HullPatch bay = panel.Part(Share(i, SlatsPerPanel), Share(i + 1, SlatsPerPanel), 0.2f, 0.8f);
            AddDecal(panel, bay.Part(0.3f, 0.7f, 0, 1));
        }
        break;
    case HullDetail::Stripe:
        AddDecal(panel, panel.Part(0, 1, 0.38f, 0.62f));
        break;
    case HullDetail::Lanes:
        AddDecal(panel, panel.Part(0.2f, 0.8f, 0.07f, 0.11f));
        AddDecal(panel, panel.Part(0.2f, 0.8f, 0.89f, 0.93f));
        break;
    }
}

void HullPlating::AddDecal(const HullPatch& panel, const HullPatch& part) {
    // The panel's triangles can bulge by its twist, so the decal rises by that much more to avoid
    // sinking into them.
    AddFace(part.Raised(DecalLift + panel.Twist()).Corners, panel.Normal);
}

void HullPlating::AddBlock(const HullPatch& foot, float height, float bevel) {
    if (IsUnderSocket(foot)) {
        return;
    }
    const HullPatch top = foot.Part(bevel, 1 - bevel, bevel, 1 - bevel).Raised(height);
    const Vector3 inside = foot.At(0.5f, 0.5f);
    AddFace(top.Corners, foot.Normal);
    for (std::size_t i = 0; i < foot.Corners.size(); ++i) {
        const std::size_t next = (i + 1) % foot.Corners.size();
        const std::array wall{foot.Corners[i], foot.Corners[next], top.Corners[next], top.Corners[i]};
        // The foot's centre lies inside the block, so the way from it to a wall's middle tells
        // AddFace which side is out. The block has no underside, as the panel covers it.
        AddFace(wall, MiddleOf(wall) - inside);
    }
}

void HullPlating::AddGreebles(const HullPatch& panel, HullPaint paint) {
    for (int i = 0; i < GreeblesPerPanel; ++i) {
        const HullPatch bay = panel.Part(Share(i, GreeblesPerPanel), Share(i + 1, GreeblesPerPanel), 0, 1);
        // The largest start plus the block's size is 0.9 both ways, so a block stays within its
        // bay. The draws are made before AddBlock can drop the block, so a socket does not shift
        // the sequence for the rest of the hull.
        const float fromU = _random.Range(0.05f, 0.3f);
        const float fromV = _random.Range(0.1f, 0.5f);
        const float height = GreebleHeight * _recipe.PanelSize * _random.Range(0.4f, 1.0f);
        Use(paint);
        AddBlock(bay.Part(fromU, fromU + 0.6f, fromV, fromV + 0.4f), height, 0.05f);
    }
}

void HullPlating::AddWindows(const HullPatch& panel) {
    const int count = CountAlong(panel.Length(), WindowPitch);
    // Turns the fixed height into a share of the panel's width: at 0.11 wide it is 0.1, so the row
    // runs from 0.4 to 0.6. On narrow panels the maximum holds the row to half the width and keeps
    // a width of zero from dividing.
    const float halfHeight = WindowHeight / std::max(panel.Width(), 2 * WindowHeight) / 2;
    for (int i = 0; i < count; ++i) {
        const HullPatch bay = panel.Part(Share(i, count), Share(i + 1, count), 0.5f - halfHeight, 0.5f + halfHeight);
        if (_random.Value() < LitWindowShare) {
            AddDecal(panel, bay.Part(0.25f, 0.75f, 0, 1));
        }
    }
}

bool HullPlating::IsUnderSocket(const HullPatch& patch) const {
    Engine::Bounds box{patch.Corners[0], patch.Corners[0]};
    for (const Vector3& corner : patch.Corners) {
        box.Encapsulate(corner);
    }
    constexpr float Level = 0.9f;
    // Only patches within about 26 degrees of level count, so details on a hull's flanks stay even
    // close to a socket.
    return patch.Normal.y > Level && std::ranges::any_of(_sockets, [&](const Socket& socket) {
               return glm::distance(box.ClosestPoint(socket.Position), socket.Position) < socket.Radius;
           });
}

} // namespace Quorvex
