#pragma once

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Camera;
class FollowCamera;

// Tracks the enabled cameras and camera rigs of the world (a world system; main thread only).
// Cameras and rigs register themselves while enabled. Among equal priorities the one enabled
// last wins, so a newly shown view takes over.
class CameraRegistry {
public:
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // The enabled camera with the highest priority, or null.
    Camera* GetMainCamera() const;

    void RegisterRig(FollowCamera& rig);
    void UnregisterRig(FollowCamera& rig);
    // The enabled rig with the highest priority, or null: it places the main camera.
    FollowCamera* GetLiveRig() const;

private:
    template <class T>
    static T* Highest(const std::vector<Handle<T>>& entries);

    std::vector<Handle<Camera>> _cameras;  // in order of enabling
    std::vector<Handle<FollowCamera>> _rigs;
};

}  // namespace engine
