/*
 * Builds a `DataNode` tree from the events that yaml-cpp sends while it reads the text. Lists and
 * maps that have begun but not ended wait on a stack, `_open`; a scalar, or a container that has
 * just ended, goes through `Add` into the container on top. A value that arrives with the stack
 * empty is the root. Whatever the format forbids fails inside the event that meets it, so the
 * error carries that event's line.
 */
#include "engine/content/yaml_parser.h"

#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

/// Far deeper than any content, and shallow enough for everything that walks a tree by recursion.
constexpr size_t kMaxDepth = 200;

class TreeBuilder : public YAML::EventHandler {
public:
    // The nodes share this one string, which keeps the file name alive after the builder is gone.
    explicit TreeBuilder(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    DataNode TakeRoot() { return _root ? std::move(*_root) : NodeAt(YAML::Mark(), DataNode::Kind::Null); }

    DataNode NodeAt(const YAML::Mark& mark, DataNode::Kind kind) const {
        return {.kind = kind, .file = _file, .line = std::max(mark.line, 0) + 1};
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // `_root` is set once the first document's value is complete, so a start that finds it set
        // belongs to a second document.
        if (_root) NodeAt(mark, DataNode::Kind::Null).Fail("a file holds one document, but more follows here");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(NodeAt(mark, DataNode::Kind::Null)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        NodeAt(mark, DataNode::Kind::Null).Fail("aliases are not supported; share a template or an asset instead");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
        DataNode node = NodeAt(mark, DataNode::Kind::Scalar);
        node.text = value;
        Add(std::move(node));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(NodeAt(mark, DataNode::Kind::List));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(NodeAt(mark, DataNode::Kind::Map));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        DataNode node;
        /// For a map: the key whose value comes next.
        std::optional<DataNode> key;
    };

    void Open(DataNode node) {
        // The 200th open container is still accepted and the 201st fails.
        if (_open.size() == kMaxDepth) node.Fail("values are nested too deeply");
        _open.push_back({std::move(node)});
    }

    void Close() {
        DataNode node = std::move(_open.back().node);
        // The finished node must leave the stack first, or `Add` would put it into itself instead
        // of its parent.
        _open.pop_back();
        node.items.shrink_to_fit();
        Add(std::move(node));
    }

    void Add(DataNode node) {
        if (_open.empty()) {
            _root = std::move(node);
        } else if (_open.back().node.IsMap()) {
            AddToMap(_open.back(), std::move(node));
        } else {
            _open.back().node.items.push_back(std::move(node));
        }
    }

    // Keys and values arrive in turn through the same call: the first node is kept in `map.key`,
    // and the next one takes that key and is stored.
    static void AddToMap(OpenNode& map, DataNode node) {
        if (!map.key) {
            if (!node.IsScalar()) node.Fail("a key must be a name");
            if (map.node.Find(node.text)) node.Fail(fmt::format("the key '{}' is given twice", node.text));
            map.key = std::move(node);
            return;
        }
        node.key = std::move(map.key->text);
        node.line = map.key->line;
        map.key.reset();
        map.node.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<OpenNode> _open;
    std::optional<DataNode> _root;
};

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    TreeBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        // The second call only finds out whether anything is left.
        if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& exception) {
        builder.NodeAt(exception.mark, DataNode::Kind::Null).Fail(exception.msg);
    }
    return builder.TakeRoot();
}

}  // namespace engine
