#pragma once

#include <string>
#include <string_view>

#include "framework/saving/format/save_value.h"

namespace framework {

/// The bytes are not an MS-NRBF object graph that saves can hold.
class SaveFormatFailure : public Failure {
    using Failure::Failure;
};

/// One MS-NRBF object graph whose root is a record or an array.
std::string WriteNrbf(const SaveValue& root);

/// Reads one. The bytes are not trusted: only declared record types are built, and time, memory and depth are bounded
/// whatever they claim. Anything wrong with them is a `Failure`.
SaveValue ReadNrbf(std::string_view bytes, const TypeBinder* binder = nullptr);

}  // namespace framework
