/*
 * Sends one blocking POST through httplib and turns refusals, transport failures and exceptions
 * alike into an HttpResponse. HttpPost asks EndpointRefusal before it makes a client, so a refused
 * address costs no connection; MakeClient then picks TLS or plain HTTP by the scheme. The client
 * lives for one call, so requests share no connection or other state.
 */
#include "engine/net/HttpClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <exception>
#include <memory>

namespace engine {

namespace {

template <class Duration>
std::pair<time_t, time_t> SecondsAndMicroseconds(Duration duration) {
    // The httplib setters take whole seconds and the leftover microseconds apart: 2500 ms becomes
    // 2,500,000 microseconds, split into {2, 500000}.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    return {static_cast<time_t>(micros / 1'000'000), static_cast<time_t>(micros % 1'000'000)};
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const Url& url) {
    if (url.scheme == "https") {
        auto client = std::make_unique<httplib::SSLClient>(url.host, url.port);
        client->enable_server_certificate_verification(true);
        return client;
    }
    return std::make_unique<httplib::ClientImpl>(url.host, url.port);
}

}  // namespace

std::optional<std::string> EndpointRefusal(const Url& url) {
    // The comparisons are case-sensitive and rely on the lower-casing in ParseUrl; a Url filled in
    // by hand with "HTTPS" falls through to the last line.
    if (url.scheme == "https") return std::nullopt;
    if (url.scheme == "http" && IsLoopbackHost(url.host)) return std::nullopt;
    if (url.scheme == "http") return "plain http is only sent to a loopback address";
    return fmt::format("the scheme {} is not supported", url.scheme);
}

HttpResponse HttpPost(const Url& url, const HttpRequest& request, const HttpTimeouts& timeouts) {
    HttpResponse response;
    if (auto refusal = EndpointRefusal(url)) {
        response.error = *refusal;
        return response;
    }
    try {
        std::unique_ptr<httplib::ClientImpl> client = MakeClient(url);
        const auto [connectSeconds, connectMicros] = SecondsAndMicroseconds(timeouts.connect);
        const auto [readSeconds, readMicros] = SecondsAndMicroseconds(timeouts.read);
        const auto [writeSeconds, writeMicros] = SecondsAndMicroseconds(timeouts.write);
        client->set_connection_timeout(connectSeconds, connectMicros);
        client->set_read_timeout(readSeconds, readMicros);
        client->set_write_timeout(writeSeconds, writeMicros);
        client->set_follow_location(false);
        client->set_keep_alive(false);

        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) headers.emplace(name, value);
        httplib::Result result = client->Post(url.path, headers, request.body, request.contentType);
        // A false result means the exchange gave no usable answer, so status stays 0. A 404 or 500
        // is still an answer: it sets status and leaves error empty.
        if (!result) {
            response.error = httplib::to_string(result.error());
            return response;
        }
        response.status = result->status;
    } catch (const std::exception& error) {
        response.error = error.what();
    }
    return response;
}

}  // namespace engine
