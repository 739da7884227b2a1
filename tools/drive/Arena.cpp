/*
 * Runs a battle without the game's own scene flow. `Arena::Open` registers and loads a scene whose
 * builder makes the managers, the arena and the camera; `Add` or `AddFleets` then put ships on the
 * roster, and `Begin` lets them loose once `IsAssembled` says so. From there `RemoveShip` decides
 * after each loss whether the battle is over. `_begun` and `IsGameOver` mark the span in which the
 * replay clock runs.
 */
#include "tools/drive/Arena.h"

#include "app/FirstScene.h"
#include "base/Random.h"
#include "core/ui/Theme.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "ships/models/ShipModel.h"
#include "ships/replay/BattleReplayRecorder.h"

#include <stdexcept>

namespace Quorvex::Drive {
namespace {

using Engine::Object;

void BuildScene() {
    // The persistent objects are built once per run and shared by later arenas; building them
    // again would double them.
    if (!PersistentData::Instance) {
        BuildPersistentObjects();
    }
    Battlefield::AddManagers();
    Object::Create("Arena").Add<Arena>();
    Object::Create("Sky").Add<Engine::Sky>();
    Object& camera = Object::Create("Camera");
    camera.Add<Engine::Camera>();
    camera.Add<Engine::PostProcessVolume>();
    camera.Add<Engine::AudioListener>();
}

} // namespace

Arena& Arena::Open() {
    const Vector3 overview{16, 9, -8};
    Engine::Scenes::Get().Register("Arena", BuildScene);
    // Loads at once and not at a later frame, so the arena and the main camera exist for the lines
    // below.
    Engine::Scenes::Get().LoadNow("Arena");
    Arena& arena = *PersonalUtility::FindComponentInScene<Arena>();
    arena.LookAt({}, overview);
    return arena;
}

void Arena::OnCreate() {
    MakeCurrent(*this);
    // Two separate objects, as `Survivors` tells the sides apart by comparing pointers and not
    // contents.
    Sides = {std::make_shared<PlayerDataPublic>(), std::make_shared<PlayerDataPublic>()};
}

void Arena::OnPhysicsStep() {
    if (const auto& record = PersistentData::Instance->BattleReplayRecorder; record && _begun && !IsGameOver) {
        record->GameTime += Engine::Time::PhysicsDelta;
    }
}

std::shared_ptr<ShipData> Arena::Fit(std::string_view hull, const std::vector<std::string>& components) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    const ShipData* found = catalogue.FindTemplate(hull);
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("there is no hull named {}", hull));
    }
    // Works on a copy, so that the template in the catalogue keeps its own slots.
    std::shared_ptr<ShipData> build = found->GetCopy();
    for (const std::string& name : components) {
        const ShipComponentData* component = catalogue.FindComponent(catalogue.ComponentIDOf(name));
        const auto slot = std::ranges::find_if(build->Fields, [&](const ShipData::ShipFieldData& field) {
            // An unknown name gives a null component, which fits no slot and ends in the same
            // exception as a full hull. A name given twice needs two free slots.
            return component != nullptr && field.FieldTypes == component->FieldType && !field.AssignedComponentData();
        });
        if (slot == build->Fields.end()) {
            throw std::invalid_argument(fmt::format("{} is unknown, or the {} has no slot left for it", name, hull));
        }
        slot->SetAssignedComponentData(component);
    }
    return build;
}

std::shared_ptr<ShipData> Arena::FitAtRandom(Base::Random& random) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    std::shared_ptr<ShipData> build = random.Pick(catalogue.ShipTemplates).Data.GetCopy();
    for (ShipData::ShipFieldData& slot : build->Fields) {
        // Draws from all components until one fits, so each kind of slot that a template leaves
        // empty must occur in the catalogue, or the loop does not end. Slots that the template has
        // filled are kept.
        while (slot.AssignedComponentData() == nullptr) {
            if (const ShipComponentData& drawn = random.Pick(catalogue.ShipComponents);
                drawn.FieldType == slot.FieldTypes) {
                slot.SetAssignedComponentData(&drawn);
            }
        }
    }
    return build;
}

