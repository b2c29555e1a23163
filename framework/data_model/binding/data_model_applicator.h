#pragma once

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "framework/data_model/binding/data_model_binder.h"

namespace framework {

/// The base of views: components that show members of a model and follow the nearest binder. A subclass writes the
/// three steps of `IDataModelBindable`, and calls the base from its own `OnEnable` and `OnDisable`.
class DataModelApplicator : public Component, public IDataModelBindable {
public:
    /// How a view eases from one number to the next.
    struct LerpSettings {
        static void Describe(TypeBuilder<LerpSettings>& type);

        /// The share of the way that is covered after `elapsed` seconds, within 0..1.
        float EasedShare(float elapsed) const;
        /// The length of this frame on the clock that the easing goes by.
        float FrameTime() const;

        float smoothTime = 0.5f;
        Curve smoothEase = Curve::Linear(0, 0, 1, 1);
        bool ignoreTimescale = true;
    };

    static void Describe(TypeBuilder<DataModelApplicator>& type);

    bool UseReflectionsBinding() const override { return false; }
    DataModelBinder* Binder() const final { return _binder.Get(); }
    void SetBinder(DataModelBinder* binder) final { _binder = binder; }
    bool HasBinder() const { return bool(_binder); }
    /// The binder's model, or null.
    DataModel* CurrentDataModel() const { return _binder ? _binder->CurrentModel() : nullptr; }

    /// Looks for the nearest binder, on this object or above.
    void RefreshBinder();
    /// Whether the view was enabled in this frame. Nothing of it has been drawn yet, so what its members hold now is
    /// shown at once: only what changes while it is seen eases.
    bool Appearing() const { return Time::FrameCount() == _enabledInFrame; }

    void OnEnable() override;
    void OnDisable() override { RefreshBinder(); }
    void OnParentChanged() override { RefreshBinder(); }

private:
    Ref<DataModelBinder> _binder;
    int64_t _enabledInFrame = -1;
};

}  // namespace framework
