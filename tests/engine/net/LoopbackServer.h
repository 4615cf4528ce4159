#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

// An HTTP server on a free loopback port for the length of a test; it records every request.
// Answers with `answer`, 200 and an empty body unless told otherwise.
class LoopbackServer {
public:
    struct Received {
        std::string path;
        std::string body;
        httplib::Headers headers;
    };

    LoopbackServer() {
        _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            _received.push_back({request.path, request.body, request.headers});
            answer(_received.size(), request, response);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no loopback port to listen on");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() only ends a server that is running.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    int Port() const { return _port; }
    std::string Address(const std::string& path = "/batch") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    std::vector<Received> Requests() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

    // Waits, up to a bound, until `count` requests have come.
    bool WaitForRequests(size_t count) const {
        for (int i = 0; i < 500; ++i) {
            if (Requests().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Called for the n-th request (from 1), on the server's thread.
    std::function<void(size_t, const httplib::Request&, httplib::Response&)> answer =
        [](size_t, const httplib::Request&, httplib::Response& response) { response.status = 200; };

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<Received> _received;
};

// A loopback port with nothing listening (bound once and closed again): connecting is refused
// at once.
inline int ClosedLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

}  // namespace engine::test
