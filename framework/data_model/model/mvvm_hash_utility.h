#pragma once

#include <array>
#include <cstdint>

#include "framework/data_model/model/data_model.h"

namespace framework::MVVMHashUtility {

/// 128 bits that change when a member's id or name does, and so tell that a typed view of the model has gone stale.
std::array<uint64_t, 2> ScriptGenerationSensitiveHash(const DataModel& model);

}  // namespace framework::MVVMHashUtility
