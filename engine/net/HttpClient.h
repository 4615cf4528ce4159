#pragma once

#include "engine/net/Url.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpTimeouts {
    std::chrono::milliseconds connect{2000};
    std::chrono::milliseconds read{5000};
    std::chrono::milliseconds write{5000};
};

struct HttpRequest {
    std::string body;
    std::string contentType = "application/json";
    // Sent as given and never logged: a header may carry a secret.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    int status = 0;     // 0 when no answer came (refused, timed out, certificate rejected)
    std::string error;  // why no answer came; empty when one did
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

// Why an address may not be sent to, or nothing when it may: https (the server's certificate
// is verified against the system's authorities), or plain http to a loopback address only.
std::optional<std::string> EndpointRefusal(const Url& url);

// One POST, blocking until the answer or a time-out: call it off the main thread. An address
// that EndpointRefusal refuses is not contacted. Redirects are not followed: a 3xx answer is
// returned as it is. Never throws.
HttpResponse HttpPost(const Url& url, const HttpRequest& request, const HttpTimeouts& timeouts);

}  // namespace engine
