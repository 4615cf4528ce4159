/*
 * Gives each C++ type an identity made of a static variable's address, plus a function that yields
 * its name on demand. Comparison and hashing use the address alone, so the name text is produced
 * only when somebody asks for it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A process-unique identity per C++ type, comparable and hashable, with a readable name.
class TypeId {
public:
    constexpr TypeId() = default;

    template <class T>
    static TypeId Of() {
        // Each instantiation of Of has its own tag, so its address differs per type; the value is
        // never read. Addresses can change between runs, so neither hash nor ordering should be
        // stored.
        static const char tag = 0;
        return TypeId(&tag, &NameOf<T>);
    }

    // The qualified C++ name, for example "game::Inventory::Queries::HasItemRequest".
    std::string_view Name() const { return _name ? _name() : std::string_view("<none>"); }
    bool IsValid() const { return _tag != nullptr; }

    bool operator==(const TypeId& other) const { return _tag == other._tag; }
    auto operator<=>(const TypeId& other) const { return std::compare_three_way{}(_tag, other._tag); }
    size_t Hash() const { return std::hash<const void*>{}(_tag); }

private:
    using NameFunction = std::string_view (*)();
    TypeId(const void* tag, NameFunction name) : _tag(tag), _name(name) {}

    template <class T>
    static std::string_view NameOf() {
        // "static std::string_view engine::TypeId::NameOf() [with T = X; ...]"
        static const std::string name = [](std::string_view pretty) {
            const std::string_view key = "T = ";
            size_t start = pretty.find(key);
            if (start == std::string_view::npos) return std::string(pretty);
            start += key.size();
            size_t end = pretty.find_first_of(";]", start);
            return std::string(pretty.substr(start, end - start));
        }(__PRETTY_FUNCTION__);
        return name;
    }

    const void* _tag = nullptr;
    NameFunction _name = nullptr;
};

template <class T>
std::string_view TypeNameOf() {
    return TypeId::Of<T>().Name();
}

}  // namespace engine

template <>
struct std::hash<engine::TypeId> {
    size_t operator()(const engine::TypeId& id) const { return id.Hash(); }
};
