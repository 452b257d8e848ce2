// dnc: the DNC server, every machine of DNC.ini served at once, each on a
// thread of its own, until SIGTERM or SIGINT; SIGHUP reads the
// configuration again and restarts the machines whose setup changed.

#include "cli/Commands.h"
#include "cli/ServerLock.h"

#include "core/dnc/DncConfig.h"
#include "core/dnc/DncJournal.h"
#include "core/dnc/DncStation.h"
#include "core/platform/FileIo.h"
#include "core/serial/DeviceControl.h"
#include "core/serial/PortMap.h"
#include "core/serial/RS232Ini.h"
#include "core/serial/TransferJobs.h"

#include <atomic>
#include <cstdlib>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vordex::cli {
namespace {

using namespace std::chrono_literals;

// Set by the signal handlers, polled by the loop in dnc(), which does the actual work outside the
// handler.
std::atomic<bool> stopSignal{false};
std::atomic<bool> reloadSignal{false};
// A handler may interrupt a thread at any point, so an atomic that needs a lock could deadlock
// there; such a platform fails to build.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onStopSignal(int) { stopSignal = true; }
extern "C" void onReloadSignal(int) { reloadSignal = true; }

// The server's lines on the standard error, whole, from any thread.
class Console {
public:
    void line(const std::string& text)
    {
        std::lock_guard lock(mutex_);
        std::cerr << "vordex-cli dnc: " << text << '\n' << std::flush;
    }

private:
    std::mutex mutex_;
};

struct StationSetup {
    DncMachine machine;
    StationPort port;
    std::string signature;  // all of the setup: a change restarts the machine
};

// Errors and stations can come together: a machine with a faulty setup leaves an error here and
// the others are still served.
struct ServerSetup {
    std::vector<StationSetup> stations;
    std::vector<std::string> errors;
};

// Joins the port map, the line settings and the machine list into one station per usable machine.
// An unreadable Vordex.ini gives no stations at all, just the error.
ServerSetup loadSetup(const std::filesystem::path& dir)
{
    ServerSetup setup;
    std::string reason;
    const std::filesystem::path vordexIni = dir / "Vordex.ini";
    const std::optional<PortMap> map = readPortMap(vordexIni, &reason);
    if (!map) {
        setup.errors.push_back("A(z) " + pathToUtf8(vordexIni) + " nem olvasható: " + reason);
        return setup;
    }
    const RS232Ini rs232(dir / "RS232.ini", false);
    DncConfig config = loadDncConfig(dir, rs232.names());
    setup.errors = std::move(config.errors);
    std::map<std::string, std::string> deviceUsers;
    for (DncMachine& machine : config.machines) {
        const PortValues values = rs232.load(machine.name);
        const std::optional<LineSettings> settings = parseDeviceControl(values.PortInit);
        if (!settings) {
            setup.errors.push_back(machine.name + ": az RS232.ini Init=" + values.PortInit
                                   + " beállítása hibás, a gép nem indul el");
            continue;
        }
        StationSetup station;
        station.port.device = map->deviceOf(values.PortNev);
        station.port.settings = *settings;
        station.port.endCharacter = values.VegeKarakter;
        station.port.idle = receptionIdleTime(*settings, station.port.device, rs232.idleMs(machine.name));
        // Compared after the port map is applied, so two port names leading to one device count as
        // the same. emplace keeps the earlier entry: the first machine listed gets the device, and
        // the message names it.
        if (const auto [at, added] = deviceUsers.emplace(station.port.device, machine.name); !added) {
            setup.errors.push_back(machine.name + ": a(z) " + station.port.device + " portot már a(z) " + at->second
                                   + " gép használja, ez nem indul el");
            continue;
        }
        // A field added to the setup must be added here too, or a reload will not notice its
        // change. The line ends keep neighbouring values apart: 1 and 23 would otherwise look like
        // 12 and 3. It has to be built before the machine is moved away below.
        station.signature = machine.name + '\n' + station.port.device + '\n' + values.PortInit + '\n'
                            + std::to_string(values.VegeKarakter) + '\n'
                            + std::to_string(station.port.idle.count()) + '\n' + pathToUtf8(machine.receiveFolder)
                            + '\n' + pathToUtf8(machine.sendFolder) + '\n'
                            + (machine.framing ? std::string(1, *machine.framing) : std::string()) + '\n'
                            + machine.request.text() + '\n' + std::to_string(machine.requestDelay.count()) + '\n'
                            + std::to_string(static_cast<int>(machine.naming));
        station.machine = std::move(machine);
        setup.stations.push_back(std::move(station));
    }
    return setup;
}

// Owns the running machines. The map is touched only by the thread that calls apply and stopAll,
// so it has no lock; the journal and console are used through the stations' hooks and must outlive
// this object.
class Server {
public:
    Server(DncJournal& journal, Console& console) : journal_(journal), console_(console) {}
    ~Server() { stopAll(); }

    // Starts the machines of `setup`; those already running with the same
    // setup go on undisturbed, the others are stopped.
    void apply(const ServerSetup& setup)
    {
        for (const std::string& error : setup.errors)
            console_.line(error);
        std::map<std::string, const StationSetup*> wanted;
        for (const StationSetup& s : setup.stations)
            wanted[s.machine.name] = &s;
        // Everything that has to stop is stopped before anything starts, so a device passed from
        // one machine to another is free when it is opened. With A unchanged, B changed and C new,
        // A leaves the wanted list, B is stopped, then B and C start.
        for (auto it = running_.begin(); it != running_.end();) {
            const auto found = wanted.find(it->first);
            if (found != wanted.end() && found->second->signature == it->second->signature) {
                wanted.erase(found);
                ++it;
                continue;
            }
            stop(*it->second);
            it = running_.erase(it);
        }
        for (const auto& [name, s] : wanted)
            start(*s);
    }

