/*
 * Gives each loopback connection one canned response and closes it. The constructor binds a port
 * and starts the accepting thread, which hands each connection to a worker that reads a request,
 * counts it, picks an answer by path and sends it. The waits for connections and request data last
 * at most 20 ms before stop_ is looked at again, and that lets the destructor end and join the
 * threads.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web client's tests. It runs on its own threads (the
// client under test stays on the test's thread) and answers a fixed set of paths:
//   /hello     200 "hello world"            /missing   404 "not here"
//   /big       200, 100000 bytes            /redirect  302 to /hello
//   /slow      holds the connection without answering until the server stops
//   /echo      200 with "<content type>|<request body>"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::rt::testing {

class LocalHttpServer {
  public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below.
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // On failure port_ stays 0 and no thread starts, so callers can test port().
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started in the body because the loop uses mutex_ and workers_, which are declared, and
        // so constructed, after acceptor_.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer() {
        // The flag comes first, or the joins would never return. The acceptor is joined before the
        // workers so that no new worker can appear, and before the lock because acceptLoop takes
        // the same mutex.
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& t : workers_)
            t.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts requests that were read completely, including those to /slow, which are counted
    // before the wait begins.
    int requests() const { return requests_; }

  private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // A timeout gives 0 and an error a negative value; both lead back to the stop_ test.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            // Finished workers stay in the list until the destructor joins them.
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Reads until the headers and the announced body are in, or the server stops.
    bool readRequest(int fd, std::string& head, std::string& body) {
        std::string data;
        char buf[4096];
        while (!stop_) {
            size_t end = data.find("\r\n\r\n");
            if (end != std::string::npos) {
                head = data.substr(0, end);
                size_t length = 0;
                size_t cl = head.find("Content-Length: ");
                // Skips the 16 characters of the header name; stoul stops at the line end. Without
                // the header the length stays 0.
                if (cl != std::string::npos) length = std::stoul(head.substr(cl + 16));
                // The 4 is the blank-line marker. A 7-byte body such as {"a":1} is complete once
                // data holds end + 4 + 7 bytes.
                if (data.size() >= end + 4 + length) {
                    body = data.substr(end + 4, length);
                    return true;
                }
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::read(fd, buf, sizeof buf);
            // The peer closed or the read failed before the request was whole, so it is neither
            // counted nor answered.
            if (n <= 0) return false;
            data.append(buf, static_cast<size_t>(n));
        }
        return false;
    }

    static std::string answer(int status, const std::string& reason, const std::string& body,
                              const std::string& extra = {}) {
        // Each line in extra must bring its own line end, because the next one written closes the
        // headers.
        return "HTTP/1.1 " + std::to_string(status) + " " + reason +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra +
               "\r\n" + body;
    }

    void serve(int fd) {
        std::string head, body;
        if (readRequest(fd, head, body)) {
            ++requests_;
            // From "GET /big HTTP/1.1" this leaves "/big HTTP/1.1", and the next line cuts it to
            // "/big".
            std::string path = head.substr(head.find(' ') + 1);
            path = path.substr(0, path.find(' '));
            std::string out;
            if (path == "/hello")
                out = answer(200, "OK", "hello world");
            else if (path == "/big")
                out = answer(200, "OK", std::string(100000, 'b'));
            else if (path == "/redirect")
                out = answer(302, "Found", "", "Location: /hello\r\n");
            else if (path == "/echo") {
                std::string type;
                size_t ct = head.find("Content-Type: ");
                // With the header at 50 and its line end at 74, the value is 74 - 50 - 14 = 10
                // characters. If it is the last header, find returns npos and substr stops at the
                // end of head.
                if (ct != std::string::npos) type = head.substr(ct + 14, head.find("\r\n", ct) - ct - 14);
                out = answer(200, "OK", type + "|" + body);
            } else if (path == "/slow") {
                // After the stop, out is still empty, so the connection closes without a byte
                // sent.
                while (!stop_)
                    ::poll(nullptr, 0, 20);
            } else
                out = answer(404, "Not Found", "not here");
            for (size_t sent = 0; sent < out.size();) {
                // send may take part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
                // client into an error instead of a signal that would end the test process.
                ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the others, so it must be atomic.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

} // namespace qv::rt::testing
