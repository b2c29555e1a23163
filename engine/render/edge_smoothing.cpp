#include "engine/render/edge_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// The flat test in whole numbers: each of its two looks is the sum of four pixels, so the difference is counted in
/// quarters of a step of 255, and a pixel is flat unless the square of that difference exceeds 0.0012.
constexpr int kFlatLimit = 1248;

/// A colour as four floats, in which the compiler works on all channels at once. The fourth is always 0.
using Color4 = float __attribute__((vector_size(16)));

/// Eight whole numbers, for two pixels.
using Shorts8 = int16_t __attribute__((vector_size(16)));

float Dot(Color4 a, Color4 b) {
    const Color4 product = a * b;
    return product[0] + product[1] + product[2];
}

float Contrast(Color4 difference) {
    return Dot(difference, difference);
}

Color4 Mix(Color4 a, Color4 b, float share) {
    return a + (b - a) * share;
}

/// The rows of each part of the work.
constexpr int kBandRows = 8;

/// How far from a pixel smoothing it looks: the walk along a step goes up to 11 pixels each way.
constexpr int kReach = 11;

/// Reads the picture as a texture is read, held at its edges. `Held` says whether a look may fall outside it, so
/// that the pixels further than `kReach` from its edges are read without holding each look.
template <bool Held>
class Picture {
public:
    Picture(std::span<const uint8_t> bytes, Vec2i size) : _bytes(bytes.data()), _size(size) {}

    Color4 Pixel(Vec2i at) const {
        // The fourth channel is left out.
        constexpr Color4 kOfOne{1.0f / 255, 1.0f / 255, 1.0f / 255, 0};
        if constexpr (Held) at = {std::clamp(at.x, 0, _size.x - 1), std::clamp(at.y, 0, _size.y - 1)};
        const uint8_t* pixel = _bytes + 4 * (size_t(at.y) * _size.x + at.x);
#ifdef __SSE2__
        int32_t bytes;
        std::memcpy(&bytes, pixel, 4);
        const __m128i zero = _mm_setzero_si128();
        const __m128i channels = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
        return Color4(_mm_cvtepi32_ps(channels)) * kOfOne;
#else
        return Color4{float(pixel[0]), float(pixel[1]), float(pixel[2]), 0} * kOfOne;
#endif
    }

    /// Halfway between the pixel `at` and the one beside it `across`, as a filtered look takes it.
    Color4 Between(Vec2i at, Vec2i across) const {
        return (Pixel(at) + Pixel(at + across)) * 0.5f;
    }

private:
    const uint8_t* _bytes;
    Vec2i _size;
};

/// A slanted edge is drawn as a staircase. This walks along the pixel's step to both ends, works out from where the
/// pixel stands how much of it the true edge would have cut off: the share of the neighbour `across` to mix in.
/// `change` is the colour of that neighbour, less the pixel's own; `around` holds the pixel and the eight around it.
template <class Looks>
float CutOff(const Looks& picture, Vec2i at, const Color4 (&around)[3][3], Vec2i across, Color4 change) {
    const Color4 own = around[1][1];
    const Color4 toShare = change / (Contrast(change) + 1e-6f);
    const float middle = Dot(own, toShare) + 0.5f;
    // For both directions: how far the step runs, and whether it ends by turning to this side (+) or away (-).
    float run[2] = {0, 0}, end[2] = {0, 0};
    bool going[2] = {true, true};
    for (int walked = 1; walked <= kReach; walked += 1 + walked / 2) {
        const Vec2i along = Vec2i(across.y, across.x) * walked;
        for (int way = 0; way < 2; ++way) {
            if (!going[way]) continue;
            const Vec2i from = way == 0 ? -along : along, beside = from + across;
            // The first step stays among the pixels around.
            const Color4 look = walked == 1
                                    ? (around[1 + from.x][1 + from.y] + around[1 + beside.x][1 + beside.y]) * 0.5f
                                    : picture.Between(at + from, across);
            const float share = Dot(look, toShare);
            run[way] = float(walked) - 0.5f;
            end[way] = share - middle;
            going[way] = std::abs(end[way]) <= 0.25f;
        }
        if (!going[0] && !going[1]) break;
    }
    const float nearer = run[0] < run[1] ? end[0] : run[1] < run[0] ? end[1] : std::max(end[0], end[1]);
    const float both = run[0] + run[1];
    return nearer > 0.25f ? std::max(0.5f - std::min(run[0], run[1]) / both, 0.2f / both) : 0.0f;
}

