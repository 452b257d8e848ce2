#include "core/serial/TransferJobs.h"

#include "core/platform/Dialogs.h"
#include "core/serial/DeviceControl.h"
#include "core/textio/DocumentCodec.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedLine.h"

#include <algorithm>
#include <functional>

namespace vordex {
namespace {

using std::chrono::milliseconds;
using Status = TransferOutcome::Status;

// The port object open on a scripted line. The line's waits move the clock
// the jobs read, as a real port's waits move the real one.
struct Port {
    Port()
    {
        line->clock = &clock;
        port = std::make_unique<TRS232>(dialogs, test::scriptedBackend(line));
        port->HibaJelzes = false;
        port->PortNev = "COM1";
        port->PortInit = "9600,e,7,2";
        port->Megnyit();
        port->Beallit();
    }
    test::FakeClock clock;
    ScriptedDialogs dialogs;
    std::shared_ptr<test::ScriptedLine> line = std::make_shared<test::ScriptedLine>();
    std::unique_ptr<TRS232> port;
};

// The window of a continuous transfer: records counts, and how long the job
// let the port wait between two turns of the window.
class RecordingProgress : public TransferProgress {
public:
    explicit RecordingProgress(const test::ScriptedLine& line, int stopAtTurn = -1)
        : line_(line), stopAtTurn_(stopAtTurn)
    {
    }

    void count(std::uint64_t bytes) override { counts.push_back(bytes); }
    bool keepGoing() override
    {
        longestWaitBetweenTurns = std::max(longestWaitBetweenTurns, line_.waited - waitedAtLastTurn_);
        waitedAtLastTurn_ = line_.waited;
        return ++turns != stopAtTurn_;
    }

