#pragma once

#include "game/Save/SaveRecord.h"
#include "game/Save/SaveSerializer.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace game {

// What a save system needs to know of a record type without being a template: one static
// instance per record type, alive for the whole run.
struct SaveRecordInfo {
    std::type_index type;
    // The default save id.
    std::string_view name;
    // Throw SaveFormatError. toJsonText takes a T; fromJsonText never returns null.
    std::string (*toJsonText)(const void* record);
    std::shared_ptr<void> (*fromJsonText)(std::string_view text);
    // A new T with its defaults; null for a type without a parameterless constructor.
    std::shared_ptr<void> (*makeDefault)();

    template <SaveRecord T>
    static const SaveRecordInfo& Of() {
        static const SaveRecordInfo INFO{
            typeid(T),
            SaveRecordName<T>(),
            [](const void* record) { return SaveSerializer::ToJsonText(*static_cast<const T*>(record)); },
            [](std::string_view text) -> std::shared_ptr<void> { return SaveSerializer::FromJsonText<T>(text); },
            MakeDefault<T>(),
        };
        return INFO;
    }

private:
    template <class T>
    static constexpr auto MakeDefault() -> std::shared_ptr<void> (*)() {
        if constexpr (std::is_default_constructible_v<T>) {
            return []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        } else {
            return nullptr;
        }
    }
};

}  // namespace game
