#pragma once

#include "engine/effects/Effect.h"
#include "engine/routines/BlockPool.h"

namespace Engine {

struct ParticleLayer;
struct ParticleRecipe;

/// Plays a `ParticleRecipe`. It only notes when and where particles were born; where each is by now follows from
/// that and a seed, and is worked out when it is drawn. An effect that nobody sees thus costs next to nothing.
/// Deactivating it clears its particles.
class ParticleSystem : public Effect {
public:
    explicit ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe, bool playOnEnable = true);
    explicit ParticleSystem(const ParticleRecipe& recipe, bool playOnEnable = true);

    /// Starts a round, keeping the particles that are under way. The first are born at the end of this frame, so the
    /// object may still be placed.
    void Play();
    /// No more are born; those under way live on.
    void Stop() { _playing = false; }
    void Clear();
    /// From `Play` until the round has ended or `Stop` is called.
    bool IsPlaying() const { return _playing; }
    /// How many rounds `Play` has started, so that a stop timed for one round can leave a later one alone.
    int Rounds() const { return _rounds; }
    /// Playing, or some particles are left.
    bool HasParticles() const { return _playing || _firstBirth < _births.size(); }
    int ParticleCount() const;
    const ParticleRecipe& Recipe() const { return *_recipe; }

    void Draw(EffectBatch& batch) const override;

    bool PlayOnEnable = true;
    /// Destroys its object once it has played and the last particle is gone.
    bool DestroyWhenDone = false;
    /// Keeps going while the game is paused or sped up.
    bool UseRealTime = false;

private:
    /// Particles of one layer that were born in one frame.
    struct Birth {
        const ParticleLayer* Layer = nullptr;
        double Time = 0;
        /// They were born evenly over this many seconds before `Time`.
        float Span = 0;
        int Count = 0;
        std::uint32_t Seed = 0;
        /// Where the object stood; kept for layers in world space only.
        Vector3 Position;
        Vector3 Travel;
        Quaternion Rotation;
        float Scale = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    bool Advances() const override { return true; }
    void Emit(const ParticleLayer& layer, double from, double to);
    void AddBirth(const ParticleLayer& layer, int count, float span);
    void DrawBirth(EffectBatch& batch, const Birth& birth) const;
    /// All of its particles have lived out their lives.
    bool IsOver(const Birth& birth) const;
    void DropOver();

    std::shared_ptr<const ParticleRecipe> _recipe;
    /// Room is made for them when the system is made, so that playing needs no new memory. A copy starts empty, with
    /// the same room.
    struct Births : std::vector<Birth, BlockAllocator<Birth>> {
        Births() = default;
        Births(const Births& original) { reserve(original.capacity()); }
        Births& operator=(const Births&) = delete;
    };

    /// In the order of time. Those before `_firstBirth` are over and wait to be dropped in one go, so that a frame
    /// looks at the oldest and the newest only.
    Births _births;
    std::size_t _firstBirth = 0;
    /// When this many are held, all are looked at.
    static constexpr std::size_t ShortestSweep = 64;
    static constexpr std::size_t FirstRoom = 16;
    std::size_t _sweepAt = ShortestSweep;
    double _now = 0;
    /// Since `Play`; negative until the first frame after it.
    double _played = 0;
    /// Where the object stood a frame ago, if a layer needs to know.
    std::optional<Vector3> _lastPosition;
    int _rounds = 0;
    bool _leavesParticles = false;
    bool _playing = false;
    bool _hasPlayed = false;

public:
    // Only drawing reads these, so they come after what each frame reads.
    /// The start colour: multiplies the recipe's.
    Color Tint;
    /// The size of `Emitter::Box`.
    Vector3 BoxSize{1};
};

} // namespace Engine