    std::size_t size() const { return running_.size(); }

    // Stops every machine; false when one has not ended within `within`
    // (a network port still connecting, which takes up to 5 s): its
    // thread is then left to the end of the process.
    bool stopAll(std::chrono::milliseconds within = std::chrono::hours(1))
    {
        // All are asked first and awaited afterwards, so they wind down side by side and not one
        // after another.
        for (auto& [name, r] : running_)
            r->station->stop();
        const auto until = std::chrono::steady_clock::now() + within;
        bool all = false;
        // std::thread has no join with a time limit, so the finished flags are polled.
        while (!all && std::chrono::steady_clock::now() < until) {
            all = true;
            for (auto& [name, r] : running_)
                all = all && r->finished;
            if (!all)
                std::this_thread::sleep_for(10ms);
        }
        // The unfinished threads stay joinable in the map here. The destructor would wait for them
        // again, up to an hour, so a caller that cannot wait must leave without running it.
        if (!all)
            return false;
        for (auto& [name, r] : running_)
            r->thread.join();
        running_.clear();
        return true;
    }

private:
    // The station works on the backend by reference, so the backend is declared before it and
    // destroyed after it. Each object stays at one address on the heap, because its thread keeps a
    // plain pointer to it.
    struct Running {
        std::string signature;
        std::unique_ptr<SerialBackend> backend;
        std::unique_ptr<DncStation> station;
        std::atomic<bool> finished{false};
        std::thread thread;
    };

    void start(const StationSetup& s)
    {
        auto r = std::make_unique<Running>();
        r->signature = s.signature;
        r->backend = makeSystemSerialBackend();
        const std::string name = s.machine.name;
        StationHooks hooks;
        // An entry the journal could not take is still shown on the console, after the reason.
        hooks.journal = [this](const JournalEntry& entry) {
            std::string error;
            if (!journal_.append(entry, &error))
                console_.line(std::string(kJournalFileName) + ": " + error);
            console_.line(journalConsoleLine(entry));
        };
        // The name is captured by copy: the setup of a reload is gone soon after apply returns.
        hooks.status = [this, name](const std::string& status) { console_.line(name + ": " + status); };
        r->station = std::make_unique<DncStation>(s.machine, s.port, *r->backend, std::move(hooks));
        // The thread takes the raw pointer before r moves into the map, which leaves the object
        // itself in place. The flag is set last, so joining a finished machine hardly waits.
        r->thread = std::thread([r = r.get()] {
            r->station->run();
            r->finished = true;
        });
        running_[name] = std::move(r);
    }

    static void stop(Running& r)
    {
        r.station->stop();
        if (r.thread.joinable())
            r.thread.join();
    }

    DncJournal& journal_;
    Console& console_;
    std::map<std::string, std::unique_ptr<Running>> running_;
};

std::string machineList(const ServerSetup& setup)
{
    std::string names;
    for (const StationSetup& s : setup.stations)
        names += (names.empty() ? "" : ", ") + s.machine.name;
    return names;
}

} // namespace

int dnc(const ParsedOptions& options)
{
    Console console;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    const std::filesystem::path dir =
        options.has("--init-dir") ? pathFromUtf8(options.value("--init-dir")) : here;

    // Taken before anything is read or opened, so a server that does not get the lock ends without
    // touching the journal. Lock and journal lie in the current folder, even when --init-dir names
    // another for the settings.
    ServerLock lock;
    std::string error;
    if (!lock.take(here / kServerLockFile, &error)) {
        console.line(error);
        return 1;
    }
    const ServerSetup setup = loadSetup(dir);
    if (setup.stations.empty()) {
        // Printed here because apply, which otherwise reports these errors, is not reached.
        for (const std::string& e : setup.errors)
            console.line(e);
        console.line("nincs kiszolgálható gép (" + pathToUtf8(dir / "DNC.ini") + "), a kiszolgáló nem indul el");
        return 1;
    }
    DncJournal journal;
    if (!journal.open(here / kJournalFileName, &error)) {
        console.line(error);
        return 1;
    }

    // Cleared before the handlers are installed, so that a signal arriving from then on is not
    // lost.
    stopSignal = false;
    reloadSignal = false;
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
#ifdef SIGHUP
    std::signal(SIGHUP, onReloadSignal);
#endif
    {
        // The inner block ends the server, and with it the stations' threads, before the journal
        // is closed.
        Server server(journal, console);
        console.line("indul, " + std::to_string(setup.stations.size()) + " gép: " + machineList(setup));
        server.apply(setup);
        while (!stopSignal) {
            std::this_thread::sleep_for(20ms);
            // The flag is cleared before the files are read, so a SIGHUP during the reading brings
            // another round; several in that time count as one.
            if (reloadSignal.exchange(false)) {
                const ServerSetup again = loadSetup(dir);
                server.apply(again);
                console.line("a beállítások újraolvasva, " + std::to_string(server.size()) + " gép: "
                             + machineList(again));
            }
        }
        console.line("leáll");
        // SIGTERM ends the process within 2 s, whatever a port is doing.
        if (!server.stopAll(1500ms)) {
            console.line("egy port megnyitása még tart, a kiszolgáló nem várja meg");
            // _Exit runs no destructors, so the journal is closed by hand and the server's long
            // wait is skipped. The exit code is still 0, as for any requested stop.
            journal.close();
            std::_Exit(0);
        }
    }
    journal.close();
    return 0;
}

} // namespace vordex::cli
