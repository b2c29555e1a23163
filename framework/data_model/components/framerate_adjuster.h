#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

/// Sets the frame rate that the application aims for, within 12..144.
class FramerateAdjuster : public Component {
public:
    static void Describe(TypeBuilder<FramerateAdjuster>& type);

    void OnCreate() override;

    int targetFramerate = 60;
};

}  // namespace framework
