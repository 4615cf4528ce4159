/*
 * Keeps two lists of handles, cameras and rigs, in order of enabling, and picks a winner from each
 * on demand. Priorities are read at the time of the query, so changing one needs no new
 * registration.
 */
#include "engine/camera/CameraRegistry.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void Add(std::vector<Handle<T>>& entries, T& item) {
    Handle<T> handle(&item);
    // Dropping an equal handle first means registering twice moves the item to the end instead of
    // duplicating it.
    std::erase_if(entries, [&](const Handle<T>& h) { return h == handle || !h; });
    entries.push_back(handle);
}

template <class T>
void Remove(std::vector<Handle<T>>& entries, T& item) {
    Handle<T> handle(&item);
    std::erase_if(entries, [&](const Handle<T>& h) { return h == handle || !h; });
}

}  // namespace

template <class T>
T* CameraRegistry::Highest(const std::vector<Handle<T>>& entries) {
    T* best = nullptr;
    for (const Handle<T>& handle : entries) {
        T* item = handle.Get();
        // The >= lets a later entry win a tie: priorities 5, 10, 10 give the third.
        if (item && (!best || item->Priority() >= best->Priority())) best = item;
    }
    return best;
}

void CameraRegistry::Register(Camera& camera) { Add(_cameras, camera); }
void CameraRegistry::Unregister(Camera& camera) { Remove(_cameras, camera); }
Camera* CameraRegistry::GetMainCamera() const { return Highest(_cameras); }

void CameraRegistry::RegisterRig(FollowCamera& rig) { Add(_rigs, rig); }
void CameraRegistry::UnregisterRig(FollowCamera& rig) { Remove(_rigs, rig); }
FollowCamera* CameraRegistry::GetLiveRig() const { return Highest(_rigs); }

}  // namespace engine
