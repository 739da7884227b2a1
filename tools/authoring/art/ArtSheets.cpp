// quorvex-art FOLDER: draws contact sheets of the hulls and pictures into the folder, and prints each hull's measures
// for catalogue/hulls.json.

#include "base/Files.h"
#include "data/records/Catalogue.h"
#include "data/records/ContentReader.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "ships/hulls/HullLibrary.h"

#include <fmt/ranges.h>

namespace {

using namespace Engine;
using namespace Quorvex;
using Path = std::filesystem::path;
using Hulls = std::vector<const ShipData*>;

constexpr Vector2Int SheetSize{2000, 1400};
constexpr Color Ground = Color::Hex(0x101A2E);
constexpr Color Enemy = Color::Hex(0xFF5C5C);

enum class Showing { Hull, EnemyHull, Coarse, Wreck };

// Hangs the meshes on the stand, so that its place, rotation and scale apply to them. A wreck
// needs one child for each piece, as the pieces have offsets of their own.
void Show(const HullShape& shape, Showing showing, Object& stand) {
    if (showing != Showing::Wreck) {
        auto& renderer =
            stand.Add<MeshRenderer>(showing == Showing::Coarse ? shape.DetailLevels.back().Mesh : shape.Mesh);
        renderer.Values.SideColor = showing == Showing::EnemyHull ? Enemy : renderer.Values.SideColor;
        return;
    }
    for (const MeshPtr& piece : shape.WreckPieces) {
        Object& object = Object::Create("Piece", &stand);
        // Pushes each piece outwards by 0.3 of its distance from the hull's origin, so that gaps
        // show between them: one centred at z = 2 is moved by 0.6 and appears at 2.6.
        object.GetTransform().SetLocalPosition(piece->GetBounds().Center() * 0.3f);
        object.Add<MeshRenderer>(piece);
    }
}

/// Four hulls to a row, each scaled to fill its cell. `view` is the viewer's rotation.
Picture DrawHulls(Renderer& renderer, const Hulls& hulls, Showing showing, Vector3 view) {
    constexpr int Columns = 4;
    // A cell is 1 unit wide and 1400 / 2000 = 0.7 high, so it has the proportions of the whole
    // sheet and four rows fill it just as four columns do. That gives room for 16 hulls.
    const Vector2 cell = Vector2(SheetSize) / static_cast<float>(SheetSize.x);
    Object& sheet = Object::Create("Sheet");
    for (int i = 0; i < std::ssize(hulls); ++i) {
        const auto shape = HullLibrary::Get().Find(hulls[i]->Model);
        Object& stand = Object::Create("Stand", &sheet);
        // Centres the grid on the camera's axis. Hull 5 is in column 1 of row 1, so it gets (1 -
        // 1.5, 1 - 1.5) * (1, 0.7) = (-0.5, -0.35); y is then negated because rows count downwards
        // while the world's y points up.
        const Vector2 place = (Vector2(i % Columns, i / Columns) - (Columns - 1) / 2.0f) * cell;
        stand.GetTransform().SetLocalPosition({place.x, -place.y, 10});
        // The camera stays where it is for the whole sheet, so each hull is turned by the inverse
        // of the viewer's rotation, which looks the same as a viewer going round it.
        stand.GetTransform().SetLocalRotation(glm::inverse(FromEuler(view)));
        // Makes the diagonal of the collider 1.05 units long. No view of a box is longer than its
        // diagonal, so a hull keeps roughly to its cell's width from whatever side it is seen.
        stand.GetTransform().SetLocalScale(Vector3(1.05f / glm::length(shape->Collider.Size())));
        Show(*shape, showing, stand);
    }
    sheet.Add<PostProcessVolume>();
    auto& camera = sheet.Add<Camera>();
    camera.Orthographic = true;
    // Half the height of the view: 0.7 * 4 / 2 = 1.4, so that 2.8 units in height and 4 in width
    // are seen.
    camera.OrthographicSize = cell.y * Columns / 2;
    camera.Background = Ground;
    camera.PostProcessing = true;
    camera.AntiAliasing = AntiAliasingMode::Multisample;
    renderer.DrawFrame(SheetSize);
    // All sheets are drawn in the same world, so this one's hulls and camera must be switched off
    // or they would take part in the next. The finished frame can still be read afterwards.
    sheet.SetActive(false);
    return renderer.ReadPixels();
}

/// The pictures side by side on the interface's ground, in cells as large as the first.
Picture Tile(const std::vector<Picture>& pictures, int columns) {
    // Needs at least one picture, since the first sets the cell. Larger ones are cut off at the
    // cell's edge, and smaller ones leave the ground showing.
    const Vector2Int cell(pictures.front().Width, pictures.front().Height);
    const int count = static_cast<int>(pictures.size());
    // Rounds the number of rows up: 13 pictures in 12 columns give (13 + 11) / 12 = 2.
    Picture sheet(cell.x * columns, cell.y * ((count + columns - 1) / columns), ToBytes(ToVector(Ground)));
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < std::min(cell.y, pictures[i].Height); ++y) {
            for (int x = 0; x < std::min(cell.x, pictures[i].Width); ++x) {
                const Vector4 over = pictures[i].At(x, y);
                Pixel& under = sheet.At(i % columns * cell.x + x, i / columns * cell.y + y);
                // Blends by the picture's alpha and makes the result opaque. Channels run from 0
                // to 255, so an alpha of 51 is a share of 0.2, and 116 over a ground of 16 gives
                // 36.
                under = Pixel(glm::mix(Vector3(under), Vector3(over), over.a / 255), 255);
            }
        }
    }
    return sheet;
}

