#pragma once
// Printing an editor's whole text, a page at a time, in the editor's font
// without line wrapping. A long job shows the busy box with "Mégse", which
// stops it after the page being drawn: a printer's job is withdrawn, and a
// PDF file is written under a temporary name and takes its own only when
// complete, so a stopped or failed job leaves no half-written file.

#include <QString>

class QPrinter;
class QWidget;

namespace vordex::gui {

class CodeEditor;

// The pages the text takes on the printer as it is set up (its page range
// included): lines per page from the font's line height, with one printed
// line per text line. Cheap: the text is not laid out.
int estimatedPages(const CodeEditor& editor, const QPrinter& printer);

enum class PrintResult { Printed, Cancelled, Failed };

struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    int pages = 0;  // pages drawn (of one copy)
};

// `what` names the job in the busy box.
PrintOutcome printDocument(CodeEditor& editor, QPrinter& printer, QWidget* window, const QString& what);

} // namespace vordex::gui
