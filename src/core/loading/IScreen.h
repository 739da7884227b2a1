#pragma once

namespace Quorvex {

/// A screen that lies over a scene and that `ScreenManager` can close.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Quorvex
