#pragma once

#include <span>
#include <vector>

#include "framework/tweening/easing/base_tween_data.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// A tween as data: its timing and its modules, whose targets a runner supplies. Content can write it as one flat map
/// of the `BaseTweenData` fields, `modules` and `enabled`:
///
///     {duration: 0.2, ease: Back.Out, modules: [{type: ScaleModule, _scale: 1.2}]}
class InlineTween {
public:
    static void Describe(TypeBuilder<InlineTween>& type);

    static InlineTween Default() { return {}; }
    /// A list of one default entry.
    static std::vector<InlineTween> DefaultArray() { return std::vector<InlineTween>(1); }
    static std::vector<const InlineTween*> GetEnabled(std::span<const InlineTween> tweens);

    InlineTween() = default;
    explicit InlineTween(BaseTweenData baseData) : _baseData(std::move(baseData)) {}
    /// A deep copy, which is enabled in sequence whether or not the source is.
    explicit InlineTween(const InlineTween& source);
    InlineTween(InlineTween&&) noexcept = default;
    InlineTween& operator=(InlineTween&&) noexcept = default;

    bool EnabledInSequence() const { return _enabledInSequence; }
    const BaseTweenData& BaseData() const { return _baseData; }
    std::span<const std::unique_ptr<ITweenModule>> Modules() const { return _tweenModules; }

private:
    static void ReadFlat(InlineTween& tween, const DataNode& node, ReadContext& context);
    void CheckModules() const;

    bool _enabledInSequence = true;
    BaseTweenData _baseData;
    std::vector<std::unique_ptr<ITweenModule>> _tweenModules;
};

}  // namespace framework
