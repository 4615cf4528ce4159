#pragma once

#include <utility>

namespace engine {

// Sets a flag for the length of a scope and gives it back its previous value when the scope is
// left, also by an exception: the guard of every "true while ..." re-entrancy flag.
//   FlagScope reporting(_isReportingScore);
// The flag must outlive the scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag), _previous(std::exchange(flag, true)) {}
    ~FlagScope() { _flag = _previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    bool _previous;
};

}  // namespace engine
