/*
 * Reads curves and gradients whose keys may leave out times and tangents. Keys without a time are
 * spread over 0..1 by position, and a curve's missing tangents are worked out in a second pass,
 * once both ends of a segment are known.
 */
#include "engine/types/leaf_values.h"

namespace engine {
namespace {

float EvenTime(size_t index, size_t count) {
    // Three items get 0, 0.5 and 1; a lone item gets 0 rather than dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

Curve::Key ReadKey(const DataNode& node, float evenTime) {
    if (node.IsScalar()) return {evenTime, ReadAs<float>(node)};
    const Vec4 numbers = node.AsList().size() == 2 ? Vec4(ReadAs<Vec2>(node), 0, 0) : ReadAs<Vec4>(node);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace

void ReadValue(Curve& value, const DataNode& node) {
    if (node.IsScalar()) {
        value = Curve::Constant(ReadAs<float>(node));
        return;
    }
    const std::vector<DataNode>& items = node.AsList();
    std::vector<Curve::Key> keys;
    keys.reserve(items.size());
    for (const DataNode& item : items) keys.push_back(ReadKey(item, EvenTime(keys.size(), items.size())));
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Keys [0, 1] and [2, 5] give slope 2 at both ends of the segment; keys at the same time
        // or out of order give 0.
        const float slope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
        // A key written with four numbers keeps its own tangents.
        if (items[i - 1].items.size() < 4) keys[i - 1].outTangent = slope;
        if (items[i].items.size() < 4) keys[i].inTangent = slope;
    }
    value = Curve(std::move(keys));
}

void ReadValue(Gradient& value, const DataNode& node) {
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    const std::span items = node.IsScalar() ? std::span(&node, 1) : std::span(node.AsList());
    for (const DataNode& item : items) {
        // Two entries can only mean [time, colour], because a colour list has three or four
        // channels.
        const bool timed = item.IsList() && item.items.size() == 2;
        const float time = timed ? ReadAs<float>(item.items[0]) : EvenTime(colors.size(), items.size());
        const auto color = ReadAs<Color>(timed ? item.items[1] : item);
        colors.push_back({color, time});
        alphas.push_back({color.a, time});
    }
    value = Gradient(std::move(colors), std::move(alphas));
}

}  // namespace engine
