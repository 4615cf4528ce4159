#pragma once

namespace engine::detail {

// Hands every allocation of the physics library to BlockPool, so that bodies, broadphase
// entries and solver lists made and dropped during a match stop reaching the heap. Called from
// the static initialisation of the physics module, before the library allocates anything;
// calling it again changes nothing.
bool UsePooledPhysicsMemory();

}  // namespace engine::detail
