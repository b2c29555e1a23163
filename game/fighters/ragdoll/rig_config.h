#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/types/describe.h"
#include "game/game.h"

namespace game {

/// A value for every bone: a default, and overrides for sets of bones, of which the first that lists a bone counts.
template <class T>
class RigConfig {
public:
    class Override {
    public:
        static void Describe(TypeBuilder<Override>& type) {
            type.Field("_forBones", &Override::_forBones).Field("_config", &Override::_config);
        }

        /// An override that lists no bone yet.
        static Override Default(const T& config) { return {{}, config}; }

        Override() = default;
        Override(std::vector<HumanoidBone> bones, const T& config) : _forBones(std::move(bones)), _config(config) {}

        bool Lists(HumanoidBone bone) const { return std::ranges::find(_forBones, bone) != _forBones.end(); }
        const T& Config() const { return _config; }

    private:
        std::vector<HumanoidBone> _forBones;
        T _config{};
    };

    static void Describe(TypeBuilder<RigConfig>& type) {
        type.Field("_defaultConfig", &RigConfig::_defaultConfig).Field("_overrides", &RigConfig::_overrides);
    }

    RigConfig() = default;
    explicit RigConfig(const T& defaultConfig, std::vector<Override> overrides = {})
        : _defaultConfig(defaultConfig), _overrides(std::move(overrides)) {}
    virtual ~RigConfig() = default;

    T GetConfigForBone(HumanoidBone bone) const {
        for (const Override& entry : _overrides) {
            if (entry.Lists(bone)) return ProcessConfig(entry.Config(), bone);
        }
        return ProcessConfig(_defaultConfig, bone);
    }

    /// The character's size, which the table's owner sets. It is not stored.
    float multiplier = 1;

protected:
    /// Turns the value found into the value used.
    virtual T ProcessConfig(const T& original, HumanoidBone bone) const = 0;

private:
    T _defaultConfig{};
    std::vector<Override> _overrides;
};

}  // namespace game
