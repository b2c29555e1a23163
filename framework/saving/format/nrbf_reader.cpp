#include "framework/saving/format/nrbf_stream.h"

namespace framework {
namespace {

/// What the graph may weigh with every shared object counted each time that it is referred to. Whoever uses the graph
/// walks it that way, and a few bytes of references could otherwise stand for terabytes.
constexpr size_t kMaxExpandedBytes = 64 << 20;

/// The second half of reading: follows the references from the root.
class GraphBuilder {
public:
    explicit GraphBuilder(const nrbf::Stream& stream) : _stream(stream) {}

    /// A cycle ends like any chain that is too long.
    SaveValue Build(int32_t id, int depth) {
        if (depth > nrbf::kMaxDepth) throw SaveFormatFailure("References go round in a circle, or too deep");
        if (const auto shared = _built.find(id); shared != _built.end()) {
            Weigh(shared->second.weight);
            return shared->second.value;
        }

        const nrbf::StreamObject& object = _stream.Find(id);
        const size_t weightBefore = _weight;
        Weigh(object.text.size() + object.slots.size() * sizeof(SaveValue));
        if (!object.layout && !object.itemType) return std::string(object.text);
        SaveValue value = object.layout ? BuildRecord(object, depth) : BuildArray(object, depth);
        _built.emplace(id, Built{value, _weight - weightBefore});
        return value;
    }

private:
    struct Built {
        SaveValue value;
        size_t weight;
    };

    void Weigh(size_t bytes) {
        _weight += bytes;
        if (_weight > kMaxExpandedBytes) throw SaveFormatFailure("The file stands for more data than a save may");
    }

    SaveValue BuildSlot(const nrbf::Slot& slot, int depth) {
        return slot.objectId ? Build(*slot.objectId, depth + 1) : slot.value;
    }

    SaveValue BuildRecord(const nrbf::StreamObject& object, int depth) {
        const nrbf::ClassLayout& layout = *object.layout;
        std::vector<std::optional<SaveValue>> members(layout.type->members.size());
        for (size_t i = 0; i < layout.members.size(); ++i) {
            if (const auto index = layout.members[i].declaredIndex) members[*index] = BuildSlot(object.slots[i], depth);
        }
        return SaveValue::MakeRecord(*layout.type, std::move(members));
    }

    SaveValue BuildArray(const nrbf::StreamObject& object, int depth) {
        std::vector<SaveValue> items;
        for (const nrbf::Slot& slot : object.slots) items.push_back(BuildSlot(slot, depth));
        return SaveValue::MakeArray(*object.itemType, std::move(items));
    }

    const nrbf::Stream& _stream;
    std::map<int32_t, Built> _built;
    size_t _weight = 0;
};

}  // namespace

SaveValue ReadNrbf(std::string_view bytes, const TypeBinder* binder) {
    const nrbf::Stream stream(bytes, binder);
    return GraphBuilder(stream).Build(stream.RootId(), 0);
}

}  // namespace framework
