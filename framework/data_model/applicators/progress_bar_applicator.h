#pragma once

#include "engine/ui/controls/slider.h"
#include "framework/data_model/binding/data_model_applicator.h"

namespace framework {

/// Eases a slider or an image's fill to where a model's value lies between a minimum and a maximum, and may tint a
/// graphic by it. It appears at the value without easing. Without a `_value`, code drives it through `SetProgress`.
class ProgressBarApplicator : public DataModelApplicator {
public:
    enum class Mode { Slider, ImageFill };

    class Lerper {
    public:
        /// The settings must outlive it.
        explicit Lerper(const LerpSettings& settings) : _lerpSettings(settings) {}

        float Current() const { return _current; }
        float TargetValue() const { return _target; }
        void SetTargetValue(float target);
        void SetValueImmediate(float value);
        void Update(float delta);

        /// At every step.
        CallbackList<> Changed;

    private:
        void JumpTo(float value);

        float _start = 0;
        float _target = 0;
        float _current = 0;
        float _elapsedTime = 0;
        const LerpSettings& _lerpSettings;
    };

    static void Describe(TypeBuilder<ProgressBarApplicator>& type);

    /// What is shown now, 0..1.
    float Progress() const { return _lerper.Current(); }
    void SetProgress(float progress, bool immediate);

    void BeforeModelBinded() override { Unsubscribe(); }
    MemberSlots GetUsedMembers() override;
    void AfterModelBinded() override { Subscribe(); }

    void OnCreate() override { _lerper.Changed.Subscribe(this, &ProgressBarApplicator::Show); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { _lerper.Update(_lerpSettings.FrameTime()); }

private:
    void FindControls();
    /// Calls `action` with the value and with each limit, where it comes from a member.
    template <class Action>
    void ForEachSource(const Action& action);
    void Subscribe();
    void Unsubscribe();
    void UpdateTarget();
    void Show();

    Mode _mode = Mode::Slider;
    /// Left out, these are the ones on this object.
    Ref<Slider> _slider;
    Ref<Image> _image;
    Property<float> _value;
    ValueProvider<float> _minValue{0};
    ValueProvider<float> _maxValue{1};
    bool _lerpColor = false;
    Ref<Graphic> _targetGraphic;
    Gradient _gradient{{{Color{1, 0, 0, 1}, 0}, {Color{0, 1, 0, 1}, 0.2f}, {Color{0, 1, 0, 1}, 1}}};
    LerpSettings _lerpSettings;

    Lerper _lerper{_lerpSettings};
};

}  // namespace framework
