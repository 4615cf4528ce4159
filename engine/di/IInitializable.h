#pragma once

namespace engine::di {

// A registration whose Initialize the container calls once its scope is built, in registration order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine::di
