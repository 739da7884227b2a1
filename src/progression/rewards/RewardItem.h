#pragma once

#include "engine/scene/Template.h"
#include "progression/rewards/RewardItemData.h"

namespace Engine {
class AudioClip;
class Graphic;
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Quorvex {

/// One card of `RewardsPresentation`.
class RewardItem : public Engine::Component {
public:
    static RewardItem& Build(Engine::Object& object);

    virtual void SetData(std::shared_ptr<RewardItemData> data);
    /// The moment of its reveal animation at which it pops into view.
    void AnimationCallback_Flash();

    std::shared_ptr<RewardItemData> Data;

protected:
    /// Gives the glow behind the picture.
    Engine::Graphic& BuildParts();

    Engine::Ref<Engine::Image> _RewardImage;
    Engine::Ref<Engine::Text> _RewardText;
    Engine::Template<Engine::ParticleSystem> _FlashPrefab;
    std::shared_ptr<const Engine::AudioClip> _BurstClip;
};

/// The card of a component, which glows in the colour of its slot kind.
class RewardItemComponent : public RewardItem {
public:
    static RewardItemComponent& Build(Engine::Object& object);

    void SetData(std::shared_ptr<RewardItemData> data) override;

private:
    Engine::Ref<Engine::Graphic> _GlowImage;
};

} // namespace Quorvex