// `side` must be 0 or 1; `Sides.at` throws for anything else.
Ship& Arena::Add(int side, std::shared_ptr<ShipData> build, Vector3 position) {
    const int number = AllShips.Count() + 1;
    build->PlayerShipID = fmt::format("ship-{}", number);
    const Engine::Color color = side == 0 ? Theme::OwnSide : Theme::EnemySide;
    // The callback may run frames after this method has returned, so it captures colour and side
    // by value.
    Ship* ship = Ship::Spawn(position, side == 0 ? Engine::Axis::Forward : -Engine::Axis::Forward, std::move(build),
                             Sides.at(static_cast<std::size_t>(side)), [color, side](Ship& assembled) {
                                 assembled.SetOutlineColor(color);
                                 assembled.ShipModel->MarkSide(side == 0 ? SideMark::Own : SideMark::Enemy);
                             });
    if (ship == nullptr) {
        throw std::invalid_argument("the build cannot be assembled");
    }
    ship->BattleID = number;
    ship->AutoBattle = true;
    AllShips.Add(*ship);
    return *ship;
}

void Arena::AddFleets(int shipsPerSide, Base::Random& random) {
    constexpr int Columns = 10;
    constexpr int Decks = 5;
    constexpr float FrontLine = 7;
    const Vector3 spacing{3.5f, 3, 7.5f};
    const int columns = std::min(shipsPerSide, Columns);
    const int decks = std::min((shipsPerSide + Columns - 1) / Columns, Decks);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < shipsPerSide; ++i) {
            // Fills a row of 10, then 5 decks, then the next rank behind. Ship 22 of 23 gets cell
            // (2, 2, 0); with 10 columns and 3 decks in use, that is x = -8.75, y = 3 and z = 7
            // before the sign of the side.
            const Vector3 cell(i % Columns, i / Columns % Decks, i / (Columns * Decks));
            Vector3 place = (cell - Vector3(columns - 1, decks - 1, 0) / 2.0f) * spacing;
            // Depth is not centred: the first rank stands 7 from the middle and the second, from
            // ship 50 on, 14.5. Side 0 gets negative z because it faces +z.
            place.z = (place.z + FrontLine) * (side == 0 ? -1.0f : 1.0f);
            Add(side, FitAtRandom(random), place);
        }
    }
}

bool Arena::IsAssembled() const {
    // An entry whose ship is gone does not hold up the others, and an empty roster counts as
    // assembled.
    return std::ranges::all_of(AllShips, [](const auto& entry) { return !entry.Ship || entry.Ship->IsInitialized(); });
}

void Arena::Begin() {
    _begun = true;
    for (const ShipRoster::Entry& entry : AllShips) {
        entry.Ship->Rigidbody->IsKinematic = false;
        entry.Ship->StartAttacking();
    }
}

int Arena::Survivors(int side) const {
    return static_cast<int>(std::ranges::count_if(AllShips, [&](const ShipRoster::Entry& entry) {
        return entry.Owner == Sides.at(static_cast<std::size_t>(side)) && !entry.IsDestroyed && !entry.IsFighter;
    }));
}

void Arena::LookAt(Vector3 point, Vector3 from) {
    Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    // The position comes first, because the view direction is worked out from it.
    camera.SetPosition(from);
    camera.LookAt(point);
}

void Arena::RemoveShip(Ship& /*ship*/) {
    // A side that never had a ship has no survivors either, so with one side alone the first
    // removal ends the battle, unless `EndsByItself` is off.
    if (!EndsByItself || IsGameOver || (Survivors(0) > 0 && Survivors(1) > 0)) {
        return;
    }
    // Set before the ships are stopped, so that a further removal returns early. It also stops the
    // replay clock.
    IsGameOver = true;
    for (const ShipRoster::Entry& entry : AllShips) {
        if (entry.Ship) {
            entry.Ship->StopAttacking();
        }
    }
}

} // namespace Quorvex::Drive
