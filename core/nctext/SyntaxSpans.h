#pragma once
// Syntax colouring of the two editors, one line at a time: what each stretch
// of a line is, as byte spans. Nothing is carried from one line to the next,
// so an editor can colour just the lines it shows, in any order. A plain
// walk over the bytes that only appends to the caller's vector: no
// allocation once the vector has grown to the longest line's needs.
//
// Lines are UTF-8 without their line end. Bytes from 0x80 up are plain
// text (inside a comment or a string they belong to it). a-z count as A-Z.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vordex {

enum class SyntaxKind : unsigned char {
    Plain,          // never emitted: what no span covers
    BlockNumber,    // N10
    ProgramNumber,  // O1000, ":1000" or a "%" line at the start ("%", "%_N_PART_MPF")
    GCode,          // G01
    MCode,          // M30
    Axis,           // X Y Z A B C U V W, the arc centre I J K, the radius R
    FeedSpeed,      // F S E
    Tool,           // T, and the offset numbers D and H
    Word,           // any other address word: L P Q
    Comment,        // ( ... ) and ; to the end of the line
    Variable,       // #12, #[...]'s "#", R parameters, $ system variables
    Keyword,        // IF GOTO WHILE ..., the comparisons EQ GT ..., functions SIN SQRT ...
    Number,         // a number standing on its own: in an expression, after a keyword, a parameter
    String,         // "..." (tool names and messages)
    Directive,      // a source command word (^CODE ^KONTUR ^ZMAG), the first line's ^^, ^G51 to ^G55
    Error,          // what the processor refuses of the line alone: the command word (unknown, no
                    // comma after it, a ^^ line), or the value of ^ZMAG
};

// A span of one line: byte offsets.
struct SyntaxSpan {
    std::size_t start;
    std::size_t length;
    SyntaxKind kind;

    friend bool operator==(const SyntaxSpan&, const SyntaxSpan&) = default;
};

// How parentheses and R words read: the two kinds of control the programs
// are written for (a program tells which by SiemensProgram()).
enum class NcDialect : unsigned char {
    Iso,      // ( ) is a comment, R is a radius unless assigned ("R3=...")
    Siemens,  // ( ) groups, R3 is always a parameter, ":10" is a block number
};

// One line of an NC program: appends its spans in order, non-overlapping,
// none of them Plain.
void ncSyntaxSpans(std::string_view line, std::vector<SyntaxSpan>& out, NcDialect dialect = NcDialect::Iso);

// One line of a source program, read as the processor reads it: a line that
// begins with "^" (after blanks) is a command, any other line NC text;
// everything from the first ";" on is a comment. Red (Error) is exactly
// what the processor's own line check refuses (sourceLineRefusal), so F7
// stops at every red line, and at no other for a reason the line alone
// gives. `firstLine`: the program's first line, where "^^" is allowed.
void sourceSyntaxSpans(std::string_view line, std::vector<SyntaxSpan>& out, bool firstLine = false);

} // namespace vordex
