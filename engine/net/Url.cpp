/*
 * Splits address text into a Url and tells whether a host is the local machine. ParseUrl goes from
 * scheme to path to host to port and leaves through Fail at the first problem, so the caller gets
 * either a complete Url or a reason. No name is looked up: inet_pton only reads numeric addresses.
 * Nothing is kept between calls.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the unsigned char parameter.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Lets each check in ParseUrl report and leave in one statement; a null error pointer just drops
// the reason.
std::optional<Url> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

}  // namespace

std::string Url::Origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return ipv6 ? fmt::format("{}://[{}]:{}", scheme, host, port) : fmt::format("{}://{}:{}", scheme, host, port);
}

std::optional<Url> ParseUrl(std::string_view text, std::string* error) {
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return Fail(error, "not an absolute address");
    Url url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https") return Fail(error, "the scheme is neither http nor https");

    std::string_view rest = text.substr(schemeEnd + 3);
    if (rest.find('#') != std::string_view::npos) return Fail(error, "an address with a fragment");
    const size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    url.path = authorityEnd == std::string_view::npos ? "/" : std::string(rest.substr(authorityEnd));
    if (url.path.front() == '?') url.path.insert(url.path.begin(), '/');
    // Only the authority is searched, so an '@' in the path or query is allowed.
    if (authority.find('@') != std::string_view::npos) return Fail(error, "an address with credentials");

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return Fail(error, "an unterminated IPv6 address");
        url.host = std::string(authority.substr(1, close - 1));
        in6_addr ignored{};
        // Only the verdict matters here; the host keeps its text as written, not the parsed bytes.
        if (inet_pton(AF_INET6, url.host.c_str(), &ignored) != 1) return Fail(error, "not an IPv6 address");
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Fail(error, "unexpected text after the IPv6 address");
            portText = after.substr(1);
        }
    } else {
        const size_t colon = authority.find(':');
        // Without a colon the count is npos, and substr takes the whole authority.
        url.host = Lower(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
        if (!std::all_of(url.host.begin(), url.host.end(), IsHostCharacter))
            return Fail(error, "the host holds characters a host name cannot have");
    }
    if (url.host.empty()) return Fail(error, "no host");

    url.port = url.scheme == "https" ? 443 : 80;
    if (!portText.empty()) {
        int port = 0;
        const auto [end, problem] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // from_chars stops at the first character it can't use, so "80a" parses as 80 and only the
        // end check rejects it. "-1" parses whole and fails the range instead.
        if (problem != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
            return Fail(error, "the port is not a number from 1 to 65535");
        url.port = port;
    }
    return url;
}

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost") return true;
    in_addr ipv4{};
    if (inet_pton(AF_INET, lower.c_str(), &ipv4) == 1) return (ntohl(ipv4.s_addr) >> 24) == 127;
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, lower.c_str(), &ipv6) == 1) return IN6_IS_ADDR_LOOPBACK(&ipv6);
    return false;
}

}  // namespace engine
