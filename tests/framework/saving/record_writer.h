#pragma once

#include <string_view>

#include "framework/saving/format/nrbf_bytes.h"

namespace framework {

/// Writes a file record by record, byte by byte, as other writers may and ours never would. Texts are written with
/// their length; everything else as it is in memory.
struct RecordWriter : nrbf::ByteWriter {
    template <class... Values>
    RecordWriter& Put(const Values&... values) {
        (PutOne(values), ...);
        return *this;
    }

    /// With the end record.
    SaveValue Read() const { return ReadNrbf(bytes + '\x0B'); }

private:
    template <class T>
    void PutOne(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            WriteText(value);
        } else {
            Write(value);
        }
    }
};

}  // namespace framework
