// Continuous sending (F5 without the progress window, and vordex-cli send)
// of a 1 MB program through the port object into a pseudo-terminal that a
// child process empties: bytes per second, and the CPU time the sending
// process spends per byte (user + system, the backend's reader thread
// included). A pty takes bytes as fast as they come, so the CPU per byte is
// the sender's own cost; at 115200 baud (11,520 bytes a second at 10 bits a
// byte) the share of one core it needs is that cost times 11,520.

#include "bench/PosixTools.h"
#include "bench/PtyDrain.h"
#include "bench/SerialProgram.h"
#include "core/platform/Dialogs.h"
#include "core/serial/TRS232.h"
#include "core/serial/TransferJobs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

class NoWindow : public vordex::TransferProgress {
public:
    void count(std::uint64_t) override {}
    bool keepGoing() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    const std::size_t wanted = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    std::size_t bytes = 0;
    const std::vector<std::string> lines = vordex::bench::serialProgram(wanted, bytes);
    std::printf("program: %zu lines, %zu bytes\n", lines.size(), bytes);
    std::printf("%-12s %12s %10s %14s %20s\n", "flow", "bytes/s", "cpu s", "cpu us/byte", "core share at 115200");
    for (const char* init : {"9600,n,8,1", "9600,n,8,1,x"}) {
        for (int run = 0; run < runs; ++run) {
            vordex::bench::PtyDrain drain;
            vordex::ScriptedDialogs dialogs;
            vordex::TRS232 port(dialogs);
            port.PortNev = drain.device();
            port.PortInit = init;
            port.PufferMeret = vordex::kPortQueueSize;
            port.Megnyit();
            port.Beallit();
            port.Lassu();
            if (!port.PortNyitva || !port.Rendben) {
                std::fprintf(stderr, "the pty did not open: %s\n",
                             dialogs.shown.empty() ? "" : dialogs.shown.back().text.c_str());
                return 1;
            }
            port.HibaJelzes = false;
            vordex::SendJob job(port, lines);
            NoWindow window;
            const double cpu0 = vordex::bench::cpuSeconds();
            const auto t0 = std::chrono::steady_clock::now();
            const vordex::TransferOutcome outcome = job.FolyamatosKuldes(window);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = vordex::bench::cpuSeconds() - cpu0;
            port.Lezar();
            const std::uint64_t arrived = drain.waitFor(bytes);
            if (outcome.status != vordex::TransferOutcome::Status::Finished || outcome.bytes != bytes
                || arrived != bytes) {
                std::fprintf(stderr, "send incomplete: %llu sent, %llu arrived of %zu\n",
                             static_cast<unsigned long long>(outcome.bytes),
                             static_cast<unsigned long long>(arrived), bytes);
                return 1;
            }
            const double perByte = cpu / static_cast<double>(bytes);
            std::printf("%-12s %12.0f %10.3f %14.3f %19.2f%%\n", init, static_cast<double>(bytes) / seconds, cpu,
                        perByte * 1e6, perByte * 11520 * 100);
        }
    }
    return 0;
}