// `id` chooses which of a hull's picture names is drawn, so icons and silhouettes share this code.
Picture DrawHullPictures(const Hulls& hulls, std::string ShipData::* id) {
    std::vector<Picture> pictures;
    for (const ShipData* hull : hulls) {
        pictures.push_back(HullLibrary::Get().DrawPicture(hull->*id).value());
    }
    return Tile(pictures, 5);
}

Picture DrawSvgFiles(const std::vector<Path>& folders, int side) {
    std::vector<Picture> pictures;
    for (const Path& folder : folders) {
        for (const std::string& name : Base::Files::List(folder, ".svg")) {
            pictures.push_back(Picture::Load(folder / name, side).value());
        }
    }
    // Tile cannot take an empty list, so folders without pictures give a single pixel.
    return pictures.empty() ? Picture(1, 1) : Tile(pictures, 12);
}

void PrintMeasures(const ShipData& hull) {
    const auto shape = HullLibrary::Get().Find(hull.Model);
    std::vector<float> decks;
    for (const auto& slot : hull.Fields) {
        // A slot with no deck beneath it is printed as NAN instead of being left out, so that the
        // numbers stay in the order of the slots.
        decks.push_back(DeckHeight(*shape, slot.LocalPosition).value_or(NAN));
    }
    const Vector3 size = shape->Mesh->GetBounds().Size();
    fmt::print("{}: {}, {} and {} triangles; bounds {:.2f} {:.2f} {:.2f}; deck under the slots {:.3f}\n", hull.Name,
               shape->Mesh->TriangleCount(), shape->OutlineMesh->TriangleCount(),
               shape->DetailLevels.back().Mesh->TriangleCount(), size.x, size.y, size.z, fmt::join(decks, " "));
}

void DrawSheets(const Path& folder) {
    const Path content = Base::Files::ShareFolder() / "content";
    // The window, renderer and world last until the function ends and go in reverse order, the
    // world first; every sheet is drawn with these same three.
    const Window window({.Size = SheetSize, .Offscreen = true});
    Renderer renderer(content / "shaders");
    const World world;
    Screen::SetSize(SheetSize);

    const Base::Result<Catalogue> catalogue = Catalogue::Load(content);
    ContentReader reader(content);
    // The hulls can be read only with a catalogue. The check below covers both steps and reports
    // the message of the one that failed.
    if (catalogue) {
        HullLibrary::Get().Read(reader, *catalogue);
    }
    if (!catalogue || !reader.Ok()) {
        throw std::runtime_error(catalogue ? reader.Outcome().Message() : catalogue.Message());
    }
    Hulls hulls;
    for (const ShipDataHolder& holder : catalogue->ShipTemplates) {
        // These point into the catalogue, which must therefore outlive the list.
        hulls.push_back(&holder.Data);
    }
    hulls.push_back(&catalogue->Fighter.Data);
    std::ranges::for_each(hulls, [](const ShipData* hull) { PrintMeasures(*hull); });

    const auto save = [&](const char* name, const Picture& sheet) {
        if (!sheet.SavePng(folder / name)) {
            throw std::runtime_error(fmt::format("Cannot write {}", (folder / name).string()));
        }
    };
    const Vector3 fromAhead(30, -122, 0);
    const Vector3 fromAstern(24, -52, 0);
    save("hulls-ahead.png", DrawHulls(renderer, hulls, Showing::Hull, fromAhead));
    save("hulls-astern.png", DrawHulls(renderer, hulls, Showing::EnemyHull, fromAstern));
    save("hulls-above.png", DrawHulls(renderer, hulls, Showing::Hull, {90, -90, 0}));
    save("hulls-coarse.png", DrawHulls(renderer, hulls, Showing::Coarse, fromAhead));
    save("wrecks.png", DrawHulls(renderer, hulls, Showing::Wreck, fromAhead));
    save("hull-icons.png", DrawHullPictures(hulls, &ShipData::Icon));
    save("hull-silhouettes.png", DrawHullPictures(hulls, &ShipData::IconSilouette));
    const Path drawn = content / "pictures";
    save("icons.png", DrawSvgFiles({drawn / "Icons"}, 144));
    save("icons-small.png", DrawSvgFiles({drawn / "Icons"}, 64));
    save("pictures.png", DrawSvgFiles({drawn / "Avatars", drawn / "Rewards"}, 160));
}

} // namespace

// Returns 2 for a wrong call and 1 when the drawing fails, so that a calling script can tell them
// apart.
int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: quorvex-art FOLDER\n");
        return 2;
    }
    try {
        DrawSheets(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