/// Writes the colour's channels, held between 0 and 1, as bytes, and an opaque fourth.
void Pack(Color4 colour, uint8_t* into) {
    using Ints4 = int32_t __attribute__((vector_size(16)));
    const Color4 atLeast = colour < 0.0f ? 0.0f : colour;
    const Color4 held = 1.0f < atLeast ? 1.0f : atLeast;
    const Ints4 bytes = __builtin_convertvector(held * 255 + 0.5f, Ints4);
    for (int channel = 0; channel < 3; ++channel) into[channel] = uint8_t(bytes[channel]);
    into[3] = 255;
}

template <class Looks>
void SmoothPixel(const Looks& picture, Vec2i at, uint8_t* into) {
    // The pixel and the eight around it, by column and row.
    Color4 around[3][3];
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) around[x][y] = picture.Pixel(at + Vec2i(x - 1, y - 1));
    const Color4 own = around[1][1];
    // Four filtered looks, each 0.8 of a pixel towards a diagonal neighbour, which tell which way the edge runs.
    const auto lean = [&](int x, int y) {
        return Mix(Mix(own, around[x][1], 0.8f), Mix(around[1][y], around[x][y], 0.8f), 0.8f);
    };
    const Color4 a = lean(0, 0), b = lean(2, 0), c = lean(0, 2), d = lean(2, 2);
    const Vec2i axis = Contrast(b + d - a - c) > Contrast(c + d - a - b) ? Vec2i(1, 0) : Vec2i(0, 1);
    const Color4 back = around[1 - axis.x][1 - axis.y] - own, forward = around[1 + axis.x][1 + axis.y] - own;
    const bool isForward = Contrast(forward) > Contrast(back);
    const Color4 change = isForward ? forward : back;
    const Color4 smoothed = own + change * CutOff(picture, at, around, isForward ? axis : -axis, change);
    // A little plain blur calms what is thinner than a pixel.
    const Color4 result = Mix(smoothed, (a + b + c + d) * 0.25f, 0.15f);
    Pack(result, into);
}

