/*
 * Decodes and encodes the small parts that records consist of: counts, texts and primitives. All
 * reading goes through `Take`, which checks the length and moves past what it returns. A text that
 * is read is a view into the caller's buffer, not a copy.
 */
#include "framework/saving/format/nrbf_bytes.h"

namespace framework::nrbf {

std::string_view ByteReader::Take(size_t count) {
    if (count > _rest.size()) throw SaveFormatFailure("The file ends too soon");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

size_t ByteReader::ReadCount() {
    const auto count = Read<int32_t>();
    if (count < 0) throw SaveFormatFailure("A count is negative");
    return count;
}

std::string_view ByteReader::ReadText() {
    // The length comes seven bits a byte, lowest first, in five bytes at most.
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Read<uint8_t>();
        // Bytes AC 02 give 0x2C, then 2 << 7, so 44 + 256 = 300; the second byte is below 0x80 and
        // ends the length.
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return Take(length);
    }
    throw SaveFormatFailure("The length of a text does not end");
}

SaveValue ByteReader::ReadPrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Bool: return Read<uint8_t>() != 0;
        case Primitive::Double: return Read<double>();
        case Primitive::Int32: return Read<int32_t>();
        case Primitive::Int64: return Read<int64_t>();
        case Primitive::Float: return Read<float>();
    }
    throw SaveFormatFailure("Saves hold no primitive of kind {}", static_cast<int>(primitive));
}

void ByteWriter::WriteText(std::string_view text) {
    size_t length = text.size();
    // The reverse of `ReadText`: 300 leaves as AC, its low seven bits with the continue bit set,
    // then 02. An empty text is the single byte 00.
    for (; length >= 0x80; length >>= 7) Write(static_cast<uint8_t>(length | 0x80));
    Write(static_cast<uint8_t>(length));
    bytes.append(text);
}

void ByteWriter::WritePrimitive(const SaveValue& value) {
    std::visit(
        [this]<class T>(const T& content) {
            if constexpr (std::is_arithmetic_v<T>) Write(content);
        },
        value.Get());
}

}  // namespace framework::nrbf
