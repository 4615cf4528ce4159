#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

template <class Signature>
class HandlerList;

namespace detail {
// The class that declares a member function: C of `R (C::*)(Args...) const noexcept`. A
// function inherited by a derived class keeps its base: the type of &Derived::Inherited is
// that of &Base::Inherited.
template <class MemberPointer>
struct MemberClass;

template <class F, class C>
struct MemberClass<F C::*> {
    using Type = C;
};
}  // namespace detail

// A function bound to an object: two pointers, no allocation, copied by value.
// Two delegates are equal exactly when they call the same function on the same object. The
// object is taken as the class that declares the function, so the static type used to bind
// does not matter: a handler bound through a base-class reference equals the same handler
// bound through the derived type, and a delegate made anew equals the one made before.
// The delegate does not own its object; the object must outlive every call.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    // The empty delegate; calling it is undefined, test it with operator bool.
    constexpr Delegate() = default;

    // A member function of target's class or of one of its bases:
    // Delegate<void(int)>::Bind<&Counter::Add>(counter).
    template <auto Method, class T>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Delegate Bind(T& target) {
        using Declaring = typename detail::MemberClass<decltype(Method)>::Type;
        static_assert(std::is_base_of_v<Declaring, std::remove_const_t<T>>,
                      "the method must belong to the target's class or to one of its bases");
        const Declaring* declaring = &target;
        return Delegate(declaring, &CallMember<Method, Declaring>);
    }

    // A free function: Delegate<int(int)>::Bind<&Twice>().
    template <auto Function>
    requires(!std::is_member_function_pointer_v<decltype(Function)>) static Delegate Bind() {
        return Delegate(nullptr, &CallFree<Function>);
    }

    // A callable object (a lambda held by the caller), bound by reference; the object is the target.
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate Bind(F& functor) { return Delegate(&functor, &CallFunctor<F>); }

    R operator()(Args... args) const { return _function(_target, std::forward<Args>(args)...); }

    explicit operator bool() const { return _function != nullptr; }
    bool operator==(const Delegate& other) const = default;

private:
    template <class Signature>
    friend class HandlerList;

    using Function = R (*)(const void*, Args...);

    constexpr Delegate(const void* target, Function function) : _target(target), _function(function) {}

    // One trampoline per bound function and declaring class: its address is the function's
    // identity.
    template <auto Method, class C>
    static R CallMember(const void* target, Args... args) {
        return (static_cast<C*>(const_cast<void*>(target))->*Method)(std::forward<Args>(args)...);
    }

    template <auto FunctionPointer>
    static R CallFree(const void*, Args... args) {
        return FunctionPointer(std::forward<Args>(args)...);
    }

    template <class F>
    static R CallFunctor(const void* target, Args... args) {
        return (*static_cast<F*>(const_cast<void*>(target)))(std::forward<Args>(args)...);
    }

    const void* _target = nullptr;  // null for free functions
    Function _function = nullptr;   // null for the empty delegate
};

}  // namespace engine
