/*
 * Builds a pool whose element type comes from content, and checks each request against that type.
 * Init has to run first, since it sets both the target type and the pool. Get and Release both go
 * through PoolFor, so they fail in the same way.
 */
#include "framework/core/pools/assets/universal_pool_object.h"

#include "framework/core/pools/assets/particle_pool_object.h"

namespace framework {
namespace {

const RegisterTypes<UniversalPoolObject, ComponentPoolObject, ParticlePoolObject, PoolElementBehaviour> kTypes;

}  // namespace

void UniversalPoolObject::Describe(TypeBuilder<UniversalPoolObject>& type) {
    type.Base<PoolObject<>>();
    type.Field("_serializedTargetType", &UniversalPoolObject::_serializedTargetType);
    type.Field("_elementTemplate", &UniversalPoolObject::_elementTemplate);
    type.Field("_config", &UniversalPoolObject::_config);
}

void UniversalPoolObject::Init() {
    RequireTemplate(_elementTemplate);
    if (!GetTargetType()) {
        throw Failure("Pool target type not found. Serialized type data: {0}", _serializedTargetType.ToString());
    }
    _targetType = GetTargetType();
    _pool.emplace(_elementTemplate, nullptr, _config);
}

ComponentPool<>& UniversalPoolObject::PoolFor(const TypeInfo& requested) {
    // Comes before the type check, because the target type is null until Init.
    ComponentPool<>& pool = Started(_pool);
    // With PoolElementBehaviour as target, a request for PoolableParticle passes and one for
    // Component fails.
    if (!requested.IsA(*_targetType)) {
        throw CastFailure("Invalid requested type {0}. Pool target type is {1}.", requested.name, _targetType->name);
    }
    return pool;
}

}  // namespace framework
