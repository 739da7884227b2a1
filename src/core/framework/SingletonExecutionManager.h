#pragma once

namespace Quorvex {

/// Binds the singletons of the loaded scenes.
class SingletonExecutionManager {
public:
    /// Binds what is loaded now, and from then on after every scene load of this run.
    static void OnRuntimeInitialization();
    /// Initializes every `SingletonRoot`, then every `ISingleton`, each in search order.
    static void Initialize();
};

} // namespace Quorvex
