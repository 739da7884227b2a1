#pragma once

namespace Quorvex {

/// Clears the way for a screen that is about to open.
class ScreenManager {
public:
    /// Closes every `IScreen` of the loaded scenes, open or not.
    static void CloseAllScreens();
};

} // namespace Quorvex
