/*
 * Keeps the entries of one hook in calling order. Each component stores its index in the list, so
 * leaving needs no search; joining and leaving during a walk do not shift entries, and Tidy
 * restores order and indices later.
 */
#include "engine/scene/lifecycle/hook_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void LogHookFailure(const Component& component) {
    Log::CurrentException(fmt::format("{} on {}", component.Type().name, component.Node().Path()));
}

void HookList::Add(Component& component) {
    const auto index = static_cast<uint32_t>(_entries.size());
    component._hookListIndices[_hook] = index;
    _entries.push_back({&component, component.Type().executionOrder, index});
    _untidy = true;
}

// The component must be on this list, or its stored index would point at another's entry.
void HookList::Remove(Component& component) {
    _entries[component._hookListIndices[_hook]].component = nullptr;
    _untidy = true;
}

void HookList::Tidy() {
    if (!_untidy) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.component; });
    const auto rank = [](const Entry& entry) { return std::pair(entry.order, entry.arrival); };
    if (!std::ranges::is_sorted(_entries, {}, rank)) std::ranges::sort(_entries, {}, rank);
    for (uint32_t index = 0; index < _entries.size(); ++index) {
        // Renumbering keeps later arrivals last: orders 0, 0, -5 become -5, 0, 0 with arrivals 0,
        // 1, 2, and the next to join gets 3.
        _entries[index].arrival = index;
        _entries[index].component->_hookListIndices[_hook] = index;
    }
    _untidy = false;
}

}  // namespace engine