    std::vector<std::uint64_t> counts;
    int turns = 0;
    milliseconds longestWaitBetweenTurns{0};

private:
    const test::ScriptedLine& line_;
    int stopAtTurn_;
    milliseconds waitedAtLastTurn_{0};
};

// Runs a paced send to its end; the number of ticks on which nothing was
// offered to the line.
int runPaced(SendJob& job, const test::ScriptedLine& line)
{
    int idleTicks = 0;
    for (int tick = 0; tick < 100000; ++tick) {
        const std::size_t before = line.attempts.size();
        if (job.KuldesLepes() != Status::Running)
            return idleTicks + 1;  // the tick that finds the program finished
        if (line.attempts.size() == before)
            ++idleTicks;
    }
    ADD_FAILURE() << "the paced send does not end";
    return idleTicks;
}

TEST(SendJob, ByteStreamIsTheLinesEachEndedByLfInBothWays)
{
    struct Case {
        std::vector<std::string> lines;
        std::string bytes;
    };
    const Case cases[] = {
        {{"G1", ""}, "G1\n\n"},
        {{}, ""},
        {{""}, "\n"},
        {{"%", "N10 G0 X1", "M30"}, "%\nN10 G0 X1\nM30\n"},
    };
    for (const Case& c : cases) {
        Port paced;
        SendJob pacedJob(*paced.port, c.lines, paced.clock.reader());
        const int idleTicks = runPaced(pacedJob, *paced.line);
        EXPECT_EQ(pacedJob.outcome().status, Status::Finished);
        EXPECT_EQ(paced.line->written, c.bytes);
        EXPECT_EQ(pacedJob.Szamlalo(), c.bytes.size());
        // One tick takes up each line and one finds the end, without a byte.
        EXPECT_EQ(idleTicks, static_cast<int>(c.lines.size()) + 1);

        Port continuous;
        SendJob continuousJob(*continuous.port, c.lines, continuous.clock.reader());
        RecordingProgress progress(*continuous.line);
        const TransferOutcome outcome = continuousJob.FolyamatosKuldes(progress);
        EXPECT_EQ(outcome.status, Status::Finished);
        EXPECT_EQ(outcome.bytes, c.bytes.size());
        EXPECT_EQ(continuous.line->written, c.bytes);
        // Counts rise with every write and end on the total.
        EXPECT_EQ(std::adjacent_find(progress.counts.begin(), progress.counts.end(), std::greater_equal<>()),
                  progress.counts.end());
        if (!c.bytes.empty()) {
            ASSERT_FALSE(progress.counts.empty());
            EXPECT_EQ(progress.counts.back(), c.bytes.size());
        }
    }
}

TEST(SendJob, PacedByteHeldByTheLineIsTriedAgainNeverSkippedOrDoubled)
{
    Port p;
    p.line->holdAfter = 2;  // the line end of "G1"
    p.line->holdAttempts = 5;
    SendJob job(*p.port, {"G1", "X2"}, p.clock.reader());
    while (job.KuldesLepes() == Status::Running) {
    }
    EXPECT_EQ(job.outcome().status, Status::Finished);
    EXPECT_EQ(p.line->written, "G1\nX2\n");
    EXPECT_EQ(job.Szamlalo(), 6u);
    // Five refused attempts and the one that went through, all of the LF.
    EXPECT_EQ(std::string(p.line->attempts.begin(), p.line->attempts.end()), "G1\n\n\n\n\n\nX2\n");
}

TEST(SendJob, ContinuousSendWaitsThroughAHeldLineAndKeepsTheWindowAlive)
{
    Port p;
    p.line->holdAfter = 3;
    p.line->holdAttempts = 12;  // a dozen attempts, a few hundred milliseconds
    SendJob job(*p.port, {"G1", "X2"}, p.clock.reader());
    RecordingProgress progress(*p.line);
    const TransferOutcome outcome = job.FolyamatosKuldes(progress);
    EXPECT_EQ(outcome.status, Status::Finished);
    EXPECT_EQ(p.line->written, "G1\nX2\n");
    EXPECT_EQ(outcome.bytes, 6u);
    EXPECT_GE(progress.turns, 4);
    EXPECT_LE(progress.longestWaitBetweenTurns, milliseconds(50));
}

TEST(SendJob, ContinuousSendStopsWhenTheWindowSaysSo)
{
    Port p;
    p.line->holdAfter = 3;
    p.line->holdAttempts = 1000;
    SendJob job(*p.port, {"G1", "X2"}, p.clock.reader());
    RecordingProgress progress(*p.line, 3);
    const TransferOutcome outcome = job.FolyamatosKuldes(progress);
    EXPECT_EQ(outcome.status, Status::Cancelled);
    EXPECT_EQ(outcome.bytes, 3u);
    EXPECT_EQ(p.line->written, "G1\n");
    EXPECT_EQ(progress.turns, 3);
}

TEST(SendJob, FailedWriteEndsTheTransferWithTheCountInBothWays)
{
    Port paced;
    paced.line->failAfter = 4;
    SendJob pacedJob(*paced.port, {"G1", "X2"}, paced.clock.reader());
    runPaced(pacedJob, *paced.line);
    EXPECT_EQ(pacedJob.outcome().status, Status::Failed);
    EXPECT_EQ(pacedJob.outcome().bytes, 4u);
    EXPECT_EQ(pacedJob.outcome().error, OsError::Io);
    EXPECT_EQ(pacedJob.KuldesLepes(), Status::Failed);  // no further attempt
    EXPECT_EQ(paced.line->attempts.size(), 5u);

    Port continuous;
    continuous.line->failAfter = 4;
    SendJob continuousJob(*continuous.port, {"G1", "X2"}, continuous.clock.reader());
    RecordingProgress progress(*continuous.line);
    const TransferOutcome outcome = continuousJob.FolyamatosKuldes(progress);
    EXPECT_EQ(outcome.status, Status::Failed);
    EXPECT_EQ(outcome.bytes, 4u);
    EXPECT_EQ(continuous.line->written, "G1\nX");
    EXPECT_EQ(transferFailureText(true, outcome),
              std::string("A küldés megszakadt, 4 byte ment ki.\n") + osErrorText(OsError::Io));
}

// Bytes the system still held when the port failed never reached the
// machine; where it cannot tell how many, the count is an upper bound.
TEST(SendJob, FailedSendCountsOnlyWhatLeftThePort)
{
    struct Case {
        std::optional<std::uint64_t> unsent;
        const char* text;
    };
    const Case cases[] = {
        {3, "A küldés megszakadt, 1 byte ment ki.\n"},
        {std::nullopt, "A küldés megszakadt, legfeljebb 4 byte ment ki.\n"},
    };
    for (const Case& c : cases) {
        for (const bool paced : {true, false}) {
            SCOPED_TRACE(c.text);
            Port p;
            p.line->failAfter = 4;
            p.line->unsent = c.unsent;
            SendJob job(*p.port, {"G1", "X2"}, p.clock.reader());
            RecordingProgress progress(*p.line);
            const TransferOutcome outcome = paced ? (runPaced(job, *p.line), job.outcome()) : job.FolyamatosKuldes(progress);
            EXPECT_EQ(outcome.status, Status::Failed);
            EXPECT_EQ(transferFailureText(true, outcome), c.text + std::string(osErrorText(OsError::Io)));
        }
    }
}

TEST(SerialBytes, EachCharacterAsItsWindows1250Byte)
{
    struct Case {
        const char* line;
        std::string bytes;
    };
    const Case cases[] = {
        {"N10 G1 X-2.5 (ABC)", "N10 G1 X-2.5 (ABC)"},
        {"(ő Ő ű)", "(\xF5 \xD5 \xFB)"},
        {"\xE2\x82\xAC", "\x80"},              // U+20AC, in the code page
        {"\xC2\xA0", "\xA0"},                  // U+00A0, in the code page
        {"\xC3\x83", "\xC3"},                  // U+00C3, which it lacks: the low byte
        {"A\xE4\xB8\xAD" "B", "A?B"},          // U+4E2D, which it lacks: "?"
        {"\xF0\x9F\x94\xA7", "?"},             // beyond the 16-bit range
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serialBytesOfLine(c.line), c.bytes) << c.line;
}

// A reception run to its end in the continuous way; the lines it appended.
struct Reception {
    std::vector<std::string> lines;
    TransferOutcome outcome;
};

Reception receiveContinuously(Port& p, milliseconds idle = milliseconds(40))
{
    Reception r;
    ReceiveJob job(*p.port, [&](const std::string& line) { r.lines.push_back(line); }, idle, p.clock.reader());
    RecordingProgress progress(*p.line);
    r.outcome = job.FolyamatosFogadas(progress);
    job.finish();
    return r;
}

TEST(ReceiveJob, BytesByTheRulesOfReceptionUntilTheEndCharacter)
{
    struct Case {
        std::uint8_t end;
        std::string incoming;
        std::vector<std::string> lines;
        std::size_t bytes;       // counted, the end character included
        std::string leftQueued;  // not read
    };
    const Case cases[] = {
        {20, "G1\nX2\x14" "after", {"G1", "X2"}, 6, "after"},
        {37, "G1\nX2%\nrest", {"G1", "X2%"}, 6, "\nrest"},
        {10, "G1\nX2\n", {"G1"}, 3, "X2\n"},
        {20, "G1\r\nX2\r\n\r\n", {"G1", "X2", ""}, 10, ""},
        {20, std::string("A\x01\x7F\x80\xF5\xFF\x1B" "B\t\0C\n", 12), {"A\x7F" "BC"}, 12, ""},
        {20, "G1\nunfinished", {"G1", "unfinished"}, 13, ""},
        // Empty lines count once a character has come: alone they are no program.
        {20, "\n\nG1\n", {"", "", "G1"}, 5, ""},
        {20, "\r\n\x81\n\x14", {}, 5, ""},
    };
    for (const Case& c : cases) {
        for (bool paced : {false, true}) {
            Port p;
            p.port->VegeKarakter = c.end;
            p.line->queue(c.incoming);
            std::vector<std::string> lines;
            ReceiveJob job(*p.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(40),
                           p.clock.reader());
            TransferOutcome outcome;
            if (paced) {
                while (job.FogadasLepes() == Status::Running)
                    p.clock.advance(milliseconds(1));  // the timer's tick
                outcome = job.outcome();
            } else {
                RecordingProgress progress(*p.line);
                outcome = job.FolyamatosFogadas(progress);
            }
            job.finish();
            const std::string label = std::to_string(c.end) + (paced ? " paced" : " continuous");
            EXPECT_EQ(outcome.status, Status::Finished) << label;
            EXPECT_EQ(lines, c.lines) << label;
            EXPECT_EQ(outcome.bytes, c.bytes) << label;
            std::string left;
            for (const auto& in : p.line->incoming)
                left += static_cast<char>(in.byte);
            EXPECT_EQ(left, c.leftQueued) << label;
        }
    }
}

TEST(ReceiveJob, EndsOnlyAfterTheIdleTimeWithoutAByte)
{
    using In = test::ScriptedLine::Incoming;
    Port p;
    p.port->VegeKarakter = 20;
    p.line->queue("G1\n");
    // Reads that find nothing, well within the idle time: a slow line.
    for (int i = 0; i < 3; ++i)
        p.line->incoming.push_back({In::Gap});
    p.line->queue("X2\n");
    p.line->incoming.push_back({In::Gap});
    p.line->queue("Y3");
    const Reception r = receiveContinuously(p, milliseconds(200));
    EXPECT_EQ(r.outcome.status, Status::Finished);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"G1", "X2", "Y3"}));

    // Nothing at all: the reception waits the idle time, not one read.
    Port quiet;
    const Reception none = receiveContinuously(quiet);
    EXPECT_EQ(none.outcome.status, Status::Finished);
    EXPECT_EQ(none.outcome.bytes, 0u);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_GE(quiet.line->reads, 2);
}

