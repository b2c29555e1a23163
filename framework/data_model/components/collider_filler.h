#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "framework/framework.h"

namespace framework {

/// Notes for authoring tools which colliders to paint, and how. It does nothing in the running game.
class ColliderFiller : public Component {
public:
    enum class DrawType { DontDraw, Always, OnlyWhenSelected };

    static void Describe(TypeBuilder<ColliderFiller>& type);

    std::vector<Ref<Collider>> colliders;
    Color color{0, 1, 0, 1};
    DrawType drawType = DrawType::OnlyWhenSelected;
};

}  // namespace framework
