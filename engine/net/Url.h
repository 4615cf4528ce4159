#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute http or https address, split into the parts a request needs.
struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // a name, an IPv4 address, or an IPv6 address without its brackets
    int port = 0;        // the given port, else 80 or 443
    std::string path;    // with the query, "/" when the address has none

    // "scheme://host:port", without path, query or credentials: safe to log.
    std::string Origin() const;
};

// Reads "http[s]://host[:port][/path][?query]". Addresses with credentials ("user@host") or a
// fragment are refused, as is anything else that is not of that form; *error (when given)
// then says why.
std::optional<Url> ParseUrl(std::string_view text, std::string* error = nullptr);

// "localhost", an address in 127.0.0.0/8, or "::1".
bool IsLoopbackHost(std::string_view host);

}  // namespace engine