TEST(ReceiveJob, WindowSlowerThanTheIdleTimeLosesNothing)
{
    using In = test::ScriptedLine::Incoming;
    // A window that keeps the job longer than the idle time (a menu opened,
    // the window dragged) while bytes go on arriving into the queue.
    class SlowWindow : public TransferProgress {
    public:
        explicit SlowWindow(test::ScriptedLine& line) : line_(line) {}
        void count(std::uint64_t) override {}
        bool keepGoing() override
        {
            line_.clock->advance(milliseconds(150));
            line_.quiet = false;
            return true;
        }

    private:
        test::ScriptedLine& line_;
    };
    Port p;
    SlowWindow window(*p.line);
    p.port->VegeKarakter = 20;
    p.line->queue("G1\n");
    p.line->incoming.push_back({In::Quiet});  // until the window's turn
    p.line->queue("X2\n");                    // arrived while the window held the job
    std::vector<std::string> lines;
    ReceiveJob job(*p.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(100),
                   p.clock.reader());
    EXPECT_EQ(job.FolyamatosFogadas(window).status, Status::Finished);
    job.finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"G1", "X2"}));
}

// The output takes a line slower than the idle time (a pipe not read, a slow
// disk): the bytes waiting in the queue meanwhile have arrived in time.
TEST(ReceiveJob, SlowOutputEndsNothing)
{
    Port p;
    p.port->VegeKarakter = 20;
    p.line->queue("G1\nX2\nY3\n");
    std::vector<std::string> lines;
    ReceiveJob job(*p.port, [&](const std::string& line) {
        lines.push_back(line);
        p.clock.advance(milliseconds(150));
    }, milliseconds(100), p.clock.reader());
    RecordingProgress progress(*p.line);
    EXPECT_EQ(job.FolyamatosFogadas(progress).status, Status::Finished);
    job.finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"G1", "X2", "Y3"}));
}

