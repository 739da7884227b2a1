#pragma once

#include "engine/ui/RectTransform.h"

#include <memory>

namespace Engine {
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

namespace Protocol {
struct LeaderboardEntry;
}

/// One row of a leaderboard: place, avatar, name, flag and score. It is blank until it has an entry.
class LeaderboardItem : public Engine::Component {
public:
    static constexpr float Height = 88.0f;

    /// Makes `object` a row. It takes its width from its column.
    static LeaderboardItem& Build(Engine::Object& object);

    /// The asset id of the medal for a position from 0; empty beyond the first three.
    static std::string MedalFor(int position);

    void SetData(const Protocol::LeaderboardEntry& entry, int statValue);

    /// Null while the row is blank.
    std::shared_ptr<const Protocol::LeaderboardEntry> Entry;

private:
    void ShowBackground(bool isLocalPlayer);
    void ShowPlacement(int position);

    Engine::Ref<Engine::Object> _MedalObject;
    Engine::Ref<Engine::Image> _MedalImage;
    Engine::Ref<Engine::Text> _PlacementTextMedal;
    Engine::Ref<Engine::Text> _PlacementTextRegular;
    Engine::Ref<Engine::Image> _AvatarImage;
    Engine::Ref<Engine::Text> _Name;
    Engine::Ref<Engine::Image> _FlagImage;
    Engine::Ref<Engine::Text> _Score;
    Engine::Ref<Engine::Shape> _BackgroundImage;
};

} // namespace Quorvex
