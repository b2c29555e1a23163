#include "engine/render/view/changed_area.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/fingerprint.h"

namespace engine {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Six indices: two triangles.
constexpr size_t kPieceIndices = 6;
/// The side of the squares into which `CoveredTiles` cuts a picture.
constexpr int kTile = 32;

}  // namespace

void AddPieces(const DrawList& list, const DrawCommand& command, std::vector<DrawnPiece>& pieces) {
    Fingerprint state;
    state.Add(command.state.style);
    if (command.state.texture) state.Add(*command.state.texture);
    state.Add(command.state.clip.has_value());
    if (command.state.clip) state.Add(*command.state.clip);
    state.Add(command.state.additive);
    const auto indices = list.Indices().subspan(command.firstIndex, command.indexCount);
    for (size_t start = 0; start < indices.size(); start += kPieceIndices) {
        Fingerprint print = state;
        Vec2 low(1e30f);
        Vec2 high(-1e30f);
        for (const uint32_t index : indices.subspan(start, std::min(kPieceIndices, indices.size() - start))) {
            const DrawVertex& vertex = list.Vertices()[index];
            print.Add(vertex);
            low = glm::min(low, Vec2(vertex.position));
            high = glm::max(high, Vec2(vertex.position));
        }
        Rect pixels = Rect::FromMinMax(low, high);
        if (command.state.clip) pixels = pixels.Intersection(*command.state.clip);
        // Out to whole pixels, and one more for the rasteriser's rounding.
        pixels = Rect::FromMinMax(glm::floor(pixels.Min()) - 1.0f, glm::ceil(pixels.Max()) + 1.0f);
        pieces.push_back({print.Value(), pixels});
    }
}

Rect ChangedArea(std::span<const DrawnPiece> last, std::span<const DrawnPiece> now) {
    // Pieces are matched by their place from the start up to the first that differs, and from the end after it, so
    // that when a piece goes, as confetti does, those after it still match. Those left over in the longer list are new
    // or gone.
    const size_t shared = std::min(last.size(), now.size());
    size_t front = 0;
    while (front < shared && last[front].print == now[front].print) ++front;
    const size_t back = shared - front;
    Rect area;
    for (size_t index = 0; index < back; ++index) {
        const DrawnPiece& was = last[last.size() - 1 - index];
        const DrawnPiece& is = now[now.size() - 1 - index];
        if (was.print != is.print) area = Union(Union(area, was.pixels), is.pixels);
    }
    for (const DrawnPiece& piece : last.subspan(front, last.size() - shared)) area = Union(area, piece.pixels);
    for (const DrawnPiece& piece : now.subspan(front, now.size() - shared)) area = Union(area, piece.pixels);
    return area;
}

std::vector<Rect> CoveredTiles(std::span<const DrawnPiece> pieces, Vec2i size) {
    const Rect picture = Rect::FromMinMax({}, Vec2(size));
    const Vec2i count = (size + kTile - 1) / kTile;
    std::vector<uint8_t> touched(static_cast<size_t>(count.x * count.y));
    for (const DrawnPiece& piece : pieces) {
        const Rect pixels = piece.pixels.Intersection(picture);
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        const Vec2i low = Vec2i(glm::floor(pixels.Min())) / kTile;
        const Vec2i high = (Vec2i(glm::ceil(pixels.Max())) + kTile - 1) / kTile;
        for (int y = low.y; y < high.y; ++y) std::fill_n(touched.begin() + y * count.x + low.x, high.x - low.x, 1);
    }
    // Each run of tiles along a row, grown downwards while the rows below have the same run.
    std::vector<Rect> tiles;
    std::vector<std::pair<Vec2i, size_t>> above;
    std::vector<std::pair<Vec2i, size_t>> runs;
    for (int y = 0; y < count.y; ++y) {
        runs.clear();
        const auto row = std::span(touched).subspan(static_cast<size_t>(y * count.x), static_cast<size_t>(count.x));
        for (int x = 0; x < count.x;) {
            if (!row[static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < count.x && row[static_cast<size_t>(x)]) ++x;
            const Vec2i run(start, x);
            const auto same = std::ranges::find(above, run, &std::pair<Vec2i, size_t>::first);
            if (same != above.end()) {
                tiles[same->second].height += kTile;
                runs.push_back(*same);
                continue;
            }
            runs.push_back({run, tiles.size()});
            tiles.push_back({float(start * kTile), float(y * kTile), float((x - start) * kTile), float(kTile)});
        }
        std::swap(above, runs);
    }
    for (Rect& tile : tiles) tile = tile.Intersection(picture);
    return tiles;
}

}  // namespace engine
