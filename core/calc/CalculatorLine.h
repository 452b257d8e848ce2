#pragma once
// The rules of the calculator bar's expression line that need no window:
// what a typed character does to the line, and how an entered expression
// joins the history. The bar applies them to its controls.

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

// What a character typed into the expression line does.
enum class LineKey {
    Insert,       // goes in the usual way, replacing a selection
    Swallow,      // consumed; nothing changes
    Clear,        // the line is emptied
    TakeResult,   // the line joins the history and the result becomes the line
    AppendAtEnd,  // the selection is dropped and the character goes at the end
};

// The two control characters the line reacts to, as typed.
inline constexpr char32_t EnterKey = U'\r';
inline constexpr char32_t EscKey = U'\x1b';

// `line` is the text before the key, `result` the result field's text (empty
// after an error). `selectionFromStart`: the line has a selection and it
// starts at the line's first character, as right after Enter.
//
// Esc clears. Enter takes the result when there is one and it differs from
// the line (an error or a line that is already its own result leaves nothing
// to take). An operator of + - * / typed over a selection from the start
// continues the calculation instead of replacing it. A space is never typed.
LineKey lineKeyAction(char32_t key, std::string_view line, std::string_view result, bool selectionFromStart);

// The history, newest first, after `expression` was entered: the expression
// goes to the top and its earlier place, the first equal item, is removed, so
// nothing is listed twice. A blank expression is not kept.
void rememberExpression(std::vector<std::string>& history, std::string_view expression);

} // namespace vordex
