/*
 * Turns the model records of SpaceContent into assets that are loaded by id. RegisterSpaceAssets
 * adds a loader for each kind; it finds the record and hands it to a maker, which returns a sky's
 * look or a template for the rest. A maker builds its shared meshes once, and the template's
 * function then dresses an object whenever it is used. Rocks take their shape from the record's
 * Seed, so a model comes out the same every time.
 */
#include "battle/space/SpaceAssets.h"

#include "base/Random.h"
#include "battle/space/Asteroid.h"
#include "battle/space/LightSource.h"
#include "battle/space/SpaceContent.h"
#include "data/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {
namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::MeshPtr;
using Engine::MeshRenderer;
using Engine::Object;

// A planet is one unit across.
constexpr float AirScale = 1.08f;
// Measured against a globe of radius 0.5: the air ends at 0.5 x 1.08 = 0.54, so the rings begin
// clear of it.
constexpr Vector2 RingRadii{0.62f, 0.92f};
constexpr int RingSegments = 96;
/// Only the lowest preset takes a planet for this small.
constexpr float CoarseGlobeShare = 0.62f;
constexpr int CoarseGlobeSegments = 40;

constexpr int DentCount = 9;
// Added to the base radius of 0.5: below 0 it makes a dent, above 0 a bulge.
constexpr Vector2 DentDepthRange{-0.2f, 0.13f};
constexpr int FragmentCount = 6;
constexpr float FragmentScale = 0.42f;
constexpr float FragmentDrag = 0.3f;
/// A rock that spans less of the picture's height is drawn with 20 triangles.
constexpr float CoarseRockShare = 0.02f;

SpaceModel MakePlanet(const PlanetModel& model) {
    const MeshPtr ringMesh = Engine::MeshBuilder().Ring(RingRadii.x, RingRadii.y, RingSegments).Build();
    const Engine::MaterialPtr surface = Material::Planet(model.Surface);
    const MeshRenderer::DetailLevel coarse{CoarseGlobeShare,
                                           Engine::MeshBuilder().Sphere({}, 0.5f, CoarseGlobeSegments).Build()};
    // Captures by value, as the template is used after this call has returned and must not lean on
    // the caller's record.
    return {model.ID, [=](Object& planet) -> Object& {
                planet.AddChild("Planet").Add<MeshRenderer>(Mesh::Globe(), surface).DetailLevels = {coarse};
                Object& air = planet.AddChild("Atmosphere");
                air.GetTransform().SetLocalScale(AirScale);
                air.Add<MeshRenderer>(Mesh::Globe(), Material::Atmosphere(model.Air, AirScale)).DetailLevels = {coarse};
                // A planet without rings has this child too, with a default look and the renderer
                // switched off.
                planet.AddChild("Rings")
                    .Add<MeshRenderer>(ringMesh, Material::Rings(model.Rings.value_or(Engine::RingsLook())))
                    .SetEnabled(model.Rings.has_value());
                planet.Add<LightSource>();
                return planet;
            }};
}

SpaceModel MakeSun(const SunModel& model) {
    return {model.ID, [model](Object& sun) -> Object& {
                sun.Add<MeshRenderer>(Mesh::Quad(), Material::Sun(model.Glow, model.DiscShare));
                return sun;
            }};
}

/// A ball with dents and bulges, stretched to the model's size.
MeshPtr MakeRock(const AsteroidModel& model, int subdivisions) {
    // The draws depend on the seed alone, so the coarse and the fine mesh of a model get the same
    // dents.
    Base::Random random(static_cast<std::uint64_t>(model.Seed));
    std::array<Engine::Vector4, DentCount> dents;
    for (Engine::Vector4& dent : dents) {
        const Vector3 direction = random.OnUnitSphere();
        dent = {direction, random.Range(DentDepthRange.x, DentDepthRange.y)};
    }
    const auto radius = [&dents](Vector3 direction) {
        float sum = 0.5f;
        for (const Engine::Vector4& dent : dents) {
            // A dent's weight goes from 0 at a dot of 0.6, about 53 degrees off its centre, to 1
            // at the centre. At 0.8 a depth of -0.2 counts half and takes 0.1 off the radius.
            // Overlapping dents add up.
            sum += dent.w * Engine::InverseLerp(0.6f, 1.0f, glm::dot(direction, Vector3(dent)));
        }
        return sum;
    };
    Engine::MeshBuilder builder;
    builder.Use({.Paint = model.Paint, .Gloss = 0}).Place({}, {}, model.Size);
    return builder.Lump({}, subdivisions, radius).Build();
}

SpaceModel MakeBrokenAsteroid(const AsteroidModel& model, const MeshPtr& mesh) {
    return {"BrokenAsteroid", [model, mesh](Object& root) -> Object& {
                Base::Random random(static_cast<std::uint64_t>(model.Seed));
                for (int i = 0; i < FragmentCount; ++i) {
                    Object& fragment = root.AddChild("Fragment");
                    Engine::Transform& place = fragment.GetTransform();
                    // The centre lies 0.29 of Size from the middle. In a round rock of Size 10
                    // that is 2.9, and the fragment's own half-width of 2.1 brings it out to the
                    // rock's radius of 5.
                    place.SetLocalPosition(random.OnUnitSphere() * model.Size * (1 - FragmentScale) / 2.0f);
                    place.SetLocalRotation(random.Rotation());
                    place.SetLocalScale(FragmentScale);
                    fragment.Add<MeshRenderer>(mesh);
                    fragment.Add<Engine::Rigidbody>().Drag = FragmentDrag;
                }
                return root;
            }};
}

SpaceModel MakeAsteroid(const AsteroidModel& model) {
    const MeshPtr coarse = MakeRock(model, 0);
    // Without subdivisions one mesh serves both levels of detail.
    const MeshPtr fine = model.Subdivisions > 0 ? MakeRock(model, model.Subdivisions) : coarse;
    return {model.ID, [=, broken = MakeBrokenAsteroid(model, coarse)](Object& rock) -> Object& {
                rock.Add<MeshRenderer>(fine).DetailLevels = {{CoarseRockShare, coarse}};
                // Half the mean of the three sizes: 2, 3 and 4 give 9 / 6 = 1.5.
                rock.Add<Engine::SphereCollider>((model.Size.x + model.Size.y + model.Size.z) / 6).IsTrigger = true;
                rock.Add<Asteroid>(model, broken);
                return rock;
            }};
}

template <class Asset, class Model, class Maker>
void AddModels(std::vector<Model> SpaceModels::* list, Maker make) {
    // The list is looked up when an id is asked for, not here, so the loaders can be added before
    // the content is read. An unknown id gives null.
    Engine::Assets::Get().AddLoader<Asset>([list, make](const std::string& id) -> std::shared_ptr<Asset> {
        const std::vector<Model>& models = SpaceContent::Get().Models.*list;
        const auto found = std::ranges::find(models, id, &Model::ID);
        return found == models.end() ? nullptr : std::make_shared<Asset>(make(*found));
    });
}

} // namespace

void RegisterSpaceAssets() {
    GameDataManager::AddContentLoader(SpaceContent::Load);
    AddModels<const Engine::SkyLook>(&SpaceModels::Skies, [](const SkyModel& sky) { return sky.Look; });
    AddModels<SpaceModel>(&SpaceModels::Planets, MakePlanet);
    AddModels<SpaceModel>(&SpaceModels::Suns, MakeSun);
    AddModels<SpaceModel>(&SpaceModels::Asteroids, MakeAsteroid);
}

} // namespace Quorvex
