/*
 * Answers a machine's request for a program: the name is matched against the folder's entries, the
 * one match is checked to lie inside the folder, and its lines are read, tested for the code page
 * and turned into the bytes to send. Each step that fails ends the answer with a reason and leaves
 * ok false. The requested name is only compared with entries and never joined to a path. Framing
 * marks are added last, where the file does not already have them.
 */
#include "core/dnc/RequestAnswer.h"

#include "core/dnc/ProgramNaming.h"
#include "core/platform/FileIo.h"
#include "core/serial/TransferJobs.h"
#include "core/textio/Cp1250Lines.h"
#include "core/textio/DocumentFile.h"
#include "core/textio/TextCase.h"

#include <system_error>

namespace vordex {

namespace {

namespace fs = std::filesystem;

// The name without its last extension, as a request may give it.
std::string_view stemOf(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    // Only the last extension goes, and a name whose only dot comes first stays whole.
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

// `inner` is `outer` or lies below it; both canonical.
bool isWithin(const fs::path& inner, const fs::path& outer)
{
    auto o = outer.begin();
    auto i = inner.begin();
    // Compares whole path components, so /dnc/send2 does not count as lying in /dnc/send as it
    // would by text prefix. Equal paths pass.
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o)
            return false;
    return true;
}

} // namespace

RequestedFile findRequestedFile(const fs::path& folder, std::string_view name)
{
    RequestedFile result;
    if (name.empty()) {
        result.reason = "A kérés nem nevez meg programot.";
        return result;
    }
    if (!isPlainFileName(name)) {
        result.reason = "A kért név (" + std::string(name) + ") a Send mappán kívülre vezetne; csak a mappa "
                        "állományai kérhetők.";
        return result;
    }
    std::error_code ec;
    std::vector<fs::path> matches;
    // The error code ends the loop as well as the last entry does, so it has to be looked at
    // before the matches are trusted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = pathToUtf8(it->path().filename());
        // Either the full name or the name without extension fits: o1234 finds both O1234.nc and
        // O1234.MPF. All matches are collected, because a second one makes the request ambiguous.
        if (!equalsIgnoreCase(file, name) && !equalsIgnoreCase(stemOf(file), name))
            continue;
        std::error_code kind;
        if (it->is_directory(kind))
            continue;
        matches.push_back(it->path());
    }
    // A listing broken off half way is refused even when it already gave a match, since a second
    // one may have gone unseen.
    if (ec) {
        result.reason = "A Send mappa nem olvasható: " + pathToUtf8(folder) + ": "
                        + osErrorText(osErrorFromErrorCode(ec));
        return result;
    }
    if (matches.empty()) {
        result.reason = "A Send mappában nincs " + std::string(name) + " nevű program.";
        return result;
    }
    if (matches.size() > 1) {
        std::string names;
        for (const fs::path& match : matches)
            names += (names.empty() ? "" : ", ") + pathToUtf8(match.filename());
        result.reason = "A Send mappában több program is " + std::string(name) + " nevű (" + names
                        + "), nem dönthető el, melyik menjen.";
        return result;
    }
    // A symbolic link may lead anywhere: only one that stays in the folder
    // is followed.
    std::error_code targetError, rootError;
    const fs::path target = fs::canonical(matches.front(), targetError);
    const fs::path root = fs::canonical(folder, rootError);
    // A target that cannot be resolved, such as a dangling link, is refused like one that leads
    // out.
    if (targetError || rootError || !isWithin(target, root)) {
        result.reason = "A(z) " + pathToUtf8(matches.front().filename()) + " a Send mappán kívülre mutat; "
                        "nem küldhető.";
        return result;
    }
    result.found = true;
    // Two paths go back: the entry as listed, for messages and the journal, and the resolved one
    // for reading.
    result.file = matches.front();
    result.resolved = target;
    return result;
}

std::string programLineBytes(const std::vector<std::string>& lines, std::optional<char> framing)
{
    std::string bytes;
    const std::string mark = framing ? std::string(1, *framing) : std::string();
    // A mark already in the file is not doubled. With '%' the single line O1 becomes the three
    // lines %, O1, %.
    if (framing && (lines.empty() || lines.front() != mark))
        bytes += mark + '\n';
    for (const std::string& line : lines) {
        bytes += serialBytesOfLine(line);
        bytes += '\n';
    }
    // A lone mark line counts as the opening one, so fewer than two lines always get a closing
    // mark: a file of just % is sent as two marks, and so is an empty one.
    if (framing && (lines.size() < 2 || lines.back() != mark))
        bytes += mark + '\n';
    return bytes;
}

RequestAnswer answerRequest(const DncMachine& machine, std::string_view name)
{
    RequestAnswer answer;
    const RequestedFile found = findRequestedFile(machine.sendFolder, name);
    if (!found.found) {
        answer.reason = found.reason;
        return answer;
    }
    // Set before reading, so a refusal further down still names the file.
    answer.file = found.file;
    std::vector<std::string> lines;
    std::string outside;
    DocumentFileError error;
    // The resolved path: a link changed after the check cannot lead out.
    const bool read = readDocumentLines(found.resolved, [&](std::string_view line, TextEncoding) {
        // The first line with a character the code page lacks stops the reading, as nothing of
        // this file will be sent.
        if (const auto bad = firstLineOutsideCp1250(line)) {
            outside = lineNaming({lines.size() + 1, bad->text});
            return false;
        }
        lines.emplace_back(line);
        return true;
    }, nullptr, &error);
    if (!read) {
        answer.reason = "A(z) " + pathToUtf8(found.file) + " nem olvasható: " + error.reason;
        return answer;
    }
    if (!outside.empty()) {
        answer.reason = "A(z) " + pathToUtf8(found.file) + " olyan karaktert tartalmaz, amely a Windows-1250 "
                        "kódlapban nincs meg, a gép mást kapna helyette. Az első ilyen: " + outside;
        return answer;
    }
    // A file of one empty line is an empty program, as in the editor.
    if (lines.size() == 1 && lines.front().empty())
        lines.clear();
    answer.ok = true;
    // The size journaled for the answer is that of these bytes, with line ends and added marks,
    // and can differ from the file's size.
    answer.bytes = programLineBytes(lines, machine.framing);
    return answer;
}

} // namespace vordex