/// Sixteen bytes of a line, as whole numbers in two halves: each byte with a zero byte after it, which is a 16-bit
/// number on a little-endian processor, as those of phones and desktops are.
struct Bytes16 {
    explicit Bytes16(const uint8_t* line) {
        using Bytes = uint8_t __attribute__((vector_size(16)));
        Bytes bytes;
        std::memcpy(&bytes, line, 16);
        constexpr Bytes kZero{};
        low = Shorts8(__builtin_shufflevector(bytes, kZero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        high = Shorts8(
            __builtin_shufflevector(bytes, kZero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    }

    Shorts8 low;
    Shorts8 high;
};

bool IsFlat(const int16_t* difference) {
    return difference[0] * difference[0] + difference[1] * difference[1] + difference[2] * difference[2] <= kFlatLimit;
}

/// `IsFlat` for the two pixels of `difference`. A flat pixel differs by at most 35 in each channel, so each is held
/// at 36 and the squares fit in 16 bits.
void MarkTwoFlat(Shorts8 difference, uint8_t* flat) {
    constexpr int16_t kMost = 36;
    const Shorts8 atLeast = difference < -kMost ? -kMost : difference;
    const Shorts8 held = atLeast > kMost ? kMost : atLeast;
    const Shorts8 square = held * held;
    const Shorts8 sum = square + __builtin_shufflevector(square, square, 1, 2, 3, 0, 5, 6, 7, 4) +
                        __builtin_shufflevector(square, square, 2, 3, 0, 1, 6, 7, 4, 5);
    const Shorts8 isFlat = sum <= kFlatLimit;
    flat[0] = -isFlat[0];
    flat[1] = -isFlat[4];
}

/// Marks in `flat` the pixels of row `y` that differ little from the means of the four pixels at and above-right of
/// each and of the four at and below-left. `difference` holds a whole number for each byte of the row.
void MarkFlat(std::span<const uint8_t> from, Vec2i size, int y, std::span<int16_t> difference,
              std::span<uint8_t> flat) {
    const int width = 4 * size.x;
    const uint8_t* row = from.data() + size_t(y) * width;
    const uint8_t* below = from.data() + size_t(std::max(y - 1, 0)) * width;
    const uint8_t* above = from.data() + size_t(std::min(y + 1, size.y - 1)) * width;
    // Beyond its ends the row holds its first and last pixels.
    const auto at = [&](const uint8_t* line, int byte) {
        return int(line[std::clamp(byte, byte & 3, width - 4 + (byte & 3))]);
    };
    const auto differenceAt = [&](int byte) {
        return int16_t(at(row, byte + 4) + at(above, byte) + at(above, byte + 4) + at(below, byte - 4) +
                       at(below, byte) + at(row, byte - 4) - 6 * at(row, byte));
    };
    // Four pixels at a time between the first pixel and the last few.
    int inner = 4;
    for (; inner + 20 <= width; inner += 16) {
        const Bytes16 right(row + inner + 4), up(above + inner), upRight(above + inner + 4),
            downLeft(below + inner - 4), down(below + inner), left(row + inner - 4), own(row + inner);
        MarkTwoFlat(right.low + up.low + upRight.low + downLeft.low + down.low + left.low - 6 * own.low,
                    &flat[inner / 4]);
        MarkTwoFlat(right.high + up.high + upRight.high + downLeft.high + down.high + left.high - 6 * own.high,
                    &flat[inner / 4 + 2]);
    }
    for (int byte = 0; byte < std::min(4, width); ++byte) difference[byte] = differenceAt(byte);
    for (int byte = std::max(inner, 4); byte < width; ++byte) difference[byte] = differenceAt(byte);
    flat[0] = IsFlat(&difference[0]);
    for (int x = std::max(inner, 4) / 4; x < size.x; ++x) flat[x] = IsFlat(&difference[4 * x]);
}

/// Whether the eight pixels from `flat` are marked flat.
bool AllFlat(const uint8_t* flat) {
    uint64_t eight;
    std::memcpy(&eight, flat, 8);
    return eight == 0x0101010101010101;
}

/// Flat pixels are copied with the row, and those of edges smoothed over them.
void SmoothRows(std::span<const uint8_t> from, std::span<uint8_t> to, Vec2i size, int first, int last) {
    const size_t rowBytes = 4 * size_t(size.x);
    const Picture<true> held(from, size);
    const Picture<false> inside(from, size);
    // Kept by each thread from one picture to the next, so that a frame allocates nothing.
    thread_local std::vector<int16_t> difference;
    thread_local std::vector<uint8_t> flatRow;
    difference.resize(rowBytes);
    // With room for the last pixels to be looked at eight at a time, marked as not flat.
    flatRow.resize(size.x + 8);
    std::fill(flatRow.begin() + size.x, flatRow.end(), 0);
    const std::span<uint8_t> flat = flatRow;
    for (int y = first; y < last; ++y) {
        MarkFlat(from, size, y, difference, flat);
        uint8_t* into = to.data() + y * rowBytes;
        std::memcpy(into, from.data() + y * rowBytes, rowBytes);
        const bool rowInside = y >= kReach && y < size.y - kReach;
        for (int x = 0; x < size.x; ++x) {
            if (flat[x]) {
                // Runs of flat pixels are passed over eight at a time.
                if (AllFlat(&flat[x])) x += 7;
                continue;
            }
            if (rowInside && x >= kReach && x < size.x - kReach) {
                SmoothPixel(inside, {x, y}, into + 4 * x);
            } else {
                SmoothPixel(held, {x, y}, into + 4 * x);
            }
        }
    }
}

}  // namespace

void SmoothEdges(std::span<const uint8_t> picture, std::span<uint8_t> smoothed, Vec2i size, WorkPool& pool) {
    if (size.x <= 0 || size.y <= 0) return;
    // Many narrow bands, so that a thread that meets many edges does not hold up the rest.
    const struct {
        std::span<const uint8_t> from;
        std::span<uint8_t> to;
        Vec2i size;
        int parts;
    } work{picture, smoothed, size, (size.y + kBandRows - 1) / kBandRows};
    // Only a reference, which the job holds without allocating.
    pool.Run(work.parts, [&work](int part) {
        const int first = work.size.y * part / work.parts, last = work.size.y * (part + 1) / work.parts;
        SmoothRows(work.from, work.to, work.size, first, last);
    });
}

}  // namespace engine
