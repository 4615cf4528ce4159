#pragma once

#include "engine/di/IInitializable.h"

namespace game {

// Holds the player's chosen flag (an index into the flag list; 9 is the default).
class UserFlagDataContainer final : public engine::di::IInitializable {
public:
    static constexpr int DEFAULT_FLAG_INDEX = 9;

    void Initialize() override { _initialized = true; }
    int FlagIndex() const { return _flagIndex; }
    bool IsInitialized() const { return _initialized; }

private:
    int _flagIndex = DEFAULT_FLAG_INDEX;
    bool _initialized = false;
};

}  // namespace game
