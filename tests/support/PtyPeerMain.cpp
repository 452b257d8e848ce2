// vordex_pty_peer: plays the machine at the far end of a serial line. It
// opens a pseudo-terminal, prints the device path of its slave side as the
// first line on standard output, and then sends and receives on the master
// side as its options say. The options are described in PtyPeer.h.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr unsigned char kXon = 17;
constexpr unsigned char kXoff = 19;
// What an echoing peer holds before it stops reading.
constexpr size_t kEchoRoom = 4096;

// The -1 defaults switch a count off, because the number of received bytes never equals -1. With a
// negative expect, the peer runs until its time-out or a hang-up.
struct Options {
    std::string sendFile;
    long sendDelay = 0;
    long byteGap = 0;
    long expect = -1;
    long xoffAfter = -1;
    bool xoffWhenSent = false;
    long hold = 0;
    long hangupAfter = -1;
    bool echo = false;
    std::string receivedFile;
    std::string heldFile;
    long timeout = 10000;
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "vordex_pty_peer: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

// Arguments are taken in pairs of key and value. The program name plus whole pairs makes argc odd,
// so a lone last word, which the loop skips, is caught by the return at the end.
bool parseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        char* end = nullptr;
        const long number = std::strtol(value, &end, 10);
        // The whole value must be a number: "12x" leaves end at the x, and an empty value leaves
        // end at its start.
        const bool isNumber = end != value && *end == '\0';
        // The file options are matched before the number check, since their values are paths. An
        // unknown key fails in either case.
        if (key == "--send-file") o.sendFile = value;
        else if (key == "--received-file") o.receivedFile = value;
        else if (key == "--held-file") o.heldFile = value;
        else if (!isNumber) return false;
        else if (key == "--send-delay") o.sendDelay = number;
        else if (key == "--byte-gap") o.byteGap = number;
        else if (key == "--expect") o.expect = number;
        else if (key == "--xoff-after") o.xoffAfter = number;
        else if (key == "--xoff-when-sent") o.xoffWhenSent = number != 0;
        else if (key == "--hold") o.hold = number;
        else if (key == "--hangup-after") o.hangupAfter = number;
        else if (key == "--echo") o.echo = number != 0;
        else if (key == "--timeout") o.timeout = number;
        else return false;
    }
    return argc % 2 == 1;
}

// Returns only when every byte is out. The master is non-blocking, so a full line shows as EAGAIN
// and is waited for in steps of 10 ms. It carries the XON and XOFF bytes, which must not get lost;
// the ordinary data goes through sendSome(), which never waits.
void writeAll(int fd, const unsigned char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 10);
            continue;
        }
        if (n < 0) fail("write");
        data += n;
        size -= static_cast<size_t>(n);
    }
}

