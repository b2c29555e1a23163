/*
 * Keeps one vertex array with its buffers for each mesh and one texture for each bitmap, found by
 * the source's identity. Drawing or binding compares versions first and uploads only on a
 * difference, so an unchanged source costs a lookup. Erasing an entry deletes its GL names, which
 * needs the context to be current.
 */
#include "engine/render/gl/gpu_copies.h"

namespace engine {
namespace {

// All slots share one index buffer, end to end. With slots of 6 and 3 indices of 4 bytes, slot 1
// starts at byte 24, and passing the slot count, 2, gives the total of 36.
size_t BytesBeforeSlot(const MeshData& mesh, size_t slot) {
    size_t bytes = 0;
    for (const auto& indices : mesh.Slots().first(slot)) bytes += std::span(indices).size_bytes();
    return bytes;
}

void Upload(const Bitmap& bitmap) {
    const bool alphaOnly = bitmap.Format() == PixelFormat::Alpha;
    // Rows of one-byte pixels have no padding: at GL's default alignment of 4, a width of 5 would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, bitmap.Size().x, bitmap.Size().y, 0,
                 alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
    // An alpha-only bitmap is stored in the red channel. The swizzle makes it sample as white with
    // that value as alpha, so shaders need no case for it.
    const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
    set(GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    set(GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    set(GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    set(GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
    set(GL_TEXTURE_WRAP_S, bitmap.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, bitmap.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_MIN_FILTER, bitmap.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (bitmap.mipmapped && !bitmap.Bytes().empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

// The vertex array records the attributes with their buffer and the index buffer, but not the
// `GL_ARRAY_BUFFER` binding, which is why `Upload` binds that one again.
GpuCopies::MeshCopy::MeshCopy() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    SetAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(4, 2, GL_UNSIGNED_BYTE, offsetof(MeshVertex, glow));
}

void GpuCopies::MeshCopy::Upload(const MeshData& mesh) {
    // The first upload is taken as final; a mesh that comes back with another version is expected
    // to keep changing.
    const GLenum usage = version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesBeforeSlot(mesh, mesh.Slots().size()), nullptr, usage);
    for (size_t slot = 0; slot < mesh.Slots().size(); ++slot) {
        const std::span triangles(mesh.Slots()[slot]);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, BytesBeforeSlot(mesh, slot), triangles.size_bytes(), triangles.data());
    }
    version = mesh.Version();
}

void GpuCopies::DrawSlot(const MeshData& mesh, size_t slot) {
    MeshCopy& copy = _meshes[mesh.Id()];
    glBindVertexArray(copy.layout);
    // The layout must be bound before this, because `Upload` fills whichever index buffer the
    // bound vertex array holds. A new copy has version 0, so a source's versions must start above
    // that to be uploaded at all.
    if (copy.version != mesh.Version()) copy.Upload(mesh);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Slots()[slot].size()), GL_UNSIGNED_INT,
                   BufferOffset(BytesBeforeSlot(mesh, slot)));
}

void GpuCopies::Bind(const Bitmap& bitmap) {
    BitmapCopy& copy = _bitmaps[bitmap.Id()];
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.version != bitmap.Version()) Upload(bitmap);
    copy.version = bitmap.Version();
}

void GpuCopies::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return !entry.first.IsAlive(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_bitmaps, isOrphan);
}

}  // namespace engine
