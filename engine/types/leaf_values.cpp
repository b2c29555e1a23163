/*
 * Reads plain values from the text, lists and maps of content nodes. Numbers all pass through
 * `ReadNumber`, vectors read each component with the matching number overload, and rotations,
 * rectangles, bounds and listed colours are built from vectors. Bad input is reported through the
 * node it was found in.
 */
#include "engine/types/leaf_values.h"

#include <charconv>

namespace engine {
namespace {

template <class Number>
void ReadNumber(Number& value, const DataNode& node) {
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" fails, as does "1.5" for an integer or a number
    // out of range. `from_chars` accepts "nan", hence the separate test.
    if (error != std::errc() || stop != end || std::isnan(static_cast<double>(value))) {
        node.Fail(
            fmt::format("expected {}, not '{}'", std::is_integral_v<Number> ? "a whole number" : "a number", text));
    }
}

template <int N, class Number>
void ReadVector(glm::vec<N, Number>& value, const DataNode& node) {
    constexpr std::string_view kAxes = std::string_view("xyzw").substr(0, N);
    if (node.IsScalar()) {
        value = glm::vec<N, Number>(ReadAs<Number>(node));
    } else if (node.IsMap()) {
        for (const DataNode& entry : node.items) {
            // The length test matters because `find` takes substrings: "xy" or an empty key would
            // otherwise be found at 0.
            const size_t axis = entry.key.size() == 1 ? kAxes.find(entry.key) : std::string_view::npos;
            if (axis == std::string_view::npos)
                entry.Fail(fmt::format("'{}' is none of the axes {}", entry.key, kAxes));
            // Axes that the map leaves out keep the value they had.
            ReadValue(value[static_cast<int>(axis)], entry);
        }
    } else {
        if (node.items.size() != N) node.Fail(fmt::format("expected {} numbers", N));
        for (int i = 0; i < N; ++i) ReadValue(value[i], node.items[i]);
    }
}

}  // namespace

void ReadValue(bool& value, const DataNode& node) {
    const std::string& text = node.AsText();
    if (text != "true" && text != "false") node.Fail(fmt::format("expected true or false, not '{}'", text));
    value = text == "true";
}

void ReadValue(int& value, const DataNode& node) {
    ReadNumber(value, node);
}

void ReadValue(uint32_t& value, const DataNode& node) {
    ReadNumber(value, node);
}

void ReadValue(int64_t& value, const DataNode& node) {
    ReadNumber(value, node);
}

void ReadValue(float& value, const DataNode& node) {
    ReadNumber(value, node);
}

void ReadValue(double& value, const DataNode& node) {
    ReadNumber(value, node);
}

void ReadValue(Vec2& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadValue(Vec3& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadValue(Vec4& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadValue(Vec2i& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadValue(std::string& value, const DataNode& node) {
    value = node.IsNull() ? "" : node.AsText();
}

void ReadValue(Quat& value, const DataNode& node) {
    // `ReadVector` would spread a single number over all three axes, which is refused for a
    // rotation.
    if (node.IsScalar()) node.Fail("expected three angles");
    // A map changes only the angles it names, so the others start from the current rotation; a
    // list sets all three.
    Vec3 angles = node.IsMap() ? ToEuler(value) : Vec3(0);
    ReadValue(angles, node);
    value = FromEuler(angles);
}

void ReadValue(Color& value, const DataNode& node) {
    if (node.IsList()) {
        const Vec4 channels = node.items.size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node);
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const std::optional<Color> parsed = Color::FromHex(node.text)) {
        value = *parsed;
    } else {
        node.Fail("expected a colour: \"#RRGGBB\" in quotes, or [r, g, b]");
    }
}

void ReadValue(Rect& value, const DataNode& node) {
    // `Vec4` would also take one number or a map of axes; neither is accepted here.
    if (!node.IsList()) node.Fail("expected [x, y, width, height]");
    const Vec4 numbers = ReadAs<Vec4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(Bounds& value, const DataNode& node) {
    if (node.AsList().size() != 2) node.Fail("expected [centre, size]");
    // Each half is read as a vector of its own, so [[0, 1, 0], 2] passes centre 0, 1, 0 and size
    // 2, 2, 2.
    value = {ReadAs<Vec3>(node.items[0]), ReadAs<Vec3>(node.items[1])};
}

}  // namespace engine
