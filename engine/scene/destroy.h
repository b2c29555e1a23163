#pragma once

#include "engine/types/object.h"

namespace engine {

/// Ends an object (with everything below it), a component or an asset at the end of this frame, or of the first frame
/// after `delay` scaled seconds. Until then it works as before; from then on references to it read as none.
void Destroy(Object& object, float delay = 0);

/// The same for a reference, which may be none.
template <class T>
void Destroy(const Ref<T>& object, float delay = 0) {
    if (object) Destroy(*object, delay);
}

/// Ends the object inside the call. Its memory stays until the end of the frame.
void DestroyNow(Object& object);

/// Ends `object` in the frame in which `owner` has gone; for assets that are made at run time.
void DestroyWith(Object& object, const Trackable& owner);

/// Carries out what is due and frees the memory. The engine calls it once a frame, outside every hook.
void FinishDestruction();

}  // namespace engine
