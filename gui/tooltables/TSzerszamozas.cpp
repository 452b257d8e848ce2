/*
 * Fills a modal window with the tables built from the NC text and lets the user search, extend and
 * print them. Each showing runs FormShow, which takes name, text and font through the callbacks in
 * env_, has tables_ build the content, and sets title, width and buttons by the kind of file
 * found. showLines is the one way text gets into the editor, either replacing what is there or
 * adding below it. Searching borrows the main window's search dialog, so the search text and
 * options are shared with it.
 */
#include "gui/tooltables/TSzerszamozas.h"

#include "gui/editor/CodeEditor.h"
#include "gui/widgets/ContextHelp.h"
#include "gui/editor/Kereses.h"
#include "gui/editor/TKerAbl.h"
#include "core/tooltables/ToolWindowPlacement.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace vordex::gui {
namespace {

QPushButton* boldButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

TSzerszamozas::TSzerszamozas(ToolWindowEnvironment environment, QWidget* parent)
    : QDialog(parent), env_(std::move(environment))
{
    setObjectName(QStringLiteral("Szerszamozas"));
    setWindowTitle(QStringLiteral("Vordex - Szerszámozás"));
    resize(602, 635);
    setModal(true);

    SzerszamEdit = new CodeEditor(CodeEditor::Language::Nc, this);
    SzerszamEdit->setObjectName(QStringLiteral("SzerszamEdit"));
    SzerszamEdit->setReadOnly(true);
    SzerszamEdit->setColouring(false);
    SzerszamEdit->setLineNumbers(false);
    SzerszamEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SzerszamEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button2 = boldButton(QStringLiteral("Az összes szerszám megjelenítése"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = boldButton(QStringLiteral("Nyomtat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch factor gives the table the extra height when the window grows; the buttons keep
    // theirs.
    layout->addWidget(SzerszamEdit, 1);
    layout->addWidget(Button2);
    layout->addWidget(Button1);

    Action1 = new QAction(this);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action1->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    Action1->setToolTip(QStringLiteral("ASzerszamozasKeres"));
    AUjraKeres = new QAction(this);
    AUjraKeres->setObjectName(QStringLiteral("AUjraKeres"));
    AUjraKeres->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    // The actions sit in no menu or toolbar here, so their shortcuts work only because they are
    // added to the window itself.
    addAction(Action1);
    addAction(AUjraKeres);

    // Lets eventFilter see Escape before the editor does.
    SzerszamEdit->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TSzerszamozas::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSzerszamozas::Button2Click);
    connect(Action1, &QAction::triggered, this, &TSzerszamozas::Action1Execute);
    connect(AUjraKeres, &QAction::triggered, this, &TSzerszamozas::AUjraKeresExecute);
}

void TSzerszamozas::showEvent(QShowEvent* event)
{
    // The content, size and position are set before the base class handles the event.
    FormShow();
    QDialog::showEvent(event);
}

void TSzerszamozas::FormShow()
{
    const QString name = env_.fileName();
    // The callback returns a view of the text, so it goes straight into build and is not stored
    // here.
    const ToolTables::Content content = tables_.build(env_.text(), name.toStdString());
    setWindowTitle(name);
    SzerszamEdit->setTextFont(env_.font());
    placeOverMainWindow(toolWindowWidthFactor(content.kind));
    Button1->setEnabled(content.kind != ToolFileKind::Other);
    // Showing the window again also re-enables the button that Button2Click disabled, since load
    // has then replaced the extended text.
    Button2->setVisible(content.kind == ToolFileKind::Siemens);
    Button2->setEnabled(content.kind == ToolFileKind::Siemens);
    showLines(content.lines, false);
}

// Joins the lines with newlines between them and none at the end: "a" and "b" load as "a\nb". When
// appending, a newline also goes in front, giving "\na\nb", so the first new line does not run on
// from the last line of the table. An empty list loads as empty text and appends nothing.
void TSzerszamozas::showLines(const std::vector<std::string>& lines, bool append)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 || append)
            text.push_back('\n');
        text += lines[i];
    }
    if (append)
        SzerszamEdit->appendText(text);
    else
        SzerszamEdit->load(text);
}

void TSzerszamozas::placeOverMainWindow(double widthFactor)
{
    // Without a main window the dialog keeps its present size and place.
    QWidget* main = env_.mainWindow;
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    const ToolWindowRect place =
        toolWindowPlacement({frame.left(), frame.top(), frame.width(), frame.height()}, widthFactor);
    resize(place.width, place.height);
    move(place.left, place.top);
}

void TSzerszamozas::Button1Click()
{
    // The print dialog sets up this same printer object, so the choices made there apply to
    // printTo. Cancel, or a missing callback, prints nothing.
    QsciPrinter printer(QPrinter::HighResolution);
    if (!env_.printDialog || !env_.printDialog(printer, this))
        return;
    printer.setDocName(windowTitle());
    SzerszamEdit->printTo(printer);
}

// The list goes below the table, where nobody would see it arrive: the
// table scrolls to the empty line that opens it, with the caret there.
void TSzerszamozas::Button2Click()
{
    const int first = SzerszamEdit->lines();
    showLines(tables_.allTools(), true);
    // A second click would append the same list again; FormShow enables the button for the next
    // showing.
    Button2->setEnabled(false);
    SzerszamEdit->setCursorPosition(first, 0);
    SzerszamEdit->setFirstVisibleLine(first);
    SzerszamEdit->setFocus();
}

// The table is an editor, which keeps Escape to itself; in this window the
// key closes it, wherever the focus is.
bool TSzerszamozas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SzerszamEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with a modifier still reaches the editor. Returning true for the plain key keeps
        // the editor from handling it as well.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSzerszamozas::Action1Execute()
{
    // The dialog comes first because it may change the text; the search then runs only after OK
    // and with something to look for. The callback, searchDialog and dialogs are used unchecked
    // and must be set.
    if (env_.showSearchDialog() && !env_.searchDialog->Edit1->text().isEmpty())
        KeresRichEditben(SzerszamEdit, env_.searchDialog->Edit1->text(), *env_.dialogs, nullptr,
                         env_.searchDialog->options());
}

void TSzerszamozas::AUjraKeresExecute()
{
    // Starts as true because an existing search text is reused without asking. The dialog opens
    // only when there is none, and the text is tested again since OK can be pressed with the field
    // still empty.
    bool accepted = true;
    if (env_.searchDialog->Edit1->text().isEmpty())
        accepted = env_.showSearchDialog();
    if (!accepted || env_.searchDialog->Edit1->text().isEmpty())
        return;
    KeresRichEditben(SzerszamEdit, env_.searchDialog->Edit1->text(), *env_.dialogs, nullptr,
                     env_.searchDialog->options());
}

} // namespace vordex::gui
