#pragma once
// What becomes of one finished reception of a machine: a request (the
// server answers it), a program saved under its own name in the Receive
// folder, or a failed reception set aside in its "hibas" subfolder; with the
// journal's entry for all but a request (its answer is the transfer the
// journal records: answerJournalEntry).

#include "core/dnc/DncConfig.h"
#include "core/dnc/DncJournal.h"
#include "core/dnc/RequestAnswer.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace vordex {

struct SettledReception {
    enum class Kind {
        Empty,     // nothing came that a program holds: nothing saved, nothing journaled
        Request,   // `requested` is the name asked for
        Saved,     // the program is in the Receive folder
        SetAside,  // the reception failed and is in "hibas"
        NotSaved,  // it could not be written at all (the entry says why)
    };
    Kind kind = Kind::Empty;
    std::string requested;
    JournalEntry entry;
};

// `text`: what the reception kept; `received`: the bytes that came over
// the line; `failure`: empty when the reception ended as it should (its
// end character, the idle time after a whole program, the closing framing
// character), otherwise why it did not (the line dropped, the framing never
// closed, the idle time came in the middle of a program). `time` is when it
// ended, `seconds` how long it took.
SettledReception settleReception(const DncMachine& machine, std::string_view text, std::uint64_t received,
                                 std::string_view failure, std::time_t time, double seconds);

// The journal's entry for the answer to a request for `name`: `answer` as
// answerRequest gave it, `sendFailure` empty when its bytes went out and
// why not otherwise. A refused request is a failed send of no bytes.
JournalEntry answerJournalEntry(const DncMachine& machine, std::string_view name, const RequestAnswer& answer,
                                std::string_view sendFailure, std::time_t time, double seconds);

} // namespace vordex
