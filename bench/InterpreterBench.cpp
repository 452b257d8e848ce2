// The NC interpreter over the editor benchmark's program (3,400,000 lines,
// about 100 MB, unless the first argument says otherwise), against the floor
// the editor benchmark uses, measured in the same run on the same file:
//   python3 -c "open(F,'rb').read().decode('cp1250').splitlines()"
// The sink counts what it is told and keeps nothing, so the figure is the
// interpreter's own: lexing, the modal state, arcs, checks and messages.
// It also counts the allocations of one run (operator new).

#include "bench/BestTime.h"
#include "bench/NcProgramGenerator.h"
#include "core/ncprogram/Interpreter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <string>

using vordex::bench::bestSeconds;
using namespace vordex::nc;

// Every allocation of the program is counted, to show that the lines are
// read without any.
static std::atomic<unsigned long long> allocations{0};

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct CountingSink : MotionSink {
    std::uint64_t moves = 0, messages = 0;
    double check = 0;  // a sum over the moves, so nothing is optimised away
    void move(const Move& m) override
    {
        ++moves;
        check += m.to.x;
    }
    void message(const NcMessage&) override { ++messages; }
};

double pythonFloor(const std::string& file)
{
    const std::string command = "python3 -c \"import sys,time\nt=time.perf_counter()\n"
                                "open(sys.argv[1],'rb').read().decode('cp1250').splitlines()\n"
                                "print(time.perf_counter()-t)\" " +
                                file;
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        FILE* p = popen(command.c_str(), "r");
        if (!p)
            return 0;
        double s = 0;
        if (std::fscanf(p, "%lf", &s) == 1 && s < best)
            best = s;
        pclose(p);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 3400000;
    const std::string text = vordex::bench::generateNcProgram(lines);
    const double mb = static_cast<double>(text.size()) / 1e6;
    std::printf("program: %zu lines, %.1f MB\n", lines, mb);
    const std::string file = (std::filesystem::temp_directory_path() / "vordex_interpreter_bench.nc").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    const double floor = pythonFloor(file);
    std::filesystem::remove(file);

    InterpretResult result;
    CountingSink sink;
    const double seconds = bestSeconds(5, [&] {
        sink = CountingSink{};
        result = interpret(text, {}, sink);
    });
    const unsigned long long before = allocations.load();
    {
        CountingSink once;
        (void)interpret(text, {}, once);
    }
    const unsigned long long during = allocations.load() - before;
    std::printf("python floor           %7.3f s\n", floor);
    std::printf("interpretation         %7.3f s  (%.2fx the floor, %.0f MB/s)\n", seconds, seconds / floor,
                mb / seconds);
    std::printf("told: %llu moves, %llu messages (%llu not drawn, %llu checks, %llu errors) of %llu blocks\n",
                static_cast<unsigned long long>(sink.moves), static_cast<unsigned long long>(sink.messages),
                static_cast<unsigned long long>(result.notDrawn), static_cast<unsigned long long>(result.checks),
                static_cast<unsigned long long>(result.errors), static_cast<unsigned long long>(result.blocks));
    std::printf("allocations during one interpretation: %llu\n", during);
    return sink.check == 12345.678 ? 1 : 0;
}
