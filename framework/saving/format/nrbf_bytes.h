#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/saving/format/nrbf.h"

namespace framework::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied in the file's byte order");

/// The first byte of each record.
enum class Tag : uint8_t {
    Header = 0x00,
    ClassWithId = 0x01,
    SystemClass = 0x04,
    Class = 0x05,
    Text = 0x06,
    Array = 0x07,
    BoxedPrimitive = 0x08,
    Reference = 0x09,
    Null = 0x0A,
    End = 0x0B,
    Library = 0x0C,
    ShortNullRun = 0x0D,
    LongNullRun = 0x0E,
    PrimitiveArray = 0x0F,
    TextArray = 0x11,
};

/// How a file declares the type of a member or of an array's items.
enum class TypeCode : uint8_t { Primitive, Text, Object, SystemClass, Class, ObjectArray, TextArray, PrimitiveArray };

/// Takes values off the front of some bytes; going beyond their end is a `SaveFormatFailure`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    /// A 32-bit count that is not negative.
    size_t ReadCount();
    std::string_view ReadText();
    SaveValue ReadPrimitive(Primitive primitive);

private:
    std::string_view Take(size_t count);

    std::string_view _rest;
};

class ByteWriter {
public:
    template <class T>
    void Write(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void WriteText(std::string_view text);
    void WritePrimitive(const SaveValue& value);

    std::string bytes;
};

}  // namespace framework::nrbf
