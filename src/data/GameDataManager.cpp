/*
 * Holds the run's content and the lists about opponents. The default constructor loads and checks
 * the content with the loaders registered so far, so AddContentLoader has no effect on a manager
 * that already exists. OnStart then has the name lists parsed on a worker, and reads past
 * opponents and win streaks directly. AddPastOpponent writes its list back to the data folder on
 * each call.
 */
#include "data/GameDataManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "data/PrefsManager.h"
#include "engine/input/Input.h"
#include "engine/routines/Jobs.h"
#include "engine/scene/PerRun.h"
#include "platform/DataFolder.h"

#include <stdexcept>

namespace Quorvex {
namespace {

using TextList = std::vector<std::string>;

constexpr std::string_view PastOpponentsFile = "/opCache.dat";
constexpr std::size_t PastOpponentsLimit = 30;

Engine::PerRun<std::vector<GameContent::Loader>> contentLoaders;

GameContent LoadOwnContent() {
    const auto share = Base::Files::ShareFolder();
    auto content = GameContent::Load(share / "content", share / "flags", *contentLoaders);
    if (!content) {
        // A constructor has no result to return, so broken content leaves as an exception.
        throw std::runtime_error("The game's content is broken:\n" + content.Message());
    }
    return *std::move(content);
}

} // namespace

GameDataManager::GameDataManager() : GameDataManager(LoadOwnContent()) {}

void GameDataManager::AddContentLoader(Loader loader) {
    contentLoaders->push_back(std::move(loader));
}

void GameDataManager::OnStart() {
    LoadUsernames(NamesJsonFile);
    LoadShipNames(ShipNameJsonFile);
    LoadPastOpponents();
    ConsecutiveWins = PrefsManager::GetConsecutiveWins();
    ConsecutiveLosses = PrefsManager::GetConsecutiveLosses();
}

void GameDataManager::OnFrame() {
    using Engine::Input::KeyPressed;
    // Letters typed into a text field must not trigger the keys below.
    if (Engine::Input::TextEntry()) {
        return;
    }
    if (KeyPressed(Engine::Key::P)) {
        for (const auto& player : OtherPLayersDataList) {
            Base::Log::Info("{}", player->PlayerName);
        }
    }
    if (KeyPressed(Engine::Key::K)) {
        for (const std::string& id : PastOpponents) {
            Base::Log::Info("{}", id);
        }
    }
    if (KeyPressed(Engine::Key::E)) {
        Engine::Assets::Get().ReleaseUnused();
    }
}

Engine::Task<> GameDataManager::LoadUsernames(std::string text) {
    return LoadNames(std::move(text), &GameDataManager::Usernames);
}

Engine::Task<> GameDataManager::LoadShipNames(std::string text) {
    return LoadNames(std::move(text), &GameDataManager::ShipNames);
}

// Serves both name lists; the member pointer says which one to fill.
Engine::Task<> GameDataManager::LoadNames(std::string text, TextList GameDataManager::* list) {
    // The manager may be gone by the time the worker is done, so `self` is tested before `this` is
    // used again.
    const Engine::Ref<GameDataManager> self(this);
    const auto names = co_await Engine::OnWorker([text] { return Base::FromJsonText<TextList>(text); });
    if (!names) {
        Base::Log::Error("A list of names cannot be read: {}", names.Message());
    } else if (self) {
        this->*list = *names;
    }
}

void GameDataManager::LoadPastOpponents() {
    // A list that already has entries is newer than the file and must not be overwritten.
    if (!PastOpponents.empty()) {
        return;
    }
    if (const auto text = Engine::Service<Platform::DataFolder>().Read(PastOpponentsFile)) {
        PastOpponents = Base::FromJsonText<TextList>(*text).ValueOr({});
    }
}

void GameDataManager::AddPastOpponent(const std::string& id) {
    // With 30 ids stored, the next one replaces them all and the list holds 1.
    if (PastOpponents.size() >= PastOpponentsLimit) {
        PastOpponents = {id};
    } else {
        PastOpponents.push_back(id);
    }
    const auto written =
        Engine::Service<Platform::DataFolder>().Write(PastOpponentsFile, Base::ToJsonText(PastOpponents));
    // After a failed write the id still counts for this run.
    if (!written) {
        Base::Log::Error("{}", written.Message());
    }
}

} // namespace Quorvex
