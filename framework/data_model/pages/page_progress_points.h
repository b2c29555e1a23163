#pragma once

#include <optional>

#include "engine/ui/graphics/image.h"
#include "framework/core/pools/component_record_pool.h"

namespace framework {

/// One dot for each page, with that of the current page set apart.
class PageProgressPoints : public Component {
public:
    static void Describe(TypeBuilder<PageProgressPoints>& type);

    void SetPagesState(int pointIndex, int totalCount);

    void OnCreate() override { Pool(); }
    void OnDestroy() override;

private:
    ComponentRecordPool<Image>& Pool();

    /// The pictures of the current page's dot and of the others.
    Ref<Texture> _positive;
    Ref<Texture> _negative;
    Ref<SceneObject> _parent;
    Ref<Image> _pointSource;

    std::optional<ComponentRecordPool<Image>> _pool;
    int _currrentPointIndex = 0;
    int _totalCount = 0;
};

}  // namespace framework
