// The entry point for libFuzzer; tools/fuzz-saves builds and runs it.

#include <cstdint>
#include <cstdlib>

#include "framework/saving/format/nrbf.h"
#include "framework/saving/format/save_lists.h"

namespace {

using namespace framework;

// The shapes of the game's records, declared here so that the fuzzer needs nothing but the format's own sources.
const RecordType kEntry("vellumark.Saving.Runtime.AdaptableSave+Entry", "vellumark.Saving.Runtime",
                        RecordType::Semantics::Value, {{"key", SlotType::Text()}, {"value", SlotType::Object()}});
const RecordType kItem("Item", "GameScripts", RecordType::Semantics::Reference,
                       {{"Opened", SlotType::Of(Primitive::Bool)},
                        {"ID", SlotType::Text()},
                        {"Weapon", SlotType::Of(kItem)}});

/// Lets any class of the samples through as one of those, so that mutations reach beyond the check of names.
struct LenientBinder : TypeBinder {
    const RecordType* BindToType(std::string_view library, std::string_view) const override {
        return library.starts_with("Game") ? &kItem : library.empty() ? nullptr : &kEntry;
    }
};

void Use(const SaveValue& value) {
    if (SaveList::ItemTypeOf(value)) SaveList::Items(value);
    if (const auto* array = value.FindArray()) {
        for (const SaveValue& item : array->items) Use(item);
    } else if (const auto* record = value.FindRecord()) {
        for (const auto& member : record->members) Use(member.value_or(SaveValue()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const LenientBinder binder;
        const SaveValue value = ReadNrbf({reinterpret_cast<const char*>(data), size}, &binder);
        Use(value);
        WriteNrbf(value);
    } catch (const Failure&) {
    }
    return 0;
}
