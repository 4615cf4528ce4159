/*
 * Holds the end of an asynchronous operation until it is read: a setter stores a value or an
 * exception, and Get returns the value or throws. The general form keeps its state in a variant's
 * index, while the void form needs only a flag and an exception pointer. Nothing here locks, so
 * setting and reading on different threads must be ordered by the caller.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine::detail {

// The end of an asynchronous operation: nothing yet, a value, or an exception.
template <class T>
class Outcome {
    static_assert(!std::is_reference_v<T>, "asynchronous results are values");

public:
    bool IsSet() const { return _state.index() != 0; }
    bool HasFailed() const { return _state.index() == 2; }

    template <class U>
    void SetValue(U&& value) {
        // Emplacing by index still works when T is itself std::exception_ptr, where choosing the
        // alternative by type would be ambiguous.
        _state.template emplace<1>(std::forward<U>(value));
    }
    void SetException(std::exception_ptr error) { _state.template emplace<2>(std::move(error)); }

    std::exception_ptr Exception() const { return HasFailed() ? std::get<2>(_state) : std::exception_ptr{}; }

    // Rethrows a stored exception; throws std::logic_error when nothing is set yet.
    T& Get() {
        ThrowIfNotValue();
        return std::get<1>(_state);
    }
    const T& Get() const {
        ThrowIfNotValue();
        return std::get<1>(_state);
    }

private:
    void ThrowIfNotValue() const {
        if (_state.index() == 0) throw std::logic_error("asynchronous result read before completion");
        if (_state.index() == 2) std::rethrow_exception(std::get<2>(_state));
    }

    // Index 0 is unset, 1 the value, 2 the exception; the methods above test these numbers, so the
    // order must stay.
    std::variant<std::monostate, T, std::exception_ptr> _state;
};

template <>
class Outcome<void> {
public:
    bool IsSet() const { return _isSet; }
    bool HasFailed() const { return _error != nullptr; }

    void SetValue() { _isSet = true; }
    void SetException(std::exception_ptr error) {
        _error = std::move(error);
        // A failure counts as set too, so Get passes its first check and reaches the rethrow.
        _isSet = true;
    }

    std::exception_ptr Exception() const { return _error; }

    void Get() const {
        if (!_isSet) throw std::logic_error("asynchronous result read before completion");
        if (_error) std::rethrow_exception(_error);
    }

private:
    bool _isSet = false;
    std::exception_ptr _error;
};

}  // namespace engine::detail
