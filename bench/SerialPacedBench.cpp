// Paced sending (F5 with the progress window) of about 3000 bytes into a
// pseudo-terminal that a child process empties, driven the way the window
// drives it: a Qt::PreciseTimer of 1 ms in a Qt event loop, one
// SendJob::KuldesLepes per tick. The ideal is one byte per tick plus one
// tick without a byte per line: 1000 x bytes / (bytes + lines) a second.
//
// For comparison, two more rows per run: the same timer doing nothing for
// as many ticks (what the timer alone reaches), and the window's way
// (PacedSlots: a late timeout also takes the 1 ms slots it missed, at most
// 10), beside the plain one step per timeout.

#include "bench/PtyDrain.h"
#include "bench/SerialProgram.h"
#include "core/platform/Dialogs.h"
#include "core/serial/PacedSlots.h"
#include "core/serial/TRS232.h"
#include "core/serial/TransferJobs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::size_t wanted = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 3000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    std::size_t bytes = 0;
    const std::vector<std::string> lines = vordex::bench::serialProgram(wanted, bytes);
    const double ideal = 1000.0 * static_cast<double>(bytes) / static_cast<double>(bytes + lines.size());
    std::printf("program: %zu lines, %zu bytes; ideal %.1f bytes/s\n", lines.size(), bytes, ideal);
    std::printf("%-10s %8s %8s %10s %14s %12s %10s\n", "way", "ticks", "steps", "seconds", "ms per tick", "bytes/s",
                "of ideal");
    enum class Way { OneStepPerTick, TimerAlone, CatchUp };
    const std::pair<Way, const char*> ways[] = {
        {Way::OneStepPerTick, "per tick"}, {Way::TimerAlone, "timer"}, {Way::CatchUp, "slots"}};
    for (int run = 0; run < runs; ++run) {
        for (const auto& [way, name] : ways) {
            vordex::bench::PtyDrain drain;
            vordex::ScriptedDialogs dialogs;
            vordex::TRS232 port(dialogs);
            port.PortNev = drain.device();
            port.PortInit = "9600,n,8,1";
            port.PufferMeret = vordex::kPortQueueSize;
            port.Megnyit();
            port.Beallit();
            port.Lassu();
            if (!port.PortNyitva || !port.Rendben) {
                std::fprintf(stderr, "the pty did not open\n");
                return 1;
            }
            port.HibaJelzes = false;
            vordex::SendJob job(port, lines);
            const long slotCount = static_cast<long>(bytes + lines.size() + 1);
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setInterval(1);
            long ticks = 0;
            long steps = 0;
            QElapsedTimer clock;
            auto step = [&] {
                ++steps;
                if (job.KuldesLepes() == vordex::TransferOutcome::Status::Running)
                    return true;
                timer.stop();
                QCoreApplication::quit();
                return false;
            };
            std::optional<vordex::PacedSlots> pacing;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                ++ticks;
                if (way == Way::TimerAlone) {
                    if (ticks == slotCount) {
                        timer.stop();
                        QCoreApplication::quit();
                    }
                } else if (way == Way::OneStepPerTick) {
                    step();
                } else {
                    for (long due = pacing->stepsDue(vordex::PacedSlots::Clock::now()); due > 0 && step(); --due) {
                    }
                }
            });
            clock.start();
            pacing.emplace(vordex::PacedSlots::Clock::now());
            timer.start();
            QCoreApplication::exec();
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            port.Lezar();
            if (way == Way::TimerAlone) {
                std::printf("%-10s %8ld %8s %10.3f %14.3f %12s %10s\n", name, ticks, "", seconds,
                            1000.0 * seconds / static_cast<double>(ticks), "", "");
                continue;
            }
            const std::uint64_t arrived = drain.waitFor(bytes);
            if (job.outcome().status != vordex::TransferOutcome::Status::Finished || arrived != bytes) {
                std::fprintf(stderr, "send incomplete: %llu arrived of %zu\n",
                             static_cast<unsigned long long>(arrived), bytes);
                return 1;
            }
            const double rate = static_cast<double>(bytes) / seconds;
            std::printf("%-10s %8ld %8ld %10.3f %14.3f %12.1f %9.1f%%\n", name, ticks, steps, seconds,
                        1000.0 * seconds / static_cast<double>(ticks), rate, 100.0 * rate / ideal);
        }
    }
    return 0;
}
