/*
 * Plays one cloud of items from start to finish. `Play` stores the two points and starts a routine
 * that spreads the items and waits for them; each item has a routine of its own that moves it out,
 * then to the target, and counts it in `_finishCount`. When that count reaches `_Count`, the
 * effect is destroyed after a short delay.
 */
#include "progression/rewards/effects/ItemBurstEffect.h"

#include "core/audio/AudioContoller.h"
#include "data/PersistentData.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/World.h"

namespace Quorvex {
namespace {

/// Leaves the last flash time to fade.
constexpr float LingerSeconds = 0.5f;

} // namespace

void ItemBurstEffect::Play(Vector3 startPos, Vector3 targetPos) {
    AudioContoller::Instance->PlaySFX(_BurstAudioClip, 1.0f);
    // The items and the burst are placed by local position, so the effect itself must sit at the
    // origin for their points to match the frame of the parent.
    GetTransform().SetLocalPosition(Vector3(0.0f));
    _startPos = {startPos.x, startPos.y, 0.0f};
    _targetPosition = {targetPos.x, targetPos.y, 0.0f};
    BurstParticle->GetTransform().SetLocalPosition(_startPos);
    PersistentData::Instance->StartRoutine(Coroutine_Effect(this));
}

// Static and given a `Ref`, because its host is another object: the effect may be destroyed during
// any wait, so it is tested again after each one.
Engine::Routine ItemBurstEffect::Coroutine_Effect(Engine::Ref<ItemBurstEffect> effect) {
    effect->BurstParticle->Play();
    effect->SpreadItems();
    while (effect && effect->_finishCount < effect->_Count) {
        co_await Engine::NextFrame();
    }
    if (effect) {
        effect->GetObject().DestroyAfter(LingerSeconds);
    }
}

void ItemBurstEffect::SpreadItems() {
    for (const auto& item : std::exchange(_items, {})) {
        if (item) {
            item->GetObject().Destroy();
        }
    }
    for (int index = 0; index < _Count; ++index) {
        _items.emplace_back(_Item.Instantiate(&GetObject()))->GetTransform().SetLocalPosition(_startPos);
    }
    for (const auto& item : _items) {
        // A random direction and distance: 90 degrees and 50 units put the item 50 units straight
        // above the start.
        const float angle = glm::radians(Engine::CosmeticRandom().Range(0.0f, 360.0f));
        const float distance = Engine::CosmeticRandom().Range(_MinRadius, _MaxRadius);
        StartRoutine(Coroutine_Move(item, _startPos + Vector3(std::cos(angle), std::sin(angle), 0.0f) * distance));
    }
}

Engine::Routine ItemBurstEffect::Coroutine_Move(Engine::Ref<BurstItemEffect> item, Vector3 spreadPoint) {
    const Vector3 start = item->GetTransform().LocalPosition();
    // `t` is the share of the spread that is done. At a `BurstSpeed` of 2 the spread takes half a
    // second, whatever the distance. Curve values are clamped, so a curve cannot carry an item
    // past either end.
    for (float t = 0.0f; item && t < 1.0f;) {
        item->GetTransform().SetLocalPosition(glm::mix(start, spreadPoint, Engine::Clamp01(_BurstCurve(t))));
        t += Engine::Time::Delta() * BurstSpeed;
        co_await Engine::NextFrame();
    }
    const float distance = glm::distance(spreadPoint, _targetPosition);
    for (float t = 0.0f; item && t < 1.0f;) {
        item->GetTransform().SetLocalPosition(glm::mix(spreadPoint, _targetPosition, Engine::Clamp01(_MoveCurve(t))));
        // Dividing by the distance turns units a second into a share: 1000 units a second over 500
        // units adds 2 a second, so the flight takes half a second. A distance of 0 ends the loop
        // without a division.
        t = distance > 0.0f ? t + Engine::Time::Delta() * MoveSpeed / distance : 1.0f;
        co_await Engine::NextFrame();
    }
    if (item) {
        // The last step in the loop was drawn with `t` below 1, so the item is put exactly on the
        // target before it flashes.
        item->GetTransform().SetLocalPosition(_targetPosition);
        item->Dissapear();
        AudioContoller::Instance->PlaySFX(_CollectAudioClip, 1.0f);
        ++_finishCount;
    }
}

} // namespace Quorvex
