#pragma once

#include <type_traits>
#include <utility>

namespace game {

template <class Signature>
class Delegate;

// A function bound to an object: two pointers, no allocation, copied by value.
// Two delegates are equal exactly when they call the same function on the same object, so a
// delegate made anew from the same member function and object equals the one made before.
// The delegate does not own its object; the object must outlive every call.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    // The empty delegate; calling it is undefined, test it with operator bool.
    constexpr Delegate() = default;

    // A member function of target: Delegate<void(int)>::Bind<&Counter::Add>(counter).
    template <auto Method, class T>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Delegate Bind(T& target) { return Delegate(&target, &CallMember<Method, T>); }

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
    using Function = R (*)(const void*, Args...);

    constexpr Delegate(const void* target, Function function) : _target(target), _function(function) {}

    // One trampoline per bound function: its address is the function's identity.
    template <auto Method, class T>
    static R CallMember(const void* target, Args... args) {
        return (static_cast<T*>(const_cast<void*>(target))->*Method)(std::forward<Args>(args)...);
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

}  // namespace game
