/*
 * Checks with tables of plain rectangles how the renderer narrows down what to draw again.
 * ChangedArea compares the pieces of two pictures and gives one rectangle round those that differ;
 * CoveredTiles gives the rectangles of 32-pixel tiles that pieces touch, cut to the picture.
 */
#include "engine/render/view/changed_area.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Pieces with the same print count as the same. They are all 10 by 10 on one row, so the expected
// areas differ only in x and width.
DrawnPiece Piece(uint64_t print, float x) {
    return {print, {x, 0, 10, 10}};
}

TEST(ChangedAreaTest, CoversThePiecesThatChangedCameOrWentAndNoneThatOnlyMovedUpTheOrder) {
    struct Case {
        const char* what;
        std::vector<DrawnPiece> last;
        std::vector<DrawnPiece> now;
        Rect area;
    };
    // In "one moved" the old place ends at 30 and the new one runs from 50 to 60, so the area goes
    // from 20 to 60. In "one went from the middle" the prints 3 and 4 move up a place in the list
    // and must not count as changed.
    const std::vector<Case> cases = {
        {"nothing changed", {Piece(1, 0), Piece(2, 20)}, {Piece(1, 0), Piece(2, 20)}, {}},
        {"one changed in place",
         {Piece(1, 0), Piece(2, 20), Piece(3, 40)},
         {Piece(1, 0), Piece(4, 20), Piece(3, 40)},
         {20, 0, 10, 10}},
        {"one moved", {Piece(1, 0), Piece(2, 20)}, {Piece(1, 0), Piece(5, 50)}, {20, 0, 40, 10}},
        // As a piece of confetti goes while the panel drawn after it stands.
        {"one went from the middle",
         {Piece(1, 0), Piece(2, 20), Piece(3, 40), Piece(4, 60)},
         {Piece(1, 0), Piece(3, 40), Piece(4, 60)},
         {20, 0, 10, 10}},
        {"one came at the end", {Piece(1, 0)}, {Piece(1, 0), Piece(2, 80)}, {80, 0, 10, 10}},
        {"one went and the rest moved",
         {Piece(1, 0), Piece(2, 20), Piece(3, 40), Piece(9, 90)},
         {Piece(1, 0), Piece(5, 50), Piece(9, 90)},
         {20, 0, 40, 10}},
        {"all went", {Piece(1, 0), Piece(2, 20)}, {}, {0, 0, 30, 10}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ChangedArea(each.last, each.now), each.area) << each.what;
        // What went in one direction came in the other, so the area is the same.
        EXPECT_EQ(ChangedArea(each.now, each.last), each.area) << each.what << ", the other way";
    }
}

TEST(ChangedAreaTest, TilesCoverThePiecesWithinThePictureAsFewRectanglesAsRunsAllow) {
    struct Case {
        const char* what;
        std::vector<Rect> pieces;
        std::vector<Rect> tiles;
    };
    // A piece at {20, 20, 20, 50} ends at x = 40 and y = 70, so it needs two tiles across and
    // three down. Rows of tiles with the same span join into one rectangle; a wider row starts
    // another.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"within one tile", {{40, 40, 10, 10}}, {{32, 32, 32, 32}}},
        {"across tiles, and down", {{20, 20, 20, 50}}, {{0, 0, 64, 96}}},
        {"far apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 32, 32}, {96, 96, 32, 32}}},
        {"one wider below", {{0, 0, 10, 10}, {0, 40, 70, 10}}, {{0, 0, 32, 32}, {0, 32, 96, 32}}},
        {"out of the picture, cut to it", {{-50, 150, 100, 100}}, {{0, 128, 64, 32}}},
        {"wholly out of it", {{-50, -50, 20, 20}, {200, 0, 10, 10}}, {}},
    };
    for (const Case& each : cases) {
        std::vector<DrawnPiece> pieces;
        for (const Rect& pixels : each.pieces) pieces.push_back({1, pixels});
        EXPECT_EQ(CoveredTiles(pieces, {150, 160}), each.tiles) << each.what;
    }
}

}  // namespace
}  // namespace engine
