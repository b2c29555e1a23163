/*
 * Implements access to parsed content and its error messages. The As methods and Find read a node,
 * while Fail throws with the node's file and line; FailUnknown adds the nearest valid name, found
 * by edit distance, and ends in Fail.
 */
#include "engine/types/data_node.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace engine {
namespace {

/// How many insertions, deletions and changes turn one name into the other, letter case aside.
size_t EditDistance(std::string_view a, std::string_view b) {
    // The cast is needed because tolower is undefined for negative values, which a plain char may
    // have.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // One row of the table is enough: row[i] is the distance from the letters of `a` taken so far
    // to the first i letters of `b`. Before any letter it is 0, 1, 2 and so on.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            // `diagonal` still holds the previous row's value for i - 1, which row[i - 1] has lost
            // by now. The minimum picks between changing, deleting and inserting a letter; "Opne"
            // to "Open" comes to 2.
            const size_t changed = diagonal + (lower(letter) != lower(b[i - 1]));
            diagonal = row[i];
            row[i] = std::min({changed, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

const std::string& DataNode::AsText() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return items;
}

// When a key occurs twice, the first entry is found. The pointer leads into `items` and lasts only
// while that list is unchanged.
const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return found != items.end() ? &*found : nullptr;
}

DataNode DataNode::ScalarHere(std::string_view scalarText) const {
    // Copying the file and line lets a failure on part of a text, such as the target of a call,
    // point to where the whole was written.
    return {.kind = Kind::Scalar, .text = std::string(scalarText), .file = file, .line = line};
}

void DataNode::Fail(std::string_view message) const {
    throw ContentFailure("{}:{}: {}", file ? *file : "<text>", line, message);
}

void DataNode::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& valid) const {
    std::string message = fmt::format("unknown {}: '{}'", what, name);
    // Without valid names there is no nearest one, and the result of min_element could not be
    // dereferenced. Among equally near names the first is suggested.
    if (!valid.empty()) {
        const auto distance = [name](const std::string& candidate) { return EditDistance(name, candidate); };
        message += fmt::format("; did you mean '{}'?", *std::ranges::min_element(valid, {}, distance));
    }
    Fail(message);
}

}  // namespace engine
