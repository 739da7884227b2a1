#pragma once

#include "app/AppOptions.h"

#include <filesystem>

namespace Engine {
class Object;
class Scenes;
class World;
} // namespace Engine

namespace Quorvex {

std::filesystem::path ContentFolder();

// The steps by which an `Application` wires a run, in their order.

/// Providers.cpp: what `Engine::Service<T>()` gives.
void ProvideServices(Engine::World& world, const AppOptions& options);
/// Assets.cpp: what asset ids stand for.
void RegisterAssets();
/// SceneList.cpp: the scenes that can be loaded by name.
void RegisterScenes(Engine::Scenes& scenes);
/// Connections.cpp: joins what a lower layer raises to the upper layer that answers it.
void MakeConnections();
/// backend/BackendConnections.cpp: those of the connections that lead to the backend client, the quests and the badges.
void ConnectBackend();
/// backend/AccountConnections.cpp: signing in, push messages and analytics, and the links that lead to them.
void ProvideAccountServices(Engine::World& world, const AppOptions& options);
void ConnectAccounts();
/// StoreWiring.cpp: adverts, purchases and the review prompt. The first scene builds their managers and windows.
void ProvideStoreServices(Engine::World& world);
void BuildStoreManagers();
void BuildStoreOverlays(Engine::Object& canvas);
/// CounterConnections.cpp: those that lead to the counters and popups of the top bar.
void ConnectCounters();
/// SceneList.cpp: what `build` throws is passed on.
void LoadFirstScene(Engine::Scenes& scenes, void (*build)());

} // namespace Quorvex
