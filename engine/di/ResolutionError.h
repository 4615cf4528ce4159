#pragma once

#include <stdexcept>

namespace engine::di {

// Thrown when a type cannot be resolved in a scope or any of its parents, or an object that
// declares collaborators cannot get them. The message names the missing type.
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::di
