// plot: what an NC program does, from a shell: its moves as lines of JSON,
// its summary and messages, a picture of its path as SVG or PNG.

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/Syntax.h"

#include "core/ncprogram/FrameRaster.h"
#include "core/ncprogram/FrameSvg.h"
#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/MachineData.h"
#include "core/ncprogram/MoveJson.h"
#include "core/ncprogram/PathStore.h"
#include "core/ncprogram/PngPicture.h"
#include "core/ncprogram/Summary.h"
#include "core/ncprogram/TeeSink.h"
#include "core/platform/FileIo.h"
#include "core/platform/ReplacedFile.h"
#include "core/textio/DocumentFile.h"

#include <iostream>

namespace vordex::cli {
namespace {

using namespace vordex::nc;

// The summary, and each move as a line of JSON on standard output when
// asked for, gathered and written a piece at a time.
class PlotOutput : public MotionSink {
public:
    PlotOutput(bool moves, SummaryOptions options) : moves_(moves), summary_(options) {}
    ~PlotOutput() override = default;
    void move(const Move& move) override
    {
        summary_.move(move);
        if (!moves_ || failed_)
            return;
        out_ += moveJson(move);
        out_ += '\n';
        if (out_.size() >= 65536)
            flush();
    }
    void message(const NcMessage& message) override { summary_.message(message); }
    bool flush()
    {
        if (!failed_ && !out_.empty())
            failed_ = !writeStandardOutput(out_);
        out_.clear();
        return !failed_;
    }
    const ProgramSummary& summary() const { return summary_.summary(); }

private:
    bool moves_;
    bool failed_ = false;
    std::string out_;
    SummarySink summary_;
};

int badPlotUsage(const char* what)
{
    std::cerr << "vordex-cli: " << what << '\n';
    return badUsage(*findCommand("plot"), std::cerr);
}

} // namespace

int plot(const ParsedOptions& options)
{
    const std::string file = options.operand();
    const int machines = options.has("--mill") + options.has("--lathe") + options.has("--lathe-radius");
    if (machines > 1)
        return badPlotUsage("a --mill, --lathe és --lathe-radius közül csak egy adható meg");
    if (options.has("--svg") && options.has("--png"))
        return badPlotUsage("a --svg és a --png közül csak egy adható meg");
    const bool svg = options.has("--svg");
    const std::string pictureFile = svg ? options.value("--svg") : options.value("--png");
    const bool picture = svg || options.has("--png");
    const bool moves = options.has("--moves");
    // Without anything asked for, the summary.
    const bool summary = options.has("--summary") || (!moves && !picture);
    MachineData machine;
    if (options.has("--rapid")) {
        const auto rate = parseSetting(options.value("--rapid"), kLeastRapidRate, kMostRapidRate);
        if (!rate)
            return badPlotUsage("a --rapid értéke 1 és 1000000 mm/perc közötti szám legyen");
        machine.rapidRate = *rate;
    }
    if (options.has("--tool-change")) {
        const auto seconds = parseSetting(options.value("--tool-change"), 0, kMostToolChangeSeconds);
        if (!seconds)
            return badPlotUsage("a --tool-change értéke 0 és 3600 másodperc közötti szám legyen");
        machine.toolChangeSeconds = *seconds;
    }
    if (options.has("--limits")) {
        machine.limits = parseTravelLimits(options.value("--limits"));
        if (!machine.limits)
            return badPlotUsage("a --limits értéke hat szám vesszővel elválasztva: XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX, "
                                "mindegyik minimum legfeljebb a maximuma");
    }

    DocumentFileError error;
    const std::optional<DecodedDocument> document = readDocumentFile(pathFromUtf8(file), &error);
    if (!document) {
        std::cerr << "vordex-cli: " << file << ": " << error.reason << '\n';
        return 2;
    }
    // The picture's file is opened first: one that cannot be written is
    // told before the work, and it is replaced only when all went well.
    ReplacedFile out;
    if (picture && !out.open(pathFromUtf8(pictureFile))) {
        std::cerr << "vordex-cli: " << pictureFile << ": " << osErrorText(out.error()) << '\n';
        return 1;
    }

    InterpretOptions interpretOptions;
    interpretOptions.limits = machine.limits;
    if (options.has("--mill"))
        interpretOptions.machine = MachineKind::Mill;
    else if (options.has("--lathe"))
        interpretOptions.machine = MachineKind::LatheDiameter;
    else if (options.has("--lathe-radius"))
        interpretOptions.machine = MachineKind::LatheRadius;
    PlotOutput output(moves, machine.summaryOptions());
    // The picture's path is kept in the same reading as the summary.
    PathStore path;
    TeeSink both(output, path);
    const InterpretResult result = picture ? interpret(document->text, interpretOptions, both)
                                           : interpret(document->text, interpretOptions, output);
    bool written = output.flush();
    const ProgramSummary& s = output.summary();

    std::string text;
    if (summary) {
        text = summaryText(s, result);
        text += "Üzenetek:";
        text += s.messages.empty() ? " nincs\n" : "\n";
        for (const NcMessage& m : s.messages)
            text += "  " + messageLine(m) + '\n';
    } else {
        for (const NcMessage& m : s.messages)
            std::cerr << "vordex-cli: " << file << ": " << messageLine(m) << '\n';
    }
    if (written && !text.empty())
        written = writeStandardOutput(text);

    if (picture) {
        // Drawn as the window draws it: fitted to a picture 1000 pixels on
        // its longer side, a mill from the top, a lathe with Z across.
        path.finish();
        const ViewTransform view =
            pictureView(path, result.machine == MachineKind::Mill ? ViewKind::Top : ViewKind::Lathe);
        std::string bytes;
        if (svg) {
            bytes = frameSvg(svgFrame(path, view), view.width, view.height);
        } else {
            const Frame frame = buildFrame(path, view);
            FrameRaster raster(frame);
            raster.draw();
            bytes = encodePng(raster.image());
        }
        if (!out.write(bytes) || !out.commit()) {
            std::cerr << "vordex-cli: " << pictureFile << ": " << osErrorText(out.error()) << '\n';
            return 1;
        }
    }
    if (!written)
        return 1;
    return s.errors > 0 || result.errors > 0 ? 1 : 0;
}

} // namespace vordex::cli
