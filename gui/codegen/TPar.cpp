/*
 * Shows the settings of one code-generation profile in combo boxes that are created in a loop and
 * found by their CodeBox value. Each choice goes to the editor object first, and refresh() then
 * redraws every control from the editor, so the boxes hold no state of their own. The same round
 * follows selecting, adding or deleting a profile. Opening gives the editor the remembered
 * position, and closing writes the position back.
 */
#include "gui/codegen/TPar.h"

#include "gui/widgets/ContextHelp.h"
#include "gui/codegen/ProfileButtons.h"
#include "gui/codegen/ProfileNameDialog.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vordex::gui {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The three factor and the three axis boxes share a line each; the others
// stand one under the other with their own label.
struct Row {
    // Pairs a label with its box; the order of the table below is the order on screen.
    const char* label;
    CodeBox box;
};
const Row kOptionRows[] = {
    {"Megjegyzés", CodeBox::Megj},
    {"G kód megadása", CodeBox::G_KOD},
    {"G02/G03", CodeBox::G2G3},
    {"Rádiusz", CodeBox::Radiusz},
    {"Félkörnél nagyobb  körív:", CodeBox::FELKOR},
    {"Tizedesjegyek", CodeBox::Tizedesek},
    {"Mélység", CodeBox::Melyseg},
    {"PolyLine feldolgozása eszerint:", CodeBox::DXF},
};

} // namespace

// The editor takes its values from env_, since the parameter is already moved from; env_ must
// therefore stay declared before editor_. The dialogs pointer is dereferenced and must not be
// null.
TPar::TPar(ProfileFiles files, ProfileDialogEnvironment env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      env_(std::move(env)), editor_(std::move(files), env_.mayWrite, *env_.dialogs)
{
    setObjectName(QStringLiteral("Par"));
    setWindowTitle(QStringLiteral("Vordex - NC kód generálás paraméterei"));
    setModal(true);
    setHelpTopic(this, 1514);
    createControls();
    refresh();
}

void TPar::createControls()
{
    auto* grid = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    // All boxes are made before any is placed, because box() returns null until its slot is
    // filled.
    for (int i = 0; i < kCodeBoxes; ++i) {
        const auto which = static_cast<CodeBox>(i);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromUtf8(codeBoxInfo(which).control));
        for (const std::string& item : codeBoxInfo(which).items)
            combo->addItem(qs(item));
        // Only a user's choice sends activated, so the index changes made in refresh() do not come
        // back here as edits. Redrawing afterwards shows what the editor holds, even if that
        // differs from the item picked.
        connect(combo, &QComboBox::activated, this, [this, which](int index) {
            editor_.selectOption(which, index);
            refresh();
        });
        boxes_[static_cast<std::size_t>(i)] = combo;
    }
    int row = 0;
    // Puts a caption on one grid row and three boxes for X, Y and Z on the next. The boxes are
    // found by adding 0, 1 and 2 to the first value, so the three enumerators must follow each
    // other in that order.
    auto axisLine = [&](const char* caption, CodeBox first) {
        grid->addWidget(label(caption), row++, 0, 1, 2);
        auto* line = new QHBoxLayout;
        const char* letters[] = {"X", "Y", "Z"};
        for (int k = 0; k < 3; ++k) {
            line->addWidget(label(letters[k]));
            line->addWidget(box(static_cast<CodeBox>(static_cast<int>(first) + k)), 1);
        }
        grid->addLayout(line, row++, 0, 1, 2);
    };
    axisLine("Kimenetnél a CAD koordináta-rendszer szorzói:", CodeBox::CAD_X_MUL);
    axisLine("CAD koordináta-rendszer tengelyei az NC gépen:", CodeBox::CAD_X);
    // The two calls above use rows 0 to 3, so the eight options take rows 4 to 11. The counter
    // moves on only with the second widget, which keeps label and box on one row.
    for (const Row& option : kOptionRows) {
        grid->addWidget(label(option.label), row, 0);
        grid->addWidget(box(option.box), row++, 1);
    }
    box(CodeBox::DXF)->setMinimumWidth(200);

    Nevek = new QComboBox(this);
    Nevek->setObjectName(QStringLiteral("Nevek"));
    Nevek->setMinimumWidth(200);
    connect(Nevek, &QComboBox::activated, this, [this](int index) {
        editor_.selectProfile(index);
        refresh();
        Nevek->setFocus();
    });

    // The buttons need the list of names to exist, since they are laid out beside it.
    const ProfileButtons buttons = createProfileButtons(*this, Nevek);
    AUj = buttons.AUj;
    ATorol = buttons.ATorol;
    Button1 = buttons.Button1;
    Button2 = buttons.Button2;
    BitBtn1 = buttons.BitBtn1;
    BitBtn2 = buttons.BitBtn2;
    Form8 = new TForm8(this);
    connect(AUj, &QAction::triggered, this, [this] {
        // The name is asked for through a callback that the editor runs; Form8 is made once and
        // shown anew for each question.
        editor_.AUjExecute([this] { return askProfileName(*Form8, env_.runModal); });
        refresh();
        Nevek->setFocus();
    });
    connect(ATorol, &QAction::triggered, this, [this] {
        editor_.ATorolExecute();
        refresh();
        Nevek->setFocus();
    });


    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons.listRow);
    layout->addLayout(grid);
    layout->addLayout(buttons.closeRow);
    // Fixes the dialog to the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPar::refresh()
{
    for (int i = 0; i < kCodeBoxes; ++i) {
        const auto which = static_cast<CodeBox>(i);
        QComboBox* combo = box(which);
        // Stops the index changes below from being signalled while a box is half filled.
        const QSignalBlocker blocker(combo);
        // This box's items come from the editor and can change between calls, so they are rebuilt
        // each time. The other boxes keep the fixed items they got in createControls().
        if (which == CodeBox::DXF) {
            combo->clear();
            for (const std::string& item : editor_.items(which))
                combo->addItem(qs(item));
        }
        // Must come after the refill, since clearing the box loses its index; -1 would show no
        // item.
        combo->setCurrentIndex(editor_.shown(which));
    }
    {
        const QSignalBlocker blocker(Nevek);
        Nevek->clear();
        for (const std::string& name : editor_.Nevek().names())
            Nevek->addItem(qs(name));
        Nevek->setCurrentIndex(editor_.Nevek().selected());
    }
    // The delete command and its button take the same state and have to be changed together.
    ATorol->setEnabled(editor_.deleteEnabled());
    Button2->setEnabled(editor_.deleteEnabled());
}

void TPar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new opening.
    if (event->spontaneous())
        return;
    // The position falls back to 0 when none is kept. Activating comes first because refresh()
    // only copies what the editor already has.
    editor_.FormActivate(env_.remembered ? *env_.remembered : 0);
    refresh();
    Nevek->setFocus();
}

void TPar::done(int result)
{
    // OK, cancel and the window's close button all pass through done(), so the position is kept in
    // each case.
    if (env_.remembered)
        *env_.remembered = editor_.FormClose();
    QDialog::done(result);
}

} // namespace vordex::gui
