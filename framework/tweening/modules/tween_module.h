#pragma once

#include <memory>

#include "engine/base/object_pool.h"
#include "engine/base/run_scoped.h"
#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

class ITweenModule;
class Tween;

struct ModuleDisposer {
    void operator()(ITweenModule* module) const;
};

/// A module that was taken from its pool, and goes back when this lets go of it.
template <class T = ITweenModule>
using PooledModule = std::unique_ptr<T, ModuleDisposer>;

/// Attached to a stored field of a module: the name of the `Blackboard` field that runners fill it from.
struct BindBlackboardFieldAttribute {
    std::string_view FieldPath;
};

/// Turns a tween's progress into an effect. A target that is gone is a `NullFailure`, which ends the tween.
class ITweenModule {
public:
    virtual ~ITweenModule() = default;

    /// A relative module starts each loop of a `Repeat` tween from where the last one ended.
    virtual bool RelativeValues() const = 0;
    /// Takes the start value.
    virtual void Activate(Tween& tween) = 0;
    virtual void OnUpdate(float tweenProgress) = 0;
    virtual void OnLoopCompleted() = 0;
    /// A plain copy that belongs to no pool.
    virtual std::unique_ptr<ITweenModule> Copy() const = 0;
    /// A module from the pool with this one's configuration.
    virtual PooledModule<> CopyPooled() const = 0;
    /// Gives a pooled module back. `PooledModule` calls it.
    virtual void Dispose() = 0;
    virtual const TypeInfo& Type() const = 0;
};

inline void ModuleDisposer::operator()(ITweenModule* module) const {
    Guarded([module] { module->Dispose(); });
}

/// The base of every module, with one pool for each type. `ModuleType` is the module's own class.
template <class ModuleType>
class TweenModule : public ITweenModule {
public:
    /// A free module has the configuration of a new one.
    class ModulePool : public ObjectPool<std::unique_ptr<ModuleType>> {
    public:
        // Modules know whether they are free, which saves the pool's search.
        ModulePool()
            : ObjectPool<std::unique_ptr<ModuleType>>({
                  .create = [] { return std::make_unique<ModuleType>(); },
                  .release = [this](std::unique_ptr<ModuleType>& module) { _default.CopyValuesTo(*module); },
                  .checkDoubleRelease = false,
              }) {}

    private:
        const ModuleType _default{};
    };

    static const ModulePool& Pool() { return *_pool; }

    static PooledModule<ModuleType> GetInstance() {
        PooledModule<ModuleType> module(_pool->Get().release());
        module->_place = Place::Taken;
        return module;
    }

    /// A failure when the module is already free. One that came from no pool stays with its owner.
    static void ReleaseInstance(ModuleType& module) {
        if (module._place == Place::Free) throw Failure("The element has already been released to the pool");
        if (module._place == Place::Unpooled) return;
        module._place = Place::Free;
        std::unique_ptr<ModuleType> owned(&module);
        if (ModulePool* pool = _pool.Find()) pool->Release(std::move(owned));
    }

    bool RelativeValues() const override { return false; }
    void Activate(Tween& tween) final {
        _tween = &tween;
        Activate();
    }
    void OnLoopCompleted() override {}

    std::unique_ptr<ITweenModule> Copy() const final {
        auto copy = std::make_unique<ModuleType>(static_cast<const ModuleType&>(*this));
        copy->_place = Place::Unpooled;
        copy->_tween = nullptr;
        return copy;
    }
    PooledModule<> CopyPooled() const final {
        PooledModule<ModuleType> copy = GetInstance();
        CopyValuesTo(*copy);
        return copy;
    }
    void Dispose() override {
        _tween = nullptr;
        ReleaseInstance(static_cast<ModuleType&>(*this));
    }
    const TypeInfo& Type() const final { return TypeOf<ModuleType>(); }

    /// Copies the configuration, and not what `Activate` took.
    virtual void CopyValuesTo(ModuleType& to) const = 0;

protected:
    virtual void Activate() = 0;
    /// The tween that activated the module and owns it.
    Tween* GetTween() const { return _tween; }

private:
    enum class Place { Unpooled, Taken, Free };

    static inline RunScoped<ModulePool> _pool;

    Tween* _tween = nullptr;
    Place _place = Place::Unpooled;
};

}  // namespace framework
