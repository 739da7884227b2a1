#pragma once

#include "core/navigation/ButtonScript.h"

// Each of these loads its scene behind the loading screen.

namespace Quorvex {

class Button_LoadFleetScene : public ButtonScript {
public:
    void OnClick() override;
};

class Button_LoadFleetEditScene : public ButtonScript {
public:
    void OnClick() override;
};

class Button_LoadShipEditScene : public ButtonScript {
public:
    void OnClick() override;
};

class Button_LoadShipShopScene : public ButtonScript {
public:
    void OnClick() override;
};

class Button_LoadShopScene : public ButtonScript {
public:
    void OnClick() override;
};

/// Does nothing before level 2.
class Button_LoadResearchScene : public ButtonScript {
public:
    void OnClick() override;
};

/// Does nothing before level 3.
class Button_LoadMapScene : public ButtonScript {
public:
    void OnClick() override;
};

} // namespace Quorvex
