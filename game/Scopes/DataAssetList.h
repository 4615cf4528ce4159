#pragma once

#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// The shared data assets of the root scope, each registered under its own type as the given
// instance. The list owns the assets.
class DataAssetList {
public:
    template <class T>
    T& Add(std::shared_ptr<T> asset) {
        T& result = *asset;
        _entries.push_back(
            {asset, [&result](engine::di::ScopeBuilder& builder) { builder.RegisterInstance<T>(result); }});
        return result;
    }

    void RegisterAll(engine::di::ScopeBuilder& builder) const {
        for (const Entry& entry : _entries) entry.registerInstance(builder);
    }

    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::shared_ptr<void> asset;
        std::function<void(engine::di::ScopeBuilder&)> registerInstance;
    };
    std::vector<Entry> _entries;
};

}  // namespace game
