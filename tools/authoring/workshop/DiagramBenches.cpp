// The benches of lines and markers: a category's research links, and the lead search.

#include "tools/authoring/workshop/Benches.h"

#include "building/ship/UIShip.h"
#include "data/GameDataManager.h"
#include "tools/authoring/components/ComponentConnectorHolder.h"
#include "tools/authoring/components/ComponentConnectorLine.h"
#include "tools/authoring/components/CustomLine.h"
#include "tools/authoring/components/PredictiveGunnary.h"
#include "tools/authoring/components/TestNewPrediction.h"

namespace Quorvex::Authoring {
namespace {

using Engine::Object;

/// Flies its object forward, and puts it back where it began after a stretch.
class Flyby : public Engine::Component {
public:
    // `stretch` must not be zero, as a remainder by zero is NaN and would spread to the position.
    Flyby(float speed, float stretch) : _speed(speed), _stretch(stretch) {}

private:
    // The object must already stand at its starting place when this runs.
    void OnStart() override { _start = GetTransform().Position(); }

    void OnFrame() override {
        // The remainder keeps the overshoot: with a stretch of 20, 19.98 plus 0.05 goes on at
        // 0.03.
        _flown = std::fmod(_flown + _speed * Engine::Time::Delta(), _stretch);
        GetTransform().SetPosition(_start + GetTransform().Forward() * _flown);
    }

    float _speed;
    float _stretch;
    float _flown = 0;
    Vector3 _start;
};

Engine::MeshRenderer& AddMarker(std::string name, Vector3 place, float size, Engine::Color color = {}) {
    Object& object = Object::Create(std::move(name));
    object.GetTransform().SetPosition(place);
    object.GetTransform().SetLocalScale(size);
    return object.Add<Engine::MeshRenderer>(Engine::Mesh::Sphere(), Engine::Material::Unlit(color));
}

ComponentConnectorHolder& AddNode(const ShipComponentData& component, Vector3 place, Engine::Canvas& labels) {
    // Shrinks the 400 by 48 label to 8 by 0.96, which fits between forks 9 apart and in a row 1
    // high.
    constexpr float UnitsPerLabelUnit = 0.02f;
    Engine::MeshRenderer& marker = AddMarker("Node", place, 0.5f);
    auto& node = marker.GetObject().Add<ComponentConnectorHolder>();
    node.Data = &component;
    node.renderer = marker;
    node.ChangeColor(component.UseableByBots ? Theme::Cyan : Theme::Amber);
    node.ComponentName = Kit::Value(labels, "Name", TextKind::Body).SetWrap(false);
    node.ComponentName->GetRect().Place(Engine::Anchor::Left, {}, {400.0f, 48.0f}).SetAnchors(Vector2(0.5f));
    // The canvas's x and y stand for the world's x and z, counted from the middle; the extra 0.5
    // moves the name clear of the marker.
    node.ComponentName->GetRect().SetAnchoredPosition({place.x + 0.5f, place.z});
    node.ComponentName->GetTransform().SetLocalScale(UnitsPerLabelUnit);
    return node;
}

void AddLink(Engine::Transform& from, Engine::Transform& to) {
    Object& object = Object::Create("Link");
    auto& link = object.Add<ComponentConnectorLine>();
    link.line = object.Add<Engine::LineRenderer>();
    link.line->WorldSpace = true;
    link.line->Paint.Shape = Engine::EffectShape::Solid;
    link.line->StartWidth = link.line->EndWidth = 0.06f;
    link.line->StartColor = link.line->EndColor = Theme::Line.Scaled(1.5f);
    link.point1 = from;
    link.point2 = to;
}

} // namespace

// Draws a category's components as rows of nodes, joined to those they require. `category` is an
// index into the list of categories, while the components refer to the category by its ID.
void BuildResearchBench(int category) {
    constexpr float ForkWidth = 9.0f;
    constexpr float LevelHeight = 1.0f;
    const Catalogue& catalogue = *GameDataManager::Instance;
    const ResearchCateroryData& shown = catalogue.ResearchCaterories.at(static_cast<std::size_t>(category));
    // Ordered by level, so that rows with a lower level are built before those that may require
    // them.
    std::map<int, std::vector<const ShipComponentData*>> levels;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        if (component.CateogyID == shown.ID) {
            levels[component.Level].push_back(&component);
        }
    }

