/*
 * Builds the message text of objects and hands out cast indices, counting from 0.
 */
#include "engine/types/object.h"

#include <fmt/format.h>

namespace engine {

std::string Object::ToString() const {
    return fmt::format("{} ({})", Name(), Type().name);
}

size_t NextCastIndex() {
    static size_t next = 0;
    return next++;
}

}  // namespace engine
