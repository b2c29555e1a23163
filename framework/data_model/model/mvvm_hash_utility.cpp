#include "framework/data_model/model/mvvm_hash_utility.h"

#include "engine/base/log.h"

namespace framework::MVVMHashUtility {
namespace {

/// Two multiplicative hashes side by side. The ending zero keeps "ab", "c" apart from "a", "bc".
void Feed(std::array<uint64_t, 2>& hash, const std::string& text) {
    for (const unsigned char byte : std::string_view(text.c_str(), text.size() + 1)) {
        hash[0] = (hash[0] ^ byte) * 0x100000001B3;
        hash[1] = (hash[1] + hash[0]) * 0x9E3779B97F4A7C15;
    }
}

}  // namespace

std::array<uint64_t, 2> ScriptGenerationSensitiveHash(const DataModel& model) {
    std::array<uint64_t, 2> hash = {0xCBF29CE484222325, 0};
    int index = 0;
    for (const Ref<DataModelMember>& member : model) {
        if (member) {
            Feed(hash, member->GUID());
            Feed(hash, member->Name());
        } else {
            Log::Error("Member on index {} is missing in model {}", index, model.ToString());
        }
        ++index;
    }
    return hash;
}

}  // namespace framework::MVVMHashUtility