    const float halfHeight = static_cast<float>(levels.size()) * LevelHeight / 2.0f;
    Engine::Canvas& labels = UIShip::BuildOverlayCanvas();
    std::map<const ShipComponentData*, Engine::Transform*> nodes;
    for (const auto& [level, components] : levels) {
        // Rows run down from the top: with four levels halfHeight is 2, and levels 1 to 4 lie at z
        // 1.5, 0.5, -0.5 and -1.5. This centres the diagram only if levels count up from 1 without
        // gaps. The nodes of a row stand at x -9, 0, 9 and so on.
        Vector3 place(-ForkWidth, 0.0f, halfHeight - (static_cast<float>(level) - 0.5f) * LevelHeight);
        for (const ShipComponentData* component : components) {
            nodes[component] = &AddNode(*component, place, labels).GetTransform();
            for (const ShipComponentData* required : component->Requires) {
                // at() throws if the required component has no node yet, so it must be of this
                // category and on a row above, or earlier in the same row.
                AddLink(*nodes.at(required), *nodes[component]);
            }
            place.x += ForkWidth;
        }
    }
    // Four rows alone would need only 2.4, but the columns need width, so the half height is at
    // least 9.
    BuildTopCamera(std::max(halfHeight * 1.2f, ForkWidth));
    BuildPanel(shown.Name, "One level to a row, from the root down. Bots use the cyan components.", Arrows::Categories);
}

void BuildLeadBench() {
    const Vector3 courseStart(-10.0f, 0.0f, 6.0f);
    const Vector3 courseEnd(10.0f, 0.0f, 6.0f);
    const Vector3 gun(0.0f, 0.0f, -6.0f);
    auto& gunnery = Object::Create("Gunnery").Add<PredictiveGunnary>();
    // At these speeds, a shot fired with the target at the start of its course would meet it after
    // about 1.34 seconds, near x -6.
    gunnery.BulletSpeed = 10.0f;
    gunnery.TargetObjSpeed = 3.0f;
    gunnery.ShootSource = AddMarker("Gun", gun, 0.8f, Theme::OwnSide).GetTransform();
    gunnery.Bullet = AddMarker("Bullet", gun, 0.3f, Theme::Amber).GetTransform();
    gunnery.TargetObject = AddMarker("Target", courseStart, 0.8f, Theme::EnemySide).GetTransform();
    gunnery.TargetObject->LookAt(courseEnd);
    // The flight uses the same speed that the prediction is given, or shots would miss. Both also
    // go by the target's Forward, so it is turned along the course first. The course is 20 long.
    gunnery.TargetObject->GetObject().Add<Flyby>(gunnery.TargetObjSpeed, glm::distance(courseStart, courseEnd));
    // This listens for Space as well, so the key both fires and logs 32250, while the button only
    // fires.
    gunnery.GetObject().Add<TestNewPrediction>().level = 25;

    CustomLine& course = CustomLine::Build(Object::Create("Course"), 0.06f);
    course.SetPoints(courseStart, courseEnd);
    course.SetColor(Theme::Line.Scaled(1.5f));

    BuildTopCamera(10.0f);
    auto& column = BuildPanel("Lead search", "Space fires at where the target will be.", Arrows::None);
    Kit::Spacer(column);
    Kit::Button(column, "Shoot", "Shoot").OnClick.Add(&gunnery, &PredictiveGunnary::Shoot);
}

} // namespace Quorvex::Authoring
