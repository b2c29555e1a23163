#pragma once

#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh/mesh_data.h"

namespace engine {

/// The graphics card's copies of meshes and bitmaps. A copy is made when first needed, replaced when its source's
/// version changes, and dropped once the source is gone.
class GpuCopies {
public:
    /// Draws one slot of the mesh with the program in use.
    void DrawSlot(const MeshData& mesh, size_t slot);
    /// Binds it to the active texture unit.
    void Bind(const Bitmap& bitmap);
    void DropOrphans();

private:
    struct MeshCopy {
        MeshCopy();
        void Upload(const MeshData& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        uint32_t version = 0;
    };

    struct BitmapCopy {
        GlTexture texture;
        uint32_t version = 0;
    };

    std::unordered_map<Identity, MeshCopy> _meshes;
    std::unordered_map<Identity, BitmapCopy> _bitmaps;
};

}  // namespace engine