class Peer {
public:
    explicit Peer(const Options& o) : o_(o)
    {
        // Without a file, toSend_ starts empty and sendDone() is true at once, so "sent" is not
        // printed unless an echo later fills the queue.
        if (!o.sendFile.empty()) {
            std::ifstream in(o.sendFile, std::ios::binary);
            toSend_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }

    // One thread does everything in turns: check the end, release the line, write once, then wait
    // in poll and read once. Writing at most once a turn keeps a long send from shutting out the
    // receiving.
    int run()
    {
        openMaster();
        const Clock::time_point start = Clock::now();
        const Clock::time_point deadline = start + milliseconds(o_.timeout);
        nextSend_ = start + milliseconds(o_.sendDelay);
        int exitCode = 0;
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (now >= deadline) {
                // With --expect 10 and 7 bytes received the result is 3. Without --expect the
                // time-out is an ordinary end and gives 0.
                exitCode = o_.expect >= 0 && received_.size() < static_cast<size_t>(o_.expect) ? 3 : 0;
                break;
            }
            // An echo is never done: the far end stops reading it when it closes.
            if (hungUp_ || ((sendDone() || o_.echo) && o_.expect >= 0 && received_.size() >= static_cast<size_t>(o_.expect)))
                break;
            // The hold covers what the other side may send. The peer's own sending goes on during
            // it.
            if (holding_ && now >= holdUntil_) {
                holding_ = false;
                writeAll(master_, &kXon, 1);
            }
            if (!sendDone() && now >= nextSend_)
                sendSome();
            // An echoing machine with a small buffer reads no more while
            // it cannot get rid of what it has to echo.
            const bool full = o_.echo && toSend_.size() - sent_ > kEchoRoom;
            // With 6000 bytes queued and 1000 sent, 5000 are waiting, more than kEchoRoom, so no
            // input is asked for. The poll then serves as a pause until the next write is due.
            pollfd p{master_, static_cast<short>(full ? 0 : POLLIN), 0};
            ::poll(&p, 1, pollWait(now, deadline));
            if (p.revents & POLLIN)
                receive();
        }
        finish();
        return exitCode;
    }

private:
    void openMaster()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of this
        // process.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            fail("posix_openpt");
        termios t{};
        if (::tcgetattr(master_, &t) != 0) fail("tcgetattr");
        ::cfmakeraw(&t);
        // Raw mode lets bytes such as 17, 19 and line ends pass unchanged, and stops the terminal
        // from echoing what the peer sends. It is set before the name is printed, so the other
        // side cannot open the device ahead of it.
        if (::tcsetattr(master_, TCSANOW, &t) != 0) fail("tcsetattr");
        const char* name = ::ptsname(master_);
        if (!name) fail("ptsname");
        // Holding the slave open keeps the master from reporting a hang-up
        // before the program under test has opened its side.
        slave_ = ::open(name, O_RDWR | O_NOCTTY);
        if (slave_ < 0) fail("open slave");
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        std::printf("%s\n", name);
        // Standard output is fully buffered when it goes to a pipe, so without the flush a reader
        // would wait for the name in vain.
        std::fflush(stdout);
    }

    // An echo appends to toSend_, so this can turn false again after it was true.
    bool sendDone() const { return sent_ >= toSend_.size(); }

    // Makes a single write and moves sent_ on by what the line took. On EAGAIN nothing moves, and
    // a later turn of run() tries the same bytes again.
    void sendSome()
    {
        const auto* data = reinterpret_cast<const unsigned char*>(toSend_.data()) + sent_;
        const size_t want = o_.byteGap > 0 ? 1 : toSend_.size() - sent_;
        const ssize_t n = ::write(master_, data, want);
        if (n < 0 && errno != EAGAIN) fail("write");
        if (n > 0) sent_ += static_cast<size_t>(n);
        // The gap counts from this write and not from the planned time, so a late byte does not
        // make the next ones follow faster.
        if (o_.byteGap > 0) nextSend_ = Clock::now() + milliseconds(o_.byteGap);
        // An echoing peer comes here each time its queue runs empty, not just once.
        if (sendDone()) {
            std::printf("sent\n");
            std::fflush(stdout);
            if (o_.xoffWhenSent)
                holdLine();
        }
    }

    // XOFF now, XON after --hold. Bytes already on their way do not count
    // as received while held.
    void holdLine(long alsoInFlight = 0)
    {
        // These bytes have been written by the other side but not read here. They are counted
        // before XOFF goes out, because later arrivals could be a reaction to it. If the ioctl
        // fails, the count stays 0.
        int waiting = 0;
        ::ioctl(master_, FIONREAD, &waiting);
        // If a read brings 10 bytes and --xoff-after is 4, 6 are left in the buffer. With 20 more
        // waiting in the terminal, inFlight_ is 26, and 30 arrivals during the hold count as 4.
        inFlight_ = alsoInFlight + waiting;
        writeAll(master_, &kXoff, 1);
        holding_ = true;
        holdUntil_ = Clock::now() + milliseconds(o_.hold);
    }

    // Gives the time to the nearest event: the deadline, the end of the hold or the next write.
    int pollWait(Clock::time_point now, Clock::time_point deadline) const
    {
        Clock::time_point until = deadline;
        if (holding_ && holdUntil_ < until) until = holdUntil_;
        if (!sendDone()) {
            // A full line waits for room only briefly; a paced one until its next byte.
            const Clock::time_point next = nextSend_ > now ? nextSend_ : now + milliseconds(1);
            if (next < until) until = next;
        }
        const auto ms = std::chrono::duration_cast<milliseconds>(until - now).count();
        // The cast cuts off fractions, so 0.6 ms would become 0 and the loop would spin. Adding 1
        // makes poll wake just after the event instead of just before it.
        return ms < 0 ? 0 : static_cast<int>(ms) + 1;
    }

    void receive()
    {
        unsigned char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        // An end of file or any error but EAGAIN counts as a hang-up, which ends run() without a
        // failure code of its own.
        if (n <= 0) {
            if (n < 0 && errno == EAGAIN) return;
            hungUp_ = true;
            return;
        }
        if (o_.echo)
            toSend_.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
        // A read can bring up to 4096 bytes, so they are counted one at a time to make XOFF and
        // the hang-up fall on the exact byte.
        for (ssize_t i = 0; i < n; ++i) {
            received_.push_back(static_cast<char>(buffer[i]));
            if (holding_) ++arrivedWhileHolding_;
            const long count = static_cast<long>(received_.size());
            if (count == o_.xoffAfter)
                holdLine(static_cast<long>(n - i - 1));
            if (count == o_.hangupAfter) {
                ::close(master_);
                ::close(slave_);
                // The rest of the buffer is left out of received_. The -1 keeps finish() from
                // closing the descriptors a second time.
                master_ = slave_ = -1;
                hungUp_ = true;
                return;
            }
        }
    }

    // The files are written only here, so they can be read once the process has ended.
    void finish()
    {
        if (!o_.receivedFile.empty()) {
            std::ofstream out(o_.receivedFile, std::ios::binary);
            out << received_;
        }
        if (!o_.heldFile.empty()) {
            // The peer may end before all the bytes in flight were read: with 26 in flight and 20
            // arrived the result is 0, not -6.
            const long held = arrivedWhileHolding_ > inFlight_ ? arrivedWhileHolding_ - inFlight_ : 0;
            std::ofstream out(o_.heldFile);
            out << held << "\n";
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }

    // A reference, so the options must outlive the peer, as they do in main().
    const Options& o_;
    std::string toSend_;
    size_t sent_ = 0;
    std::string received_;
    int master_ = -1;
    int slave_ = -1;
    bool hungUp_ = false;
    bool holding_ = false;
    Clock::time_point holdUntil_;
    Clock::time_point nextSend_;
    long arrivedWhileHolding_ = 0;
    long inFlight_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: vordex_pty_peer [--send-file F] [--send-delay MS] [--byte-gap MS] "
                             "[--expect N] [--xoff-after N | --xoff-when-sent 1, --hold MS] [--hangup-after N] [--echo 1] "
                             "[--received-file F] [--held-file F] [--timeout MS]\n");
        // The same code as fail() gives, which keeps usage and system errors apart from the 3 of
        // an unmet --expect.
        return 2;
    }
    return Peer(options).run();
}
