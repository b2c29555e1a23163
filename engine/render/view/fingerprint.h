#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/base/ref.h"

namespace engine {

class Bitmap;
class DrawList;
struct DrawCommand;
class MeshData;
class View;
class ViewContents;
struct Lighting;

/// A 64-bit digest of all that decides a picture, to tell whether it would come out as it did before. It reads
/// the bytes of values, so equal values with unequal padding differ: that costs a picture drawn anew, never a wrong
/// one.
class Fingerprint {
public:
    uint64_t Value() const { return _value; }

    void AddBytes(std::span<const std::byte> bytes);

    /// Plain values: numbers, vectors, matrices and structs of them. (The vectors copy themselves, but only their
    /// bytes.)
    template <typename T>
    requires std::is_trivially_destructible_v<T> &&(!std::is_pointer_v<T>)void Add(const T& value) {
        AddBytes(std::as_bytes(std::span(&value, 1)));
    }
    template <typename T>
    requires std::is_trivially_destructible_v<T> &&(!std::is_pointer_v<T>)void AddAll(std::span<const T> values) {
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }

    void Add(Identity identity);
    /// By identity and version, which rises with every change to its pixels.
    void Add(const Bitmap& bitmap);
    /// Every vertex and triangle.
    void Add(const MeshData& mesh);
    void Add(const DrawList& list);
    /// Only those commands of the list, with the vertices and triangles they draw.
    void Add(const DrawList& list, std::span<const DrawCommand> commands);
    void Add(const View& view);
    void Add(const Lighting& lighting);
    void Add(const ViewContents& contents);

private:
    void Mix(uint64_t word);

    uint64_t _value = 0x9E3779B97F4A7C15;
};

}  // namespace engine
