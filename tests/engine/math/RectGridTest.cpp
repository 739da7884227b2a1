/*
 * Fills grids of rectangles and compares their answers with a plain search or with known places. A
 * query may name rectangles that merely share a cell, but it must not miss an overlap or name a
 * number twice. Cells holding too many give the area they cover of the place asked for, in place
 * of their numbers.
 */
#include "engine/math/RectGrid.h"

#include "base/Random.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

const Rect Screen = Rect::FromSize({}, {1000.0f, 500.0f});

std::vector<std::size_t> NearTo(RectGrid& grid, const Rect& place, float* crowdedArea = nullptr) {
    std::vector<std::size_t> found;
    grid.Query(
        place, [&](std::size_t number) { found.push_back(number); },
        [&](const Rect& part) {
            if (crowdedArea != nullptr) {
                *crowdedArea += part.Width() * part.Height();
            }
        });
    // Sorted, so that the order in which cells are visited does not matter and equal numbers lie
    // side by side.
    std::ranges::sort(found);
    return found;
}

TEST(RectGrid, FindsEveryOverlapOnceAsASearchOfAllWould) {
    Base::Random random(3);
    const auto anywhere = [&] {
        // A tenth lie partly or wholly off the screen.
        const Vector2 min(random.Range(-200.0f, 1100.0f), random.Range(-200.0f, 600.0f));
        return Rect::FromSize(min, {random.Range(1.0f, 300.0f), random.Range(1.0f, 150.0f)});
    };
    std::vector<Rect> rects(60);
    RectGrid grid(Screen, {100.0f, 50.0f}, rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        rects[i] = anywhere();
        grid.Add(i, rects[i]);
        // Moved, as a tag does: the cells then hold it twice over.
        if (i % 3 == 0) {
            rects[i] = anywhere();
            // Adding a known number again moves it: from here on the plain search knows only the
            // new place.
            grid.Add(i, rects[i]);
        }
    }
    for (int query = 0; query < 200; ++query) {
        const Rect place = anywhere();
        std::vector<std::size_t> overlapping;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].Overlaps(place)) {
                overlapping.push_back(i);
            }
        }
        std::vector<std::size_t> near = NearTo(grid, place);
        // A superset is enough, since neighbours in a cell, or a number's former place, may bring
        // in more than truly overlap.
        EXPECT_THAT(near, testing::IsSupersetOf(overlapping));
        EXPECT_EQ(std::ranges::adjacent_find(near), near.end());
    }
}

TEST(RectGrid, ACrowdedCellAnswersWithTheAreaOfThePlaceInIt) {
    constexpr std::size_t Capacity = 4;
    constexpr std::size_t Count = 10000;
    RectGrid grid(Screen, {100.0f, 100.0f}, Count, 64, Capacity);
    // All in the cell at the bottom left, and one beside it.
    for (std::size_t i = 0; i + 1 < Count; ++i) {
        // Puts 9999 rectangles into a cell whose capacity is 4, leaving the last number for the
        // cell beside it.
        grid.Add(i, Rect::FromSize({10.0f, 10.0f}, {20.0f, 20.0f}));
    }
    grid.Add(Count - 1, Rect::FromSize({110.0f, 10.0f}, {20.0f, 20.0f}));

    float crowded = 0.0f;
    // The place runs from x 50 to 150, half in each cell. The crowded one reports its 50 by 50
    // part and none of its numbers; the other still names its single rectangle.
    EXPECT_THAT(NearTo(grid, Rect::FromSize({50.0f, 0.0f}, {100.0f, 50.0f}), &crowded),
                testing::ElementsAre(Count - 1));
    EXPECT_FLOAT_EQ(crowded, 50.0f * 50.0f);
    crowded = 0.0f;
    // Far from the crowd, a query finds nothing and reports no area.
    EXPECT_THAT(NearTo(grid, Rect::FromSize({300.0f, 300.0f}, {50.0f, 50.0f}), &crowded), testing::IsEmpty());
    EXPECT_EQ(crowded, 0.0f);
}

} // namespace
} // namespace Engine
