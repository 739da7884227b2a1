#pragma once

#include "engine/routines/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "progression/research/ResearchTreeObject.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

struct ResearchCateroryData;
struct ShipComponentData;

/// One component in the research tree: locked, buyable or bought. A tap opens the popup that sells it. Its object is
/// named after the component.
class ResearchObjectUI : public ResearchTreeObject, public Engine::IPointerClickHandler {
public:
    using Action = std::function<void()>;

    static ResearchObjectUI& Build(Engine::Object& object);

    /// Also lights the lines and placeholders up to the research objects next to it.
    void StateUnlocked() override;
    void StateBuy() override { BuyState(); }
    void StateLocked() override { LockedState(); }
    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// Both are the catalogue's own.
    virtual void SetData(const ShipComponentData& component, const Quorvex::ResearchCateroryData& category);
    /// Works out its state from the player's records.
    virtual void Init();
    /// The task ends with the call, however that went. Neither action runs when it cannot be bought, nor after a
    /// backend error.
    virtual Engine::Task<> Buy(Action onSuccess, Action onFail);

    const ShipComponentData& GetShipComponentData() const { return *ResearchObjectData; }
    bool GetCanBeBought() const { return _isUnlocked && !_isBought; }
    bool IsBought() const { return _isBought; }
    void OnBuySuccessfull();

    void UnlockedState() { ShowOnly(_UnlockedObjs); }
    void BuyState() { ShowOnly(_BuyObjs); }
    void LockedState() { ShowOnly(_LockedObjs); }

    const Quorvex::ResearchCateroryData* ResearchCateroryData = nullptr;
    const ShipComponentData* ResearchObjectData = nullptr;

protected:
    using Direction = Neighbours ResearchTreeObject::*;
    using State = void (ResearchTreeObject::*)();

    /// Gives its object the card and the three looks.
    void BuildCard();
    /// Stores both, and shows the component's picture, mark and name.
    void ShowComponent(const ShipComponentData& component, const Quorvex::ResearchCateroryData& category);
    /// Puts every line and placeholder between this and the next research objects in that direction into the state.
    void SpreadState(Direction direction, State state);

    /// Part of the buy look.
    Engine::Ref<Engine::Text> _PriceText;
    bool _isBought = false;

private:
    void ShowOnly(const Engine::Ref<Engine::Object>& look);

    /// The research level.
    Engine::Ref<Engine::Text> _Level;
    /// The component's mark.
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Object> _UnlockedObjs;
    Engine::Ref<Engine::Object> _BuyObjs;
    Engine::Ref<Engine::Object> _LockedObjs;
    bool _isUnlocked = false;
};

} // namespace Quorvex