TEST(ReceiveJob, PacedReceptionWaitsTheIdleTimeToo)
{
    using In = test::ScriptedLine::Incoming;
    Port p;
    p.port->VegeKarakter = 20;
    p.line->queue("G1");
    p.line->incoming.push_back({In::Gap});
    p.line->queue("\n");
    std::vector<std::string> lines;
    ReceiveJob job(*p.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(200),
                   p.clock.reader());
    while (job.FogadasLepes() == Status::Running)
        p.clock.advance(milliseconds(1));  // the timer's tick
    job.finish();
    EXPECT_EQ(lines, std::vector<std::string>{"G1"});
    EXPECT_EQ(job.Szamlalo(), 3u);
}

TEST(ReceiveJob, FailureAndCancelKeepWhatCame)
{
    using In = test::ScriptedLine::Incoming;
    Port failing;
    failing.line->queue("G1\nX2");
    failing.line->incoming.push_back({In::Failure});
    const Reception r = receiveContinuously(failing);
    EXPECT_EQ(r.outcome.status, Status::Failed);
    EXPECT_EQ(r.outcome.bytes, 5u);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"G1", "X2"}));
    EXPECT_EQ(transferFailureText(false, r.outcome),
              std::string("A fogadás megszakadt, 5 byte érkezett.\n") + osErrorText(OsError::Io));

    Port cancelled;
    cancelled.line->queue("G1\nX2");
    std::vector<std::string> lines;
    ReceiveJob job(*cancelled.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(40),
                   cancelled.clock.reader());
    for (int i = 0; i < 5; ++i)
        job.FogadasLepes();
    job.cancel();
    EXPECT_EQ(job.FogadasLepes(), Status::Cancelled);
    job.finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"G1", "X2"}));
}

