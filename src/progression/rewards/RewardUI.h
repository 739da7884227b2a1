#pragma once

#include "data/records/Reward.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

/// Shows one reward inside a panel. It has a size of its own, so a `Kit::Row` can hold several.
class RewardUI : public Engine::Component {};

/// A picture and an amount.
class ValueRewardUI : public RewardUI {
public:
    static ValueRewardUI& Build(Engine::Object& object, RewardType type);

    void SetData(int value);

private:
    Engine::Ref<Engine::Text> _ValueText;
};

/// A component's icon in a frame of its slot kind's colour. A tap opens the component's information.
class ShipComponentRewardUI : public RewardUI, public Engine::IPointerClickHandler {
public:
    static ShipComponentRewardUI& Build(Engine::Object& object);

    void SetData(const ShipComponentData* component);

private:
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::Image> _IconImage;
    Engine::Ref<Engine::Graphic> _IconOutline;
    const ShipComponentData* _shipComponentData = nullptr;
};

/// The reward's summary element, as the last child of `parent`.
RewardUI& InstantiateRewardUI(const Reward& reward, Engine::Object* parent = nullptr);

/// Replaces the children of `container` by the summaries of these rewards.
void ShowRewards(const RewardList& rewards, Engine::Object& container);

/// The tint of a reward's picture: its kind's colour for a plain glyph, white for one that has colours of its own.
Engine::Color RewardColor(RewardType type);

/// Adds the templates of the summary elements to the run's assets.
void RegisterRewardTemplates();

} // namespace Quorvex
