#pragma once

#include "engine/render/mesh/mesh_data.h"
#include "engine/render/mesh/shapes/contour.h"

namespace engine {

/// Turns `profile` (x is the radius, from the bottom up) about the y axis. Less than a whole turn is centred on -z,
/// and its cuts are closed. u goes round and v up the profile.
MeshData Lathe(const Contour& profile, int sides, float degrees = 360);

struct Extrusion {
    float depth = 1;
    /// The radius of the edges between the walls and the two faces.
    float bevel = 0;
    int bevelSteps = 1;
    /// How many bands the walls are cut into.
    int bands = 1;
};

/// Gives a closed anticlockwise contour a depth along z, centred on z = 0. The texture fits the faces.
MeshData Extrude(const Contour& outline, const Extrusion& extrusion);

/// A round tube with round ends, along a smooth curve through `path`. u goes round and v along.
MeshData Tube(std::span<const Vec3> path, float startRadius, float endRadius, const Tessellation& tessellation);

/// A rectangle in the xy plane that faces -z.
MeshData Quad(Vec2 size);

/// Gives every triangle its own vertices and its own flat normal.
MeshData Faceted(const MeshData& smooth);

}  // namespace engine
