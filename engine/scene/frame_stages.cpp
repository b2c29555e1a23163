/*
 * Holds one callback list per frame stage for the run; Count sizes the array, so at() throws for
 * it.
 */
#include "engine/scene/frame_stages.h"

#include <array>

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

RunScoped<std::array<CallbackList<>, static_cast<size_t>(FrameStage::Count)>> stages;

}  // namespace

CallbackList<>& FrameStages::On(FrameStage stage) {
    return stages->at(static_cast<size_t>(stage));
}

}  // namespace engine
