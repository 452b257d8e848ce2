#include "gui/editor/DocumentPrinting.h"

#include "gui/editor/BusyIndicator.h"
#include "gui/editor/CodeEditor.h"
#include "core/platform/FileIo.h"
#include "core/platform/ReplacedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

// The font as the component prints it: its size in points.
QFont printedFont(const CodeEditor& editor)
{
    QFont font = editor.textFont();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / std::max(1, editor.logicalDpiY()));
    return font;
}

QRect pageArea(const QPrinter& printer) { return QRect(0, 0, printer.width(), printer.height()); }

// A PDF file is drawn under a temporary name in its own folder, made as
// any new file there is made (so it gets the folder's usual access rights).
class PdfTarget {
public:
    explicit PdfTarget(QPrinter& printer) : printer_(printer), target_(printer.outputFileName())
    {
        if (printer.outputFormat() != QPrinter::PdfFormat || target_.isEmpty())
            return;
        std::FILE* f = createTempBeside(pathFromUtf8(target_.toStdString()), temporary_, removal_);
        if (!f) {
            temporary_.clear();
            return;
        }
        std::fclose(f);
        printer_.setOutputFileName(QString::fromStdString(pathToUtf8(temporary_)));
    }
    ~PdfTarget()
    {
        printer_.setOutputFileName(target_);
        std::error_code ignored;
        if (!temporary_.empty())
            std::filesystem::remove(temporary_, ignored);
    }
    PdfTarget(const PdfTarget&) = delete;
    PdfTarget& operator=(const PdfTarget&) = delete;

    // The complete file takes the name asked for, and the access rights of
    // a file of that name it replaces.
    bool commit()
    {
        if (temporary_.empty())
            return true;
        bool flushed = false;
        if (std::FILE* f = openFile(temporary_, "rb+")) {
            flushed = flushToDisk(f);
            flushed = std::fclose(f) == 0 && flushed;
        }
        if (!flushed)
            return false;
        std::error_code error;
        const bool replaced = replaceWithTemp(temporary_, pathFromUtf8(target_.toStdString()), error);
        temporary_.clear();  // renamed, or removed by the failed replacement
        removal_.release();
        return replaced;
    }

private:
    QPrinter& printer_;
    QString target_;
    std::filesystem::path temporary_;  // removed unless committed
    RemovedOnSignal removal_;
};

} // namespace

int estimatedPages(const CodeEditor& editor, const QPrinter& printer)
{
    const double lineHeight = std::max(1.0, QFontMetricsF(printedFont(editor), &printer).height());
    const int linesPerPage = std::max(1, int(pageArea(printer).height() / lineHeight));
    int pages = std::max(1, (editor.lineCount() + linesPerPage - 1) / linesPerPage);
    if (printer.toPage() > 0)
        pages = std::min(pages, printer.toPage());
    if (printer.fromPage() > 0)
        pages = std::max(0, pages - printer.fromPage() + 1);
    return pages;
}

PrintOutcome printDocument(CodeEditor& editor, QPrinter& printer, QWidget* window, const QString& what)
{
    PdfTarget pdf(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return {};
    editor.SendScintilla(Base::SCI_SETPRINTMAGNIFICATION, 0L);
    editor.SendScintilla(Base::SCI_SETPRINTWRAPMODE, long(Base::SC_WRAP_NONE));

    BusyIndicator busy(window, what, BusyIndicator::Stop::ByMegse);
    const QRect area = pageArea(printer);
    const long end = editor.SendScintilla(Base::SCI_GETLENGTH);
    const int fromPage = printer.fromPage();
    const int toPage = printer.toPage();
    const bool reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    // The print system makes the copies where it can.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    bool newPageNeeded = false;
    int drawn = 0;

    // Draws (or with `render` false only measures) the page from `from`;
    // gives where the next page starts, or -1 when the job is to end.
    auto page = [&](long from, long to, bool render) -> long {
        if (render) {
            if (newPageNeeded && !printer.newPage())
                return -1;
            newPageNeeded = true;
            ++drawn;
        }
        QRect pageRect = area;
        const long next = editor.SendScintilla(Base::SCI_FORMATRANGE, render, &painter, pageRect, from, to);
        busy.progress(end > 0 ? double(next) / double(end) : -1);
        return busy.cancelled() ? -1 : next;
    };

    bool ok = true;
    for (int copy = 0; copy < copies && ok; ++copy) {
        std::vector<std::pair<long, long>> later;  // pages kept for the reverse order
        long position = 0;
        for (int number = 1; position < end && ok; ++number) {
            if (toPage > 0 && number > toPage)
                break;
            const bool inRange = fromPage == 0 || number >= fromPage;
            const long next = page(position, end, inRange && !reverse);
            if (next < 0 || next <= position) {
                ok = next >= 0;
                break;
            }
            if (inRange && reverse)
                later.emplace_back(position, next);
            position = next;
        }
        for (auto it = later.rbegin(); ok && it != later.rend(); ++it)
            ok = page(it->first, it->second, true) >= 0;
        if (copy == 0 && !ok)
            break;
    }
    if (busy.cancelled()) {
        printer.abort();
        painter.end();
        return {PrintResult::Cancelled, drawn};
    }
    if (!painter.end() || !ok || !pdf.commit())
        return {PrintResult::Failed, drawn};
    return {PrintResult::Printed, drawn / copies};
}

} // namespace vordex::gui
