#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/failure.h"

namespace engine {

/// A fault in a content file. The message starts with "file:line: ".
class ContentFailure : public Failure {
    using Failure::Failure;
};

/// One value of a content file, with the place where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// Set when this is an entry of a map.
    std::string key;
    /// Set when this is a scalar.
    std::string text;
    /// The items of a list or the entries of a map, as written.
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The content, or a failure when the node is of another kind. Nothing at all counts as an empty list or map.
    const std::string& AsText() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    /// The entry of a map under `name`, or null.
    const DataNode* Find(std::string_view name) const;
    /// A scalar that counts as written at this node's place.
    DataNode ScalarHere(std::string_view scalarText) const;

    /// Throws a `ContentFailure` that names this node's place.
    [[noreturn]] void Fail(std::string_view message) const;
    /// The same for a name that is not among `valid`, suggesting the nearest. `what` is "field of Saw" or the like.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  const std::vector<std::string>& valid) const;
};

}  // namespace engine
