// A stand-in Wi-Fi module for the discovery tests, run inside a network namespace the test
// creates. It answers the first-generation probe "HLK" with a datagram containing "HLK-RM04"
// and the second-generation station request with a "$PQMR,RES,NINA-ST," answer sent to the
// tool's listener port. Answers leave from the module's own address (--as), so several modules
// can share one namespace. Each probe received is reported on stdout ("hlk <from>",
// "nina <from>"); "ready <hlk port> <nina port>" tells that the sockets are bound (a port given
// as 0 is picked by the system). Ends when stdin closes, on SIGTERM, or after --lifetime
// seconds.
//
// fake_module --as ADDR [--hlk PORT] [--nina PORT --reply-port PORT [--station IP]]
//             [--lifetime S]
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int boundSocket(const char* address, int port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int localPort(int fd) {
    if (fd < 0) return 0;
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

std::string framed(const std::string& body) {
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return "$" + body + tail;
}

void sendTo(int fd, const std::string& text, in_addr to, int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr = to;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
}

} // namespace

int main(int argc, char** argv) {
    const char* as = nullptr;
    int hlkPort = -1, ninaPort = -1, replyPort = 0, lifetime = 60;
    std::string station = "0.0.0.0";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--as")
            as = argv[i + 1];
        else if (opt == "--hlk")
            hlkPort = std::atoi(argv[i + 1]);
        else if (opt == "--nina")
            ninaPort = std::atoi(argv[i + 1]);
        else if (opt == "--reply-port")
            replyPort = std::atoi(argv[i + 1]);
        else if (opt == "--station")
            station = argv[i + 1];
        else if (opt == "--lifetime")
            lifetime = std::atoi(argv[i + 1]);
    }
    if (!as || (hlkPort < 0 && ninaPort < 0) || (ninaPort >= 0 && replyPort == 0)) {
        std::fprintf(stderr, "usage: fake_module --as ADDR [--hlk PORT] [--nina PORT "
                             "--reply-port PORT [--station IP]] [--lifetime S]\n");
        return 2;
    }
    const int answerFd = boundSocket(as, 0);
    const bool hlk = hlkPort >= 0, nina = ninaPort >= 0;
    const int hlkFd = hlk ? boundSocket("0.0.0.0", hlkPort) : -1;
    const int ninaFd = nina ? boundSocket("0.0.0.0", ninaPort) : -1;
    if (answerFd < 0 || (hlk && hlkFd < 0) || (nina && ninaFd < 0)) {
        std::perror("fake_module: bind");
        return 1;
    }
    std::printf("ready %d %d\n", localPort(hlkFd), localPort(ninaFd));
    std::fflush(stdout);

    const std::string hlkAnswer = std::string("HLK-RM04 ") + as;
    const std::string ninaAnswer =
        framed("PQMR,RES,NINA-ST," + station + ",\"Harbour\",\"secret\",MQTT");
    const std::time_t end = std::time(nullptr) + lifetime;
    pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {hlkFd, POLLIN, 0}, {ninaFd, POLLIN, 0}};
    while (std::time(nullptr) < end) {
        if (::poll(fds, 3, 1000) <= 0) continue;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char c;
            if (::read(STDIN_FILENO, &c, 1) <= 0) break; // the test is gone
        }
        for (int k = 1; k <= 2; ++k) {
            if (!(fds[k].revents & POLLIN)) continue;
            char buf[2048];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(fds[k].fd, buf, sizeof buf - 1, 0,
                                         reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) continue;
            const std::string text(buf, static_cast<size_t>(n));
            char sender[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender);
            if (k == 1 && text.find("HLK") != std::string::npos) {
                std::printf("hlk %s\n", sender);
                sendTo(answerFd, hlkAnswer, from.sin_addr, ntohs(from.sin_port));
            } else if (k == 2 && text == "$PQMR,GET,NINA-ST*6A\r\n") {
                std::printf("nina %s\n", sender);
                sendTo(answerFd, ninaAnswer, from.sin_addr, replyPort);
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
