#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct UrlCase {
    const char* text;
    bool valid;
    const char* origin;  // when valid
    const char* path;
};

class UrlParsing : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlParsing, SplitsAbsoluteAddressesAndRefusesTheRest) {
    const std::optional<Url> url = ParseUrl(GetParam().text);
    ASSERT_EQ(url.has_value(), GetParam().valid) << GetParam().text;
    if (!url) return;
    EXPECT_EQ(url->Origin(), GetParam().origin);
    EXPECT_EQ(url->path, GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UrlParsing,
    ::testing::Values(UrlCase{"http://127.0.0.1:8080/batch", true, "http://127.0.0.1:8080", "/batch"},
                      UrlCase{"HTTPS://Example.org", true, "https://example.org:443", "/"},
                      UrlCase{"http://[::1]:9000?x=1", true, "http://[::1]:9000", "/?x=1"},
                      UrlCase{"ftp://example.org/", false, "", ""},
                      UrlCase{"http://user:secret@example.org/", false, "", ""},
                      UrlCase{"http://example.org:99999/", false, "", ""}, UrlCase{"http:///path", false, "", ""},
                      UrlCase{"http://exa mple.org/", false, "", ""}, UrlCase{"example.org/batch", false, "", ""}));

TEST(HttpClient, PlainHttpGoesOnlyToLoopbackAddresses) {
    for (const char* host : {"localhost", "127.0.0.1", "127.8.9.10", "::1"}) EXPECT_TRUE(IsLoopbackHost(host)) << host;
    for (const char* host : {"128.0.0.1", "example.org", "10.0.0.1", "::2"}) EXPECT_FALSE(IsLoopbackHost(host)) << host;
    EXPECT_FALSE(EndpointRefusal(*ParseUrl("https://example.org/")));
    EXPECT_FALSE(EndpointRefusal(*ParseUrl("http://localhost:1/")));
    EXPECT_TRUE(EndpointRefusal(*ParseUrl("http://example.org/")));

    const HttpResponse refused = HttpPost(*ParseUrl("http://example.org/batch"), {}, {});
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.error, "plain http is only sent to a loopback address") << "refused without contacting it";
}

TEST(HttpClient, PostsTheBodyAndHeadersAndReturnsARedirectAsItIs) {
    test::LoopbackServer server;
    server.answer = [](size_t n, const httplib::Request&, httplib::Response& response) {
        response.status = n == 1 ? 204 : 302;
        if (n > 1) response.set_header("Location", "/elsewhere");
    };
    HttpRequest request;
    request.body = R"({"a":1})";
    request.headers = {{"X-Test", "yes"}};
    const Url url = *ParseUrl(server.Address("/in"));
    EXPECT_EQ(HttpPost(url, request, {}).status, 204);
    EXPECT_EQ(HttpPost(url, request, {}).status, 302);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u) << "the redirect is not followed";
    EXPECT_EQ(requests[0].path, "/in");
    EXPECT_EQ(requests[0].body, request.body);
    EXPECT_EQ(requests[0].headers.find("X-Test")->second, "yes");
    EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
}

TEST(HttpClient, AClosedPortAnswersWithAnError) {
    const HttpResponse response = HttpPost(
        *ParseUrl("http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/"), {}, {});
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace engine
