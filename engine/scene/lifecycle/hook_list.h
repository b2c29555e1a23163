#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Logs the exception being handled as a failure of `component`.
void LogHookFailure(const Component& component);

/// The components that get one hook, by execution order and then in the order in which they joined.
/// It may change during a walk: one that leaves is not called any more, and one that joins waits for the next walk.
class HookList {
public:
    explicit HookList(Hook hook) : _hook(static_cast<size_t>(hook)) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Closes the gaps of those that left and sorts in those that joined. Not during a walk.
    void Tidy();

    template <class Call>
    void Walk(const Call& call) {
        Tidy();
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = _entries[i].component;
            if (!component) continue;
            try {
                call(*component);
            } catch (const std::exception&) {
                LogHookFailure(*component);
            }
        }
    }

private:
    struct Entry {
        /// Null once it has left.
        Component* component;
        int order;
        uint32_t arrival;
    };

    size_t _hook;
    std::vector<Entry> _entries;
    bool _untidy = false;
};

}  // namespace engine
