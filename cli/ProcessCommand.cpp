// process: the source program processor (F7) from a shell, for batch work.
// Message boxes become "title: text" lines on stderr; the overwrite question
// is answered by --yes.

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/WorkingDirectory.h"

#include "core/textio/DocumentFile.h"
#include "core/codegen/TForr.h"
#include "core/platform/FileIo.h"
#include "core/platform/Paths.h"
#include "core/platform/StreamDialogs.h"
#include "core/settings/Beallitasok.h"

#include <filesystem>
#include <iostream>

namespace vordex::cli {
namespace {

// Profiles of the working directory; a file the program has not copied
// there yet (it does so at its first start) comes from the shipped defaults.
// One that is there but cannot be read stays the one used, so the run fails
// instead of quietly using other profiles.
ProfileFiles defaultProfiles()
{
    ProfileFiles files = ProfileFiles::inDirectory(programWorkingDirectory());
    const std::filesystem::path shipped = defaultFilesDir();
    const auto missing = [](const std::filesystem::path& file) {
        std::error_code ec;
        return std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found;
    };
    if (missing(files.codes))
        files.codes = shipped / "Codes.ini";
    if (missing(files.seq))
        files.seq = shipped / "Seq.ini";
    return files;
}

// Boxes as lines on stderr. The only question of a run is whether an existing
// NC file may be overwritten: --yes answers it without asking; without it the
// question is shown, answered No, and the way to answer Yes is named.
class ProcessDialogs : public Dialogs {
public:
    ProcessDialogs(std::ostream& out, bool yes) : lines_(out, DialogAnswer::No), out_(out), yes_(yes) {}

    DialogAnswer show(const DialogMessage& message) override
    {
        if (message.buttons == DialogButtons::Ok)
            return lines_.show(message);
        if (yes_)
            return DialogAnswer::Yes;
        lines_.show(message);
        out_ << "vordex-cli: a meglévő állomány változatlan maradt; a --yes kapcsolóval felülírható.\n";
        return DialogAnswer::No;
    }

private:
    StreamDialogs lines_;
    std::ostream& out_;
    bool yes_;
};

} // namespace

int process(const ParsedOptions& options)
{
    const std::string source = options.operand();
    const std::string initDir = options.value("--init-dir");
    const std::string sourceDir = options.value("--source-dir");
    const bool yes = options.has("--yes");

    DocumentFileError error;
    std::optional<DecodedDocument> document = readDocumentFile(pathFromUtf8(source), &error);
    if (!document) {
        std::cerr << "vordex-cli: " << source << ": " << error.reason << '\n';
        return 2;
    }

    std::error_code ec;
    std::filesystem::path sourcePath = std::filesystem::absolute(pathFromUtf8(source), ec).lexically_normal();
    ProcessorSettings settings;
    settings.profiles = initDir.empty() ? defaultProfiles() : ProfileFiles::inDirectory(pathFromUtf8(initDir));
    settings.ForrasDir = sourceDir.empty() ? pathToUtf8(sourcePath.parent_path()) : sourceDir;

    const std::vector<std::string> lines = editorLines(document->text);
    if (lines.empty()) {
        std::cerr << "vordex-cli: " << source << ": a forrásprogram üres, NC program nem készült\n";
        return 1;
    }
    ProcessDialogs dialogs(std::cerr, yes);
    TDXFElvalaszto elvalaszto;
    TForr forr(dialogs, elvalaszto, settings);
    std::string ncName;
    if (!forr.Feldolgoz(pathToUtf8(sourcePath), lines, ncName))
        return 1;
    return writeStandardOutput(ncName + '\n') ? 0 : 1;
}

} // namespace vordex::cli
