/*
 * Decides what a finished reception was and carries it out, in a fixed order: blank text first,
 * then a request, then a program to store. The stored program's result is folded into one journal
 * entry together with the reception's own failure. Answers to requests get their entry from a
 * second function, which touches no files.
 */
#include "core/dnc/ReceptionRules.h"

#include "core/dnc/LocalTime.h"
#include "core/dnc/ReceivedPrograms.h"
#include "core/dnc/Sha256.h"
#include "core/platform/FileIo.h"

namespace vordex {

SettledReception settleReception(const DncMachine& machine, std::string_view text, std::uint64_t received,
                                 std::string_view failure, std::time_t time, double seconds)
{
    SettledReception settled;
    // Blank text is dropped only when the reception ended well; a failed one goes on, even with no
    // text, so that the failure is journaled.
    if (failure.empty() && text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return settled;
    if (failure.empty()) {
        // Only a clean reception may be a request; a broken one could hold a name cut short.
        if (auto name = machine.request.requestedName(text)) {
            settled.kind = SettledReception::Kind::Request;
            settled.requested = std::move(*name);
            return settled;
        }
    }
    const ReceivedName name = receivedProgramName(text, machine.name, localTime(time), machine.naming);
    JournalEntry& e = settled.entry;
    e.time = time;
    e.utcOffset = localUtcOffset(time);
    e.machine = machine.name;
    e.direction = TransferDirection::Receive;
    e.program = name.program;
    e.bytes = received;
    // The hash covers the kept text while bytes counts what came over the line, so the two may
    // describe different lengths.
    e.sha256 = sha256Hex(text);
    e.seconds = seconds;
    const SavedFile saved = failure.empty()
                                ? saveAsNewFile(machine.receiveFolder, name.file, text)
                                : setAsideFailedReception(machine.receiveFolder, name.file, text, received, failure);
    if (!saved.file.empty())
        e.file = pathToUtf8(saved.file);
    e.ok = failure.empty() && saved.ok;
    if (!failure.empty()) {
        e.reason = std::string(failure);
        // Both reasons are kept, the reception's first and then the one for the file or its note.
        if (!saved.ok)
            e.reason += "; " + saved.reason;
        // The file path decides, not ok: when only the note failed, the program is still set
        // aside.
        settled.kind = saved.file.empty() ? SettledReception::Kind::NotSaved : SettledReception::Kind::SetAside;
    } else {
        e.reason = saved.reason;
        settled.kind = saved.ok ? SettledReception::Kind::Saved : SettledReception::Kind::NotSaved;
    }
    return settled;
}

JournalEntry answerJournalEntry(const DncMachine& machine, std::string_view name, const RequestAnswer& answer,
                                std::string_view sendFailure, std::time_t time, double seconds)
{
    JournalEntry e;
    e.time = time;
    e.utcOffset = localUtcOffset(time);
    e.machine = machine.name;
    e.direction = TransferDirection::Send;
    e.program = std::string(name);
    if (!answer.file.empty())
        e.file = pathToUtf8(answer.file);
    e.seconds = seconds;
    // A refused answer leaves here with bytes at 0 and no hash, but with the file's name if one
    // was found.
    if (!answer.ok) {
        e.reason = answer.reason;
        return e;
    }
    // Size and hash describe the whole answer, also when sending it failed part way.
    e.bytes = answer.bytes.size();
    e.sha256 = sha256Hex(answer.bytes);
    e.ok = sendFailure.empty();
    e.reason = std::string(sendFailure);
    return e;
}

} // namespace vordex
