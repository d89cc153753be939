#pragma once

#include "engine/render/Mesh.h"

/// Simple meshes, centred on the origin.
namespace brix::Primitives {

/// Upright, and seen the right way round by a camera that looks along +z.
MeshPtr Quad(Vector2 size);
/// Flat on the ground, with the top of its picture towards +z.
MeshPtr GroundQuad(Vector2 size);
/// Flat on the ground.
MeshPtr Disc(float radius);
/// Flat on the ground.
MeshPtr Ring(float innerRadius, float outerRadius);
MeshPtr Sphere(float radius);
/// Along y.
MeshPtr Cylinder(float radius, float height);
MeshPtr Box(Vector3 size);

struct ProfilePoint {
    float radius = 0;
    float height = 0;
    Color color;
};

/// Turns a profile about y. The outside lies to the right of the profile as it runs; repeat a point for a sharp edge.
MeshPtr Lathe(const std::vector<ProfilePoint>& profile, int segments);

}  // namespace brix::Primitives
