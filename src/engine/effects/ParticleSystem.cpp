/*
 * Turns a recipe into quads for the batch without storing single particles. Advance moves the
 * clock, drops births that are over and lets Emit decide how many particles each layer gets;
 * AddBirth notes them as one record with a seed. Draw then replays that seed in DrawBirth to work
 * out where each particle is now. The two sides share `_births` and `_now`, and a birth points
 * into the layers of `_recipe`, which therefore must stay unchanged while births exist.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/effects/EffectBatch.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr double NotBegun = -1;
constexpr double ShortestRound = 0.01;

/// What a particle was given at birth, in its object's space.
struct Start {
    Vector3 Position;
    Vector3 Direction;
};

// The point's distance from the disc's centre becomes the angle off the z axis: halfway out with
// 20 degrees gives a direction 10 degrees off.
Vector3 WithinCone(Base::Random& random, float degrees) {
    const Vector2 disc = random.InsideUnitCircle();
    const float angle = glm::length(disc) * degrees * DegreesToRadians;
    return {Normalized(disc) * std::sin(angle), std::cos(angle)};
}

// DrawBirth repeats these draws from the same seed in each frame, so their order must not depend
// on anything that changes during a particle's life. `boxSize` is read anew each time, so changing
// it moves living particles too.
Start DrawStart(const ParticleLayer& layer, Vector3 boxSize, Base::Random& random) {
    switch (layer.Emitter) {
    case Emitter::Sphere:
    case Emitter::Shell: {
        const Vector3 direction = random.OnUnitSphere();
        // The root moves starts outwards: a draw of 0.25 lands at half the radius.
        return {direction * layer.Radius * (layer.Emitter == Emitter::Shell ? 1 : std::sqrt(random.Value())),
                direction};
    }
    case Emitter::Cone:
        return {Vector3(random.InsideUnitCircle() * layer.Radius, 0), WithinCone(random, layer.Spread)};
    case Emitter::Circle: {
        const Vector3 direction(Normalized(random.InsideUnitCircle()), 0);
        return {direction * layer.Radius, direction};
    }
    case Emitter::Box:
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize,
                WithinCone(random, layer.Spread)};
    }
    return {};
}

// `life` runs from 0 at birth to 1 at death. With three colours, 0.75 gives place 1.5, halfway
// between the second and the third. The index is capped, so that a life of 1 yields the last
// colour.
Color ColorAt(const ParticleLayer& layer, float life) {
    Color color;
    if (!layer.Colors.empty()) {
        const std::size_t last = layer.Colors.size() - 1;
        const float place = life * static_cast<float>(last);
        const std::size_t index = std::min(static_cast<std::size_t>(place), last);
        color = Lerp(layer.Colors[index], layer.Colors[std::min(index + 1, last)], place - static_cast<float>(index));
    }
    // A share of 0 means no fade, and testing for it avoids dividing by zero.
    color.A *= layer.FadeIn > 0 ? SmoothStep(0, 1, life / layer.FadeIn) : 1;
    color.A *= layer.FadeOut > 0 ? SmoothStep(0, 1, (1 - life) / layer.FadeOut) : 1;
    return color;
}

float LongestLife(const ParticleLayer& layer) {
    return std::max(layer.Lifetime.x, layer.Lifetime.y);
}

/// No particle of the layer reaches farther from its object.
float Reach(const ParticleLayer& layer, Vector3 boxSize) {
    // Drag is left out since it only shortens the flight, and a negative speed flies just as far,
    // hence the absolute values. Draw culls with this bound, so whatever moves or enlarges a
    // particle must be counted here.
    const float speed = std::max(std::abs(layer.Speed.x), std::abs(layer.Speed.y));
    const float size = std::max(layer.Size.x, layer.Size.y) * std::max(layer.Growth, 1.0f);
    return glm::length(layer.Offset) + layer.Radius + (layer.Emitter == Emitter::Box ? glm::length(boxSize) : 0) +
           speed * LongestLife(layer) + size * (layer.Facing == Facing::Along ? layer.Stretch : 1);
}

/// Births that are under way at once, at about this many frames a second, since a layer with a rate is born in each.
constexpr double FramesForRoom = 60;

/// The births that `recipe` has under way at once, with the slack that dropping them in batches needs.
std::size_t RoomFor(const ParticleRecipe& recipe) {
    // A one-shot layer with a rate, a life of 1 second and a round of 0.5 needs 0.5 * 60 + 1 = 31
    // births; a one-shot burst needs 1. Together they reserve 64. This is an estimate, and the
    // list can still grow beyond it.
    double room = 0;
    for (const ParticleLayer& layer : recipe.Layers) {
        const double life = LongestLife(layer);
        if (layer.Rate > 0) {
            room += std::ceil((recipe.Looping ? life : std::min<double>(life, recipe.Duration)) * FramesForRoom) + 1;
        } else {
            room += recipe.Looping ? std::ceil(life / std::max<double>(recipe.Duration, ShortestRound)) + 1 : 1;
        }
    }
    return static_cast<std::size_t>(2 * room);
}

} // namespace

// A null recipe becomes an empty one, so the other methods need no check. `_leavesParticles` reads
// `_recipe`, which works because `_recipe` is declared first.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe, bool playOnEnable)
    : PlayOnEnable(playOnEnable), _recipe(recipe ? std::move(recipe) : std::make_shared<ParticleRecipe>()),
      _leavesParticles(std::ranges::any_of(_recipe->Layers, &ParticleLayer::WorldSpace)) {
    _births.reserve(std::max(FirstRoom, RoomFor(*_recipe)));
}

// Takes its own copy, so later changes to the caller's recipe have no effect here.
ParticleSystem::ParticleSystem(const ParticleRecipe& recipe, bool playOnEnable)
    : ParticleSystem(std::make_shared<const ParticleRecipe>(recipe), playOnEnable) {}

void ParticleSystem::Play() {
    _playing = true;
    _hasPlayed = true;
    ++_rounds;
    // The first Advance after this sets the time to 0 instead of adding its step, so bursts
    // without a delay are born in that frame.
    _played = NotBegun;
    // Otherwise the first births would be spread along the way from where an earlier round last
    // saw the object.
    _lastPosition.reset();
    WakeUp();
}

// Leaves `_playing` and the clock alone: a running round goes on and fills the list again.
void ParticleSystem::Clear() {
    _births.clear();
    _firstBirth = 0;
    _sweepAt = ShortestSweep;
}

// A birth counts in full until its layer's longest life has passed. A burst of 20 living 1 to 2
// seconds counts as 20 for 2 seconds, even when some have already gone.
int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (std::size_t i = _firstBirth; i < _births.size(); ++i) {
        count += IsOver(_births[i]) ? 0 : _births[i].Count;
    }
    return count;
}

// `Time` belongs to the youngest particle of the birth, so once that one has had the longest life,
// the others have too.
bool ParticleSystem::IsOver(const Birth& birth) const {
    return _now - birth.Time >= LongestLife(*birth.Layer);
}

void ParticleSystem::DropOver() {
    // Mostly only the oldest need be looked at. One of a short-lived layer may outlast its life behind an older one of
    // a longer-lived layer, and draws nothing meanwhile; once the list has doubled, all of them are looked at.
    while (_firstBirth < _births.size() && IsOver(_births[_firstBirth])) {
        ++_firstBirth;
    }
    if (_births.size() - _firstBirth >= _sweepAt) {
        const auto over = std::remove_if(_births.begin() + static_cast<std::ptrdiff_t>(_firstBirth), _births.end(),
                                         [this](const Birth& birth) { return IsOver(birth); });
        _births.erase(over, _births.end());
        // With 40 left the next sweep waits for 80, so the cost of sweeping stays small for each
        // birth added.
        _sweepAt = std::max<std::size_t>(2 * (_births.size() - _firstBirth), ShortestSweep);
    }
    if (_firstBirth == _births.size()) {
        // Also sets the sweep threshold back.
        Clear();
    } else if (_firstBirth * 2 >= _births.size()) {
        _births.erase(_births.begin(), _births.begin() + static_cast<std::ptrdiff_t>(_firstBirth));
        _firstBirth = 0;
    }
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    Clear(); // A copy does not inherit its original's particles.
    if (PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    Stop();
    Clear();
}

// The order matters: the clock moves first so that new births carry this frame's time, and old
// births go before new ones are added.
void ParticleSystem::Advance(float seconds) {
    if (!HasParticles()) {
        // The test of `_hasPlayed` keeps an object alive that is still waiting for its first Play.
        if (DestroyWhenDone && _hasPlayed) {
            GetObject().Destroy();
        }
        Rest();
        return;
    }
    const float step = UseRealTime ? Time::RealDelta() : seconds;
    _now += step;
    DropOver();
    if (!_playing) {
        return;
    }
    const double from = _played;
    _played = from == NotBegun ? 0 : from + step;
    for (const ParticleLayer& layer : _recipe->Layers) {
        Emit(layer, from - layer.Delay, _played - layer.Delay);
    }
    // Set after emitting, because AddBirth needs the position of the frame before.
    if (_leavesParticles) {
        _lastPosition = GetTransform().Position();
    }
    // A layer whose delay outlasts the round still gets its start: with a duration of 1 and a
    // delay of 1.5, playing lasts until 1.5.
    _playing =
        _recipe->Looping || _played < _recipe->Duration ||
        std::ranges::any_of(_recipe->Layers, [this](const ParticleLayer& layer) { return layer.Delay > _played; });
}

/// The times count from the layer's own start; `from` is excluded.
void ParticleSystem::Emit(const ParticleLayer& layer, double from, double to) {
    if (to < 0) {
        return;
    }
    if (layer.Burst > 0) {
        const double round = std::max<double>(_recipe->Duration, ShortestRound);
        // A negative `from` with `to` at 0 or later marks the layer's first frame. When looping, a
        // burst follows each time a round's border is crossed: with rounds of 0.5, going from 0.49
        // to 0.51 does so. A frame that spans several rounds gives one burst.
        if (from < 0 || (_recipe->Looping && std::floor(from / round) < std::floor(to / round))) {
            AddBirth(layer, layer.Burst, 0);
        }
    }
    if (layer.Rate > 0) {
        from = std::max(from, 0.0);
        // The round's end is moved to the layer's clock: a duration of 2 with a delay of 0.5
        // leaves 1.5 seconds of emission.
        to = _recipe->Looping ? to : std::min<double>(to, _recipe->Duration - layer.Delay);
        // Rounding both ends the same way carries fractions over between frames. At a rate of 10,
        // from 0.25 to 0.5 gives 5 - 3 = 2 particles.
        const auto count = static_cast<int>(std::ceil(to * layer.Rate) - std::ceil(from * layer.Rate));
        if (count > 0) {
            AddBirth(layer, count, static_cast<float>(to - from));
        }
    }
}

void ParticleSystem::AddBirth(const ParticleLayer& layer, int count, float span) {
    Birth birth{.Layer = &layer, .Time = _now, .Span = span, .Count = count, .Seed = CosmeticRandom().Bits()};
    if (layer.WorldSpace) {
        const Transform& transform = GetTransform();
        birth.Position = transform.Position();
        // A burst has no span and is born in one place; a stream is spread over the way since the
        // last frame.
        birth.Travel = span > 0 && _lastPosition ? birth.Position - *_lastPosition : Vector3();
        birth.Rotation = transform.Rotation();
        birth.Scale = std::abs(transform.Scale().x);
    }
    _births.push_back(birth);
}

void ParticleSystem::Draw(EffectBatch& batch) const {
    if (_firstBirth == _births.size()) {
        return;
    }
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.Scale().x);
    // Births of different layers are mixed in the list, so one pass for each layer keeps the
    // recipe's order of covering.
    for (const ParticleLayer& layer : _recipe->Layers) {
        const float reach = Reach(layer, BoxSize);
        for (std::size_t i = _firstBirth; i < _births.size(); ++i) {
            Birth birth = _births[i];
            if (birth.Layer != &layer || IsOver(birth)) {
                continue;
            }
            // Particles that move with the object take its present place, filled into the copy.
            if (!layer.WorldSpace) {
                birth.Position = transform.Position();
                birth.Rotation = transform.Rotation();
                birth.Scale = scale;
            }
            if (batch.GetView().Sees(birth.Position, reach * birth.Scale + glm::length(birth.Travel))) {
                DrawBirth(batch, birth);
            }
        }
    }
}

void ParticleSystem::DrawBirth(EffectBatch& batch, const Birth& birth) const {
    const ParticleLayer& layer = *birth.Layer;
    Base::Random random(birth.Seed);
    for (int i = 0; i < birth.Count; ++i) {
        // Every draw is made for dead particles too, or the living would change their looks.
        const Start start = DrawStart(layer, BoxSize, random);
        const float lifetime = random.Range(layer.Lifetime.x, layer.Lifetime.y);
        const float speed = random.Range(layer.Speed.x, layer.Speed.y);
        const float startSize = random.Range(layer.Size.x, layer.Size.y);
        const float startRoll = random.Range(0.0f, 360.0f);
        const float spin = random.Range(-layer.Spin, layer.Spin);

        // The first particle is the youngest. With 4 over 0.02 seconds, the others are 0.005, 0.01
        // and 0.015 seconds older and start that share of `Travel` further back.
        const float earlier = static_cast<float>(i) / static_cast<float>(birth.Count);
        const float age = static_cast<float>(_now - birth.Time) + birth.Span * earlier;
        // This also skips a lifetime of 0 before it is divided by.
        if (age >= lifetime) {
            continue;
        }
        const float life = age / lifetime;
        const float youth = (1 - life) * (1 - life);
        // With drag the distance approaches speed / drag: a speed of 6 and a drag of 2 never carry
        // it beyond 3.
        const float flown = speed * (layer.Drag > 0 ? (1 - std::exp(-layer.Drag * age)) / layer.Drag : age);
        const Vector3 local = layer.Offset + start.Position + start.Direction * flown;
        // At half its life `youth` is 0.25, so with a growth of 3 the size is already 2.5 times
        // the start.
        const float size = startSize * Lerp(layer.Growth, 1.0f, youth) * birth.Scale;
        batch.AddQuad({.Centre = birth.Position - birth.Travel * earlier + birth.Rotation * local * birth.Scale,
                       .Size = {size, layer.Facing == Facing::Along ? size * layer.Stretch : size},
                       .Facing = layer.Facing,
                       .Rotation = birth.Rotation,
                       .Direction = birth.Rotation * (speed < 0 ? -start.Direction : start.Direction),
                       .Roll = layer.Spin != 0 ? (startRoll + spin * age) * DegreesToRadians : 0,
                       .Tint = ColorAt(layer, life) * Tint},
                      {layer.Shape, layer.Additive, layer.Heat * youth});
    }
}

} // namespace Engine
