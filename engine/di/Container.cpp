/*
 * Builds a dependency scope from collected registrations and hands out its single instances by
 * type. Build checks every declared requirement first, then creates and initialises the
 * initialisable registrations; other instances wait for their first request. A request walks from
 * the scope up its parents, and the scope that holds the registration creates the instance with
 * its own resolver. Parents are raw pointers, so a parent must outlive its children.
 */
#include "engine/di/Container.h"

#include "engine/core/FlagScope.h"

#include <fmt/format.h>

namespace engine::di {

Scope::Scope(std::string name, Scope* parent, std::vector<std::unique_ptr<Registration>> registrations)
    : _name(std::move(name)), _parent(parent), _resolver(*this), _registrations(std::move(registrations)) {
    for (auto& registration : _registrations) {
        if (registration->exposedAs.empty()) {
            registration->exposedAs.push_back(registration->concreteType);
        }
        // A later registration for the same type wins, as in most containers.
        for (TypeId type : registration->exposedAs) _byType[type] = registration.get();
    }
}

Scope::~Scope() {
    // A created instance is held by its registration too: drop those references first, so that
    // the creation list alone decides the order (a dependency outlives what was built on it).
    for (auto& registration : _registrations)
        if (registration->create) registration->instance.reset();
    while (!_creationOrder.empty()) _creationOrder.pop_back();
}

bool Scope::IsRegistered(TypeId type) const {
    return _byType.contains(type) || (_parent && _parent->IsRegistered(type));
}

void* Scope::ResolveRaw(TypeId type, bool required) {
    for (Scope* scope = this; scope; scope = scope->_parent) {
        auto found = scope->_byType.find(type);
        // Calling InstanceOf on the owning scope means a parent's instance is injected from the
        // parent, so it never picks up a child's registrations or outlives what it uses.
        if (found != scope->_byType.end()) return scope->InstanceOf(*found->second, type);
    }
    if (!required) return nullptr;
    throw ResolutionError(fmt::format("No registration for type {} in scope {}", type.Name(), _name));
}

void* Scope::InstanceOf(Registration& registration, TypeId asType) {
    if (!registration.instance) {
        // No instance yet but creating set means create came back here through its own
        // dependencies: A needs B, B needs A, and the second request for A throws instead of
        // recursing forever.
        if (registration.creating) {
            throw ResolutionError(
                fmt::format("Circular dependency while creating {}", registration.concreteType.Name()));
        }
        {
            FlagScope creating(registration.creating);
            registration.instance = registration.create(_resolver);
        }
        // Dependencies resolved inside create were appended before this point, so if A needs B the
        // list reads B, A and the destructor pops A first.
        _creationOrder.push_back(registration.instance);
    }
    return registration.upcasts.at(asType)(registration.instance.get());
}

void Scope::InitializeAll() {
    for (auto& registration : _registrations) {
        if (!registration->asInitializable) continue;
        void* instance = InstanceOf(*registration, registration->concreteType);
        registration->asInitializable(instance)->Initialize();
    }
}

void Scope::CheckRequirements() const {
    for (const auto& registration : _registrations) {
        for (TypeId required : registration->requiredTypes) {
            if (IsRegistered(required)) continue;
            throw ResolutionError(
                fmt::format("Scope {} cannot build {}: no registration for type {} in the scope or its parents", _name,
                            registration->concreteType.Name(), required.Name()));
        }
    }
}

std::unique_ptr<Scope> ScopeBuilder::Build(Scope* parent) {
    std::unique_ptr<Scope> scope(new Scope(std::move(_name), parent, std::move(_registrations)));
    // Runs before anything is created, so a missing type fails the build with no instance
    // constructed. Factories declare no required types and can still fail later.
    scope->CheckRequirements();
    scope->InitializeAll();
    return scope;
}

namespace detail {

std::string JoinTypeNames(const std::vector<TypeId>& types) {
    if (types.empty()) return "its collaborators";
    std::string names;
    for (TypeId type : types) {
        if (!names.empty()) names += ", ";
        names += type.Name();
    }
    return names;
}

}  // namespace detail

}  // namespace engine::di
