#pragma once

#include <string>
#include <utility>

namespace game {

// A secret (a client key): kept out of logs, files and the screen by having no text form of its
// own. Only the code that hands it to its one destination calls Reveal.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string value) : _value(std::move(value)) {}

    bool IsEmpty() const { return _value.empty(); }
    const std::string& Reveal() const { return _value; }

private:
    std::string _value;
};

}  // namespace game
