#pragma once
// The tool window: the tool offsets and zero offsets of the NC program in
// the right-hand editor as a read-only table, searchable with the main
// window's search dialog and printable. Rebuilt from the editor's text each
// time it is shown.

#include "core/tooltables/ToolTables.h"
#include "core/platform/Dialogs.h"

#include <QDialog>

#include <functional>
#include <string_view>

class QAction;
class QPrinter;
class QPushButton;

namespace vordex::gui {

class CodeEditor;
class TKerAbl;

// What the window takes from the main window.
struct ToolWindowEnvironment {
    QWidget* mainWindow = nullptr;
    Dialogs* dialogs = nullptr;
    TKerAbl* searchDialog = nullptr;
    // The NC document's file name as its label shows it, and its text.
    std::function<QString()> fileName;
    std::function<std::string_view()> text;
    std::function<QFont()> font;
    // The shared search dialog shown modally: true on OK.
    std::function<bool()> showSearchDialog;
    // The print dialog: true to print.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
};

class TSzerszamozas : public QDialog {
    Q_OBJECT
public:
    explicit TSzerszamozas(ToolWindowEnvironment environment, QWidget* parent = nullptr);

    CodeEditor* SzerszamEdit = nullptr;
    QPushButton* Button1 = nullptr;  // "Nyomtat"
    QPushButton* Button2 = nullptr;  // "Az összes szerszám megjelenítése"
    QAction* Action1 = nullptr;      // Ctrl+F
    QAction* AUjraKeres = nullptr;   // Ctrl+L

    // Builds the content from the NC editor, as showing the window does.
    void FormShow();
    void Button1Click();
    void Button2Click();
    void Action1Execute();
    void AUjraKeresExecute();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLines(const std::vector<std::string>& lines, bool append);
    void placeOverMainWindow(double widthFactor);

    ToolWindowEnvironment env_;
    ToolTables tables_;
};

} // namespace vordex::gui
