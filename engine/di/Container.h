#pragma once

#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/ResolutionError.h"
#include "engine/di/TypeId.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::di {

class Scope;

// Resolves registered types in a scope, falling back to its parent chain.
// Returned references stay valid for the lifetime of the scope that owns the instance.
class Resolver {
public:
    explicit Resolver(Scope& scope) : _scope(&scope) {}

    template <class T>
    T& Resolve();

    template <class T>
    T* TryResolve();

    // Calls target.Construct(...) with resolved arguments (see Inject.h).
    template <class T>
    void InjectInto(T& target) {
        Inject(target, *this);
    }

    Scope& GetScope() const { return *_scope; }

private:
    Scope* _scope;
};

// One registration of a scope: how to obtain the instance and under which types it resolves.
struct Registration {
    TypeId concreteType;
    std::vector<TypeId> exposedAs;
    // Builds the instance (lazily, on first resolution); null for given instances.
    std::function<std::shared_ptr<void>(Resolver&)> create;
    // Casts the concrete instance to one of its exposed types.
    std::unordered_map<TypeId, std::function<void*(void*)>> upcasts;
    // The types the instance's Construct requires; each must be registered when the scope is built.
    std::vector<TypeId> requiredTypes;
    // Non-null when the concrete type is initialisable.
    std::function<IInitializable*(void*)> asInitializable;
    std::shared_ptr<void> instance;  // owned singletons, or a non-owning alias for given instances
    bool creating = false;           // true while the instance is being built (cycle detection)
};

class ScopeBuilder;

// A built dependency scope. Owns its singletons, releasing them in reverse creation order.
class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    const std::string& Name() const { return _name; }
    Scope* Parent() const { return _parent; }
    Resolver& GetResolver() { return _resolver; }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(TypeId::Of<T>(), /*required=*/true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(TypeId::Of<T>(), /*required=*/false));
    }

    bool IsRegistered(TypeId type) const;

private:
    friend class ScopeBuilder;
    Scope(std::string name, Scope* parent, std::vector<std::unique_ptr<Registration>> registrations);

    void* ResolveRaw(TypeId type, bool required);
    void* InstanceOf(Registration& registration, TypeId asType);
    void CheckRequirements() const;
    void InitializeAll();

    std::string _name;
    Scope* _parent;
    Resolver _resolver;
    std::vector<std::unique_ptr<Registration>> _registrations;
    std::unordered_map<TypeId, Registration*> _byType;
    std::vector<std::shared_ptr<void>> _creationOrder;
};

// Fluent handle on the registration just added.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(&registration) {}

    RegistrationBuilder& AsSelf() { return As<T>(); }

    template <class Interface>
    RegistrationBuilder& As() {
        static_assert(std::is_base_of_v<Interface, T> || std::is_same_v<Interface, T>);
        TypeId id = TypeId::Of<Interface>();
        _registration->exposedAs.push_back(id);
        _registration->upcasts[id] = [](void* p) -> void* { return static_cast<Interface*>(static_cast<T*>(p)); };
        return *this;
    }

private:
    Registration* _registration;
};

// Collects registrations, then builds a scope. Registration order is Initialize order.
class ScopeBuilder {
public:
    explicit ScopeBuilder(std::string name) : _name(std::move(name)) {}

    // A single instance created on first resolution: default-constructed, then injected.
    // Expose it with AsSelf() and/or As<Interface>(); with neither, it resolves as itself.
    template <class T>
    RegistrationBuilder<T> Register() {
        RegistrationBuilder<T> builder = Add<T>([](Resolver& resolver) -> std::shared_ptr<void> {
            auto instance = std::make_shared<T>();
            resolver.InjectInto(*instance);
            return instance;
        });
        _registrations.back()->requiredTypes = RequiredTypes<T>();
        return builder;
    }

    // A single instance built by a factory that receives the owning scope's resolver.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(std::function<std::unique_ptr<T>(Resolver&)> factory) {
        return Add<T>([factory = std::move(factory)](Resolver& resolver) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(resolver));
        });
    }

    // A given instance (a data asset, a scene component); not owned by the scope.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        RegistrationBuilder<T> builder = Add<T>(nullptr);
        _registrations.back()->instance = std::shared_ptr<void>(std::shared_ptr<void>(), &instance);
        return builder;
    }

    // Builds the scope, then calls Initialize on initialisable registrations in registration order.
    // Throws a ResolutionError naming the type when a registration requires a type that neither
    // the scope nor its parents register.
    std::unique_ptr<Scope> Build(Scope* parent = nullptr);

private:
    template <class T>
    RegistrationBuilder<T> Add(std::function<std::shared_ptr<void>(Resolver&)> create) {
        auto registration = std::make_unique<Registration>();
        registration->concreteType = TypeId::Of<T>();
        registration->create = std::move(create);
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            registration->asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        }
        registration->upcasts[TypeId::Of<T>()] = [](void* p) { return p; };
        _registrations.push_back(std::move(registration));
        return RegistrationBuilder<T>(*_registrations.back());
    }

    std::string _name;
    std::vector<std::unique_ptr<Registration>> _registrations;
};

template <class T>
T& Resolver::Resolve() {
    return _scope->Resolve<T>();
}

template <class T>
T* Resolver::TryResolve() {
    return _scope->TryResolve<T>();
}

namespace detail {
template <class Arg>
decltype(auto) ResolveArgument(Resolver& resolver) {
    if constexpr (std::is_pointer_v<Arg>) {
        using Bare = std::remove_cv_t<std::remove_pointer_t<Arg>>;
        return static_cast<Arg>(resolver.TryResolve<Bare>());
    } else {
        using Bare = std::remove_cvref_t<Arg>;
        static_assert(std::is_lvalue_reference_v<Arg>,
                      "Construct parameters are references (required) or pointers (optional) to resolved instances");
        if constexpr (std::is_same_v<Bare, Resolver>) {
            return static_cast<Resolver&>(resolver);
        } else {
            return static_cast<Bare&>(resolver.Resolve<Bare>());
        }
    }
}
}  // namespace detail

}  // namespace engine::di
