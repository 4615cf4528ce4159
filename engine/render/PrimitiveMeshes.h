#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/MeshShape.h"

namespace engine {

// The triangles of a primitive, as MeshData describes them. Negative or non-finite sizes count
// as 0; segments are kept within 3..256.
MeshData GenerateMesh(const MeshShape& shape);

}  // namespace engine