// Runs a reception to its end, paced (a tick a millisecond) or continuous.
Reception receive(Port& p, ReceiveJob& job, std::vector<std::string>& lines, bool paced)
{
    Reception r;
    if (paced) {
        while (job.FogadasLepes() == Status::Running)
            p.clock.advance(milliseconds(1));
        r.outcome = job.outcome();
    } else {
        RecordingProgress progress(*p.line);
        r.outcome = job.FolyamatosFogadas(progress);
    }
    job.finish();
    r.lines = lines;
    return r;
}

TEST(ReceiveJob, WaitingForTheFirstByteStartsTheIdleTimeWithIt)
{
    using In = test::ScriptedLine::Incoming;
    for (bool paced : {false, true}) {
        // The machine starts sending well after the idle time.
        Port p;
        p.port->VegeKarakter = 20;
        for (int i = 0; i < (paced ? 150 : 10); ++i)
            p.line->incoming.push_back({In::Pause});
        p.line->queue("G1\nX2");
        std::vector<std::string> lines;
        ReceiveJob job(*p.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(40),
                       p.clock.reader());
        job.waitForFirstByte();
        const auto started = p.clock.now();
        const Reception r = receive(p, job, lines, paced);
        EXPECT_EQ(r.outcome.status, Status::Finished) << paced;
        EXPECT_EQ(r.lines, (std::vector<std::string>{"G1", "X2"})) << paced;
        EXPECT_GE(p.clock.now() - started, milliseconds(140)) << paced;
    }

    // Nothing comes: the reception ends once the wait's limit has passed.
    Port quiet;
    std::vector<std::string> lines;
    ReceiveJob job(*quiet.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(40),
                   quiet.clock.reader());
    const auto started = quiet.clock.now();
    job.waitForFirstByte(started + milliseconds(150));
    const Reception none = receive(quiet, job, lines, false);
    EXPECT_EQ(none.outcome.status, Status::Finished);
    EXPECT_EQ(none.outcome.bytes, 0u);
    EXPECT_GE(quiet.clock.now() - started, milliseconds(150));
}

TEST(ReceiveJob, LineLongerThanAnEditorTakesStopsTheReceptionKeepingItsStart)
{
    const std::size_t limit = kMaxDocumentLineLength;
    for (bool paced : {false, true}) {
        Port p;
        p.port->VegeKarakter = 20;
        p.line->queue("G1\n" + std::string(limit, 'A') + "\n" + std::string(limit, 'B') + "CD");
        std::vector<std::string> lines;
        ReceiveJob job(*p.port, [&](const std::string& line) { lines.push_back(line); }, milliseconds(40),
                       p.clock.reader());
        TransferOutcome outcome;
        if (paced) {
            while (job.FogadasLepes() == Status::Running) {
            }
            outcome = job.outcome();
        } else {
            RecordingProgress progress(*p.line);
            outcome = job.FolyamatosFogadas(progress);
        }
        job.finish();
        EXPECT_EQ(outcome.status, Status::LineTooLong) << paced;
        // A line of the longest length is a line; the byte past it is read
        // and counted, the rest stays waiting.
        ASSERT_EQ(lines.size(), 3u) << paced;
        EXPECT_EQ(lines[0], "G1");
        EXPECT_EQ(lines[1], std::string(limit, 'A'));
        EXPECT_EQ(lines[2], std::string(limit, 'B'));
        EXPECT_EQ(outcome.bytes, 3 + 2 * (limit + 1)) << paced;
        EXPECT_EQ(p.line->incoming.size(), 1u) << paced;
    }
    TransferOutcome stopped{Status::LineTooLong, 1048580, OsError::None};
    EXPECT_EQ(transferFailureText(false, stopped),
              "A fogadás leállt: 1048580 byte érkezett, de egy sora hosszabb 1048576 karakternél. "
              "A sor eleje és az előtte érkezett sorok megmaradtak.\n"
              "Ellenőrizze a soros port beállításait: a sebesség, a paritás vagy az adatbitek száma talán nem "
              "egyezik a gépével.");
}

