// The benches that show one hull: its slots, a trial fight and its normals.

#include "tools/authoring/workshop/Benches.h"

#include "building/ship/DockFloor.h"
#include "building/ship/UIShip.h"
#include "core/GameLinks.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "ships/hulls/HullLibrary.h"
#include "ships/models/ShipModel.h"
#include "tools/authoring/components/NormalSmoothing.h"
#include "tools/authoring/components/ShipDataApply_Editor.h"
#include "tools/authoring/components/ShipDataCreator.h"
#include "tools/authoring/components/ShipEquipperTest.h"
#include "tools/authoring/components/TestUIField.h"
#include "tools/authoring/components/UIFieldsEditor.h"
#include "tools/drive/Arena.h"

namespace Quorvex::Authoring {
namespace {

using Engine::Object;
using Engine::Ref;

/// Shows the overlays, and tells where the selected one stands.
class SlotsBench : public Engine::Component {
public:
    Ref<ShipDataApply_Editor> Hull;
    Ref<UIFieldsEditor> Editor;
    Ref<Engine::Text> Place;

private:
    void OnStart() override {
        // Has to come first: it also finds ShipModel, which is empty until then.
        Hull->Show_UIFields();
        Hull->ShipModel->EnableOutline(false);
    }

    void OnLateFrame() override {
        if (const Ref<Engine::RectTransform> overlay = Editor->selectedUiField) {
            const Vector3 place = overlay->GetTransform().Position();
            Place->SetText(fmt::format("x {:.3f}   z {:.3f}", place.x, place.z));
        }
    }
};

/// Sets the ship on trial against an unarmed one of the same hull, and keeps both in view.
class TrialBench : public Engine::Component {
public:
    Ref<Drive::Arena> Arena;
    std::shared_ptr<ShipData> Build;
    Ref<Engine::Text> TargetHealth;

private:
    // Adds the target through the arena, but builds the ship on trial by hand, so that
    // ShipEquipperTest does the assembling. Release finishes the job once the ship reports that it
    // is initialized.
    void OnStart() override {
        constexpr float Apart = 14.0f;
        _target = Arena->Add(1, Drive::Arena::Fit(Build->TemplateID), Engine::Axis::Forward * Apart);

        const Engine::BuildScope scope;
        _ship = Ship::Build(Object::Create("ShipOnTrial"));
        _ship->AutoBattle = true;
        // The handler is in place before the equipper, whose start sets off the assembly, so the
        // event can't be missed.
        _ship->OnShipInitialized.Add(this, &TrialBench::Release);
        auto& equipper = _ship->GetObject().Add<ShipEquipperTest>();
        equipper.ship = _ship;
        equipper.shipData = Build;
    }

    // This ship didn't come in through the arena's Add, so it is entered in AllShips here, and
    // only once it is assembled.
    void Release() {
        _ship->SetOutlineColor(Theme::OwnSide);
        _ship->Rigidbody->IsKinematic = false;
        Arena->AllShips.Add(*_ship);
    }

    void OnLateFrame() override {
        const Vector3 viewpoint(19.0f, 13.0f, 0.0f);
        const Vector3 besidePanel(0.0f, 0.0f, 5.0f);
        if (_target) {
            // With the ship at z 0 and the target at z 14, the middle is z 7, the camera looks at
            // z 12 and stands at (19, 13, 12). The shift of 5 moves the fight to one side, clear
            // of the panel. Once the target is gone, the camera is no longer moved from here.
            const Vector3 middle = (_ship->GetTransform().Position() + _target->GetTransform().Position()) / 2.0f;
            Arena->LookAt(middle + besidePanel, middle + besidePanel + viewpoint);
        }
        // Health below zero and a target that is gone both show as 0.
        TargetHealth->SetText(fmt::format("{:.0f}", _target ? std::max(_target->Health, 0.0f) : 0.0f));
    }

