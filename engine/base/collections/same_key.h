#pragma once

#include "engine/base/ref.h"

namespace engine {

/// How collections compare their keys: by equality.
template <class Key>
bool IsSameKey(const Key& a, const Key& b) {
    return a == b;
}

/// References go by identity, so that a key stays itself, and can still be removed, after its target is destroyed.
template <class T>
bool IsSameKey(const Ref<T>& a, const Ref<T>& b) {
    return a.Id() == b.Id();
}

}  // namespace engine
