/*
 * Runs a TLS server as a child process for as long as the object lives. The constructor writes the
 * served file, waits for openssl to make a key and a self-signed certificate, picks a port, starts
 * the server and tries to connect until it answers. If a step fails, ready() stays false, and
 * callers must check it before using url(). The destructor ends the child but leaves the files for
 * the caller to remove.
 */
#pragma once
// A local HTTPS server for tests: openssl's test server on 127.0.0.1 serving the files of a folder,
// with a certificate made for this run. Tests skip when openssl cannot start it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace qv::rt {

// HTTPS against openssl's test server with a certificate made for this run.
class LocalHttpsServer {
  public:
    // dir must end in a slash, since file names are appended directly. It should be absolute too,
    // because the child changes into it before opening the key and certificate paths.
    explicit LocalHttpsServer(const std::string& dir) : dir_(dir) {
        cert_ = dir + "cert.pem";
        std::string key = dir + "key.pem";
        std::ofstream(dir + "hello.txt") << "secure hello";
        // The alternative name carries the IP address that url() uses, so the host check can
        // match. -nodes leaves the key unencrypted, so the server asks for no passphrase.
        if (run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-keyout", key, "-out", cert_, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1"}) != 0)
            return;
        port_ = freePort();
        pid_ = spawn({"openssl", "s_server", "-quiet", "-WWW", "-accept",
                      "127.0.0.1:" + std::to_string(port_), "-cert", cert_, "-key", key});
        // Ready once it accepts a connection.
        for (int i = 0; i < 250 && pid_ > 0; ++i) {
            // Up to 250 tries with 20 ms pauses give the server about five seconds.
            if (connects()) {
                ready_ = true;
                break;
            }
            ::poll(nullptr, 0, 20);
        }
    }
    ~LocalHttpsServer() {
        // A pid of -1 must never reach kill, where it would mean every process that may be
        // signalled. waitpid then collects the child so that no zombie stays behind.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    const std::string& cert() const { return cert_; }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    pid_t spawn(const std::vector<std::string>& args) {
        // argv needs writable pointers, and they point into this copy, so it must live until the
        // spawn call returns.
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        // With -WWW the server looks up files relative to its working directory.
        posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        return rc == 0 ? pid : -1;
    }
    // Blocks until the program ends. A failed start or death by signal gives -1, so 0 means a
    // normal, successful exit.
    int run(const std::vector<std::string>& args) {
        pid_t pid = spawn(args);
        if (pid <= 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Binds to port 0 to learn a free number, then closes the socket so that openssl can bind that
    // port itself.
    static int freePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }
    // Makes a bare TCP connection with no TLS handshake, which is enough to show that the server
    // is listening.
    bool connects() const {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    std::string dir_, cert_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

} // namespace qv::rt
