#pragma once

#include "engine/ui/layout/grid_layout.h"
#include "framework/core/pools/pool_element.h"

namespace framework {

/// One grid of a `PageGroup`.
class Page : public PoolElementBehaviour {
public:
    static void Describe(TypeBuilder<Page>& type);

    /// Takes as many items from `index` on as the grid holds, and moves `index` past them. `items` is a list of
    /// pointers or references to components.
    template <class Items>
    void SetContent(const Items& items, size_t& index) {
        const size_t end = std::min(std::size(items), index + Capacity());
        for (; index < end; ++index) Take(items[index]->Node());
    }

private:
    size_t Capacity() const;
    void Take(SceneObject& item);

    Ref<GridLayout> _grid;
};

}  // namespace framework