TEST(ReceiveJob, CountsWhatItKeepsAndWhatItDrops)
{
    struct Case {
        std::uint8_t end;
        std::string incoming;
        std::uint64_t kept;
        std::uint64_t dropped;
    };
    const Case cases[] = {
        // CR LF, a NUL leader, DC2 and the end character are no loss.
        {20, std::string("\0\0\x12%\r\nG1\r\n\x14", 10), 3, 0},
        {37, "\x11\x13G1\n%", 3, 0},
        {3, "G1\x03", 2, 0},
        // Bytes over 127 and other control characters are.
        {20, "\xC7\x87\x01G\x1B\x7F\xFF\n\x14", 2, 5},
    };
    for (const Case& c : cases) {
        Port p;
        p.port->VegeKarakter = c.end;
        p.line->queue(c.incoming);
        ReceiveJob job(*p.port, [](const std::string&) {}, milliseconds(40), p.clock.reader());
        RecordingProgress progress(*p.line);
        EXPECT_EQ(job.FolyamatosFogadas(progress).status, Status::Finished);
        EXPECT_EQ(job.kept(), c.kept) << c.incoming;
        EXPECT_EQ(job.dropped(), c.dropped) << c.incoming;
    }
}

TEST(ReceptionNotice, NoProgramOrManyDroppedBytesAreTold)
{
    const std::string hint =
        "\nEllenőrizze a soros port beállításait: a sebesség, a paritás vagy az adatbitek száma talán nem "
        "egyezik a gépével.";
    struct Case {
        std::uint64_t bytes, kept, dropped;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, 0, ""},
        {120, 100, 12, ""},
        {120, 100, 13, "120 byte érkezett, ebből 13 eldobva (vezérlőkarakter vagy 127 feletti kód)." + hint},
        {1, 0, 0, "A fogadott adatból nem lett program: 1 byte érkezett, ebből 0 eldobva (vezérlőkarakter vagy "
                  "127 feletti kód)."},
        {40, 0, 36, "A fogadott adatból nem lett program: 40 byte érkezett, ebből 36 eldobva (vezérlőkarakter "
                    "vagy 127 feletti kód)." + hint},
    };
    for (const Case& c : cases)
        EXPECT_EQ(receptionNoticeText(c.bytes, c.kept, c.dropped), c.text) << c.bytes << ' ' << c.dropped;
}

TEST(ReceptionIdleTime, AtLeastFiftyMillisecondsAndThreeCharacters)
{
    struct Case {
        const char* settings;
        long long ms;
    };
    const Case cases[] = {
        {"9600,e,7,2", 50},      // 3 x 1.15 ms
        {"115200,n,8,1", 50},
        {"300,e,7,2", 110},      // 3 x 11 bits at 300 baud
        {"110,n,8,2", 300},      // 3 x 11 bits at 110 baud
        {"600,n,7,1", 50},       // 3 x 9 bits = 45 ms
        {"1200,e,8,2", 50},
    };
    for (const Case& c : cases) {
        auto settings = parseDeviceControl(c.settings);
        ASSERT_TRUE(settings) << c.settings;
        EXPECT_EQ(receptionIdleTime(*settings).count(), c.ms) << c.settings;
    }
}

// A network port's packets come in bursts with gaps: a second by default.
TEST(ReceptionIdleTime, TheSetupsOwnOrTheDefaultOfTheDevice)
{
    struct Case {
        const char* settings;
        const char* device;
        std::optional<std::uint32_t> idleMs;
        long long ms;
    };
    const Case cases[] = {
        {"9600,e,7,2", "/dev/ttyUSB0", std::nullopt, 50},
        {"9600,e,7,2", "tcp://nport-3:4001", std::nullopt, 1000},
        {"9600,e,7,2", "RFC2217://nport-3:4001", std::nullopt, 1000},
        {"9600,e,7,2", "/dev/ttyUSB0", 400, 400},
        {"9600,e,7,2", "rfc2217://nport-3:4001", 250, 250},
        {"110,n,8,2", "/dev/ttyS0", 100, 300},  // never under three characters
    };
    for (const Case& c : cases) {
        auto settings = parseDeviceControl(c.settings);
        ASSERT_TRUE(settings) << c.settings;
        EXPECT_EQ(receptionIdleTime(*settings, c.device, c.idleMs).count(), c.ms) << c.device;
    }
}

} // namespace
} // namespace vordex