    Ref<Ship> _ship;
    Ref<Ship> _target;
};

// Copies the plain values only; BuildSlotsBench sets the model and the ship. Level and price come
// through TemplateStats, unlike the rest.
void Describe(const ShipData& hull, ShipDataCreator& inputs) {
    inputs.SaveLocation = "catalogue/hulls.json";
    inputs.ShipName = hull.Name;
    inputs.Width = hull.Width;
    inputs.Height = hull.Height;
    inputs.SizeClass = hull.SizeClass;
    inputs.SizeName = hull.SizeName;
    inputs.UIFieldSize = hull.UIFieldSize;
    inputs.LevelUnlock = hull.TemplateStats()->LevelUnlock;
    inputs.CoinPrice = hull.TemplateStats()->CoinPrice;
}

void ShowInputs(const ShipDataCreator& inputs, Kit::Parent column) {
    Kit::StatRow(column, "File").SetFontSize(24.0f).SetText(inputs.SaveLocation);
    Kit::StatRow(column, "Class").SetText(fmt::format("{} ({})", inputs.SizeName, inputs.SizeClass));
    Kit::StatRow(column, "Cells").SetText(fmt::format("{} x {}", inputs.Width, inputs.Height));
    Kit::StatRow(column, "Level, price").SetText(fmt::format("{}, {}", inputs.LevelUnlock, inputs.CoinPrice));
    Engine::Text& size = Kit::StatRow(column, "Overlay size").SetText(fmt::format("{}", inputs.UIFieldSize));
    // The text's parent is its row, so the sample stands in the same row as the number; its side
    // is 48 whatever the overlay size is.
    TestUIField::Build(size.GetObject().Parent()->AddChild("SampleOverlay"), 48.0f);
}

std::shared_ptr<ShipData> FitForTrial(const ShipData& hull, const std::vector<std::string>& fit) {
    std::shared_ptr<ShipData> build = Drive::Arena::Fit(hull.TemplateID, fit);
    if (fit.empty()) {
        // With no components named, the choice is left to the AutoEquip event, which gets the
        // player's data. Nothing is taken back from it, so its handler has to change the build in
        // place.
        GameLinks::Get().AutoEquip.Raise(*build, PersistentData::Instance->AllPlayerData->PlayerData);
    }
    return build;
}

} // namespace

void BuildSlotsBench(const ShipData& hull) {
    // The editor drags what lies on the first canvas.
    UIShip::BuildOverlayCanvas();
    BuildDockFloor();
    BuildTopCamera(std::max(hull.ModelBounds.x, hull.ModelBounds.z) * 0.7f);

    Object& stand = Object::Create(hull.Name);
    auto& inputs = stand.Add<ShipDataCreator>();
    Describe(hull, inputs);
    inputs.ShipModelPrefab = *Engine::Assets::Get().LoadNow<Engine::Template<ShipModel>>(hull.Model);
    // InitData later takes the stand's first child for the model, so the model goes in before
    // other children.
    inputs.ShipSceneModel = inputs.ShipModelPrefab.Instantiate(&stand);
    inputs.Ship = Ship::Build<UIShip>(stand);
    inputs.Ship->Rigidbody->IsKinematic = true;

    // SlotsBench uses Hull, Editor and Place without checking them, so all three must be set by
    // the time it runs.
    auto& bench = stand.Add<SlotsBench>();
    bench.Editor = stand.Add<UIFieldsEditor>();
    bench.Hull = stand.Add<ShipDataApply_Editor>();
    bench.Hull->ShipDataHolder = {hull};
    bench.Hull->UI_ShipFieldPrefab = {"Slot", UI_ShipField::Build};

    auto& column = BuildPanel(inputs.ShipName, "Drag an overlay, and copy its place into the slot's LocalPosition.",
                              Arrows::Hulls);
    ShowInputs(inputs, column);
    Kit::Spacer(column);
    bench.Place = Kit::Value(column, "Place").SetAlignment(Engine::Anchor::Center);
    Kit::Button(column, "ShowFields", "Reset overlays")
        .OnClick.Add(bench.Hull.Get(), &ShipDataApply_Editor::Show_UIFields);
}

void BuildTrialBench(const ShipData& hull, const std::vector<std::string>& fit) {
    Battlefield::AddManagers();
    Object::Create("Sky").Add<Engine::Sky>();
    Object::Create("Camera").Add<Engine::Camera>().FieldOfView = 45.0f;
    auto& bench = Object::Create("Trial").Add<TrialBench>();
    bench.Arena = Object::Create("Arena").Add<Drive::Arena>();
    bench.Arena->EndsByItself = false;
    bench.Build = FitForTrial(hull, fit);

    auto& column =
        BuildPanel(hull.Name, "The ship attacks an unarmed twin. Choose its components with --fit.", Arrows::Hulls);
    bench.TargetHealth = Kit::StatRow(column, "Target's hull");
    // Sorted by name, with one row for each kind: three slots that hold the same component show as
    // x3, and empty slots don't count.
    std::map<std::string, int> counts;
    for (const ShipData::ShipFieldData& slot : bench.Build->Fields) {
        if (const ShipComponentData* component = slot.AssignedComponentData()) {
            ++counts[component->Name];
        }
    }
    for (const auto& [name, count] : counts) {
        Kit::StatRow(column, name).SetText(fmt::format("x{}", count));
    }
}

void BuildNormalsBench(const ShipData& hull) {
    const Engine::MeshPtr mesh = HullLibrary::Get().Find(hull.Model)->Mesh;
    // Hulls side by side need a little over one width each, and the second term makes room for the
    // length in the view: a hull 4 wide and 10 long gets 5.5, and the camera's half height of 7.15
    // then covers its 5 on either side.
    const float spacing = std::max(hull.ModelBounds.x * 1.1f, hull.ModelBounds.z * 0.55f);
    const auto stand = [&](std::string name, float place) -> Object& {
        Object& object = Object::Create(std::move(name));
        object.GetTransform().SetPosition(Engine::Axis::Right * place * spacing);
        // All three objects share one mesh; the smoothing components replace it only on their own
        // object, so the left one stays as built.
        object.Add<Engine::MeshRenderer>(mesh);
        return object;
    };
    stand("AsBuilt", -1.0f);
    stand("Averaged", 0.0f).Add<SmoothNormals>();
    stand("Recalculated", 1.0f).Add<MeshNormalRecalculator>();
    BuildTopCamera(spacing * 1.3f);
    BuildPanel(hull.Name, "From the left: as built, with SmoothNormals, with MeshNormalRecalculator.", Arrows::Hulls);
}

} // namespace Quorvex::Authoring
