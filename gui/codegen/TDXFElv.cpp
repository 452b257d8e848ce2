/*
 * Shows one DXF separator profile at a time and passes each user action straight to the editor
 * object, which holds the data. Control runs in a circle: a control's signal calls the editor, and
 * where the action can change other controls, refresh() copies the editor's state back into them.
 * Opening the dialog hands the remembered position to the editor, and closing it stores the
 * position again. The handlers listen to signals that only the user can cause, so refresh() does
 * not trigger further edits.
 */
#include "gui/codegen/TDXFElv.h"

#include "gui/widgets/ContextHelp.h"
#include "gui/codegen/ProfileButtons.h"
#include "gui/codegen/ProfileNameDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vordex::gui {
namespace {

// A radio button set by the dialog: neither of the two may be checked, so
// the group's exclusiveness is off for a moment.
void setChecked(QRadioButton* button, bool checked)
{
    // Nothing to do when the state already fits; this also avoids touching the group's
    // exclusiveness without need.
    if (button->isChecked() == checked)
        return;
    const QSignalBlocker blocker(button);
    // Qt refuses to uncheck the checked button of an exclusive group, so without this a profile
    // with neither version could not be shown after one that has a version.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

void setText(QLineEdit* edit, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // Setting a text moves the cursor to the end and drops the undo history, so an equal text is
    // left untouched.
    if (edit->text() != shown)
        edit->setText(shown);
}

} // namespace

// The editor is built from env_, not from the parameter, which has already been moved from. This
// relies on env_ being declared before editor_ in the class. The dialogs pointer is dereferenced
// here and must not be null.
TDXFElv::TDXFElv(std::filesystem::path seqIni, ProfileDialogEnvironment env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      env_(std::move(env)), editor_(std::move(seqIni), env_.mayWrite, *env_.dialogs)
{
    setObjectName(QStringLiteral("DXFElv"));
    setWindowTitle(QStringLiteral("A DXF állomány feldolgozásának paraméterei"));
    setModal(true);
    setHelpTopic(this, 1514);
    createControls();
    refresh(false);
}

void TDXFElv::createControls()
{
    SEQ = new QComboBox(this);
    SEQ->setObjectName(QStringLiteral("SEQ"));
    SEQ->setMinimumWidth(200);
    // The activated signal comes from a choice by the user, not from setCurrentIndex(), so
    // refilling the list in refresh() cannot select a profile by itself.
    connect(SEQ, &QComboBox::activated, this, [this](int index) {
        editor_.selectProfile(index);
        refresh(true);
        SEQ->setFocus();
    });

    KerekitesValaszto = new QComboBox(this);
    KerekitesValaszto->setObjectName(QStringLiteral("KerekitesValaszto"));
    KerekitesValaszto->setEditable(true);
    KerekitesValaszto->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : roundingItems())
        KerekitesValaszto->addItem(QString::fromStdString(item));
    // Adding the first item to an empty box selects it. Going back to -1 lets the caption text
    // stand there until refresh(true) loads a profile's rounding.
    KerekitesValaszto->setCurrentIndex(-1);
    KerekitesValaszto->setEditText(QStringLiteral("Kerekítés"));
    connect(KerekitesValaszto, &QComboBox::activated, this,
            [this](int index) { editor_.selectRounding(index); });
    // Typed text counts as the item it spells, otherwise as no item.
    connect(KerekitesValaszto->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.selectRounding(KerekitesValaszto->findText(text)); });

    DXFVerzio = new QGroupBox(QStringLiteral("DXF verzió"), this);
    DXFVerzio->setObjectName(QStringLiteral("DXFVerzio"));
    RBDXFverR13 = new QRadioButton(QStringLiteral("R13"), DXFVerzio);
    RBDXFverR13->setObjectName(QStringLiteral("RBDXFverR13"));
    RBDXFVer2012 = new QRadioButton(QStringLiteral("2012"), DXFVerzio);
    RBDXFVer2012->setObjectName(QStringLiteral("RBDXFVer2012"));
    auto* versions = new QHBoxLayout(DXFVerzio);
    versions->addWidget(RBDXFverR13);
    versions->addWidget(RBDXFVer2012);
    // The editor is told about clicks only; refresh() sets the buttons through setChecked(), which
    // does not emit clicked.
    connect(RBDXFverR13, &QRadioButton::clicked, this, [this] { editor_.clickR13(); });
    connect(RBDXFVer2012, &QRadioButton::clicked, this, [this] { editor_.click2012(); });

    // Makes one separator edit box and ties it to its place in the editor. The signal textEdited
    // is not sent for setText(), so showing a profile does not write it back.
    auto separator = [this](const char* name, SeparatorBox which) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        connect(edit, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { editor_.editText(which, text.toStdString()); });
        return edit;
    };
    SectionValaszto = separator("SectionValaszto", SeparatorBox::Section);
    PolyLineValaszto = separator("PolyLineValaszto", SeparatorBox::PolyLine);
    PontValaszto = separator("PontValaszto", SeparatorBox::Pont);

    const ProfileButtons buttons = createProfileButtons(*this, SEQ);
    AUj = buttons.AUj;
    ATorol = buttons.ATorol;
    Button1 = buttons.Button1;
    Button2 = buttons.Button2;
    BitBtn1 = buttons.BitBtn1;
    BitBtn2 = buttons.BitBtn2;
    Form7 = new TForm7(this);
    connect(AUj, &QAction::triggered, this, [this] {
        // The editor receives a function instead of a name, so the question is put from inside
        // AUjExecute().
        editor_.AUjExecute([this] { return askProfileName(*Form7, env_.runModal); });
        // The rounding box keeps what it shows after a new profile, whereas deleting reloads it.
        refresh(false);
        SEQ->setFocus();
    });
    connect(ATorol, &QAction::triggered, this, [this] {
        editor_.ATorolExecute();
        refresh(true);
        SEQ->setFocus();
    });


    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("DXF adatok kerekítése ennyi tizedesre:"), KerekitesValaszto);
    form->addRow(DXFVerzio);
    form->addRow(QStringLiteral("Az elemek rész bevezető karakterlánca:"), SectionValaszto);
    form->addRow(QStringLiteral("A PolyLine bevezető karakterlánca:"), PolyLineValaszto);
    form->addRow(QStringLiteral("A PolyLine pontjait elválasztó karakterlánc:"), PontValaszto);
    // The layouts made without a parent, here and by createProfileButtons(), are taken over when
    // they are added to this one.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons.listRow);
    layout->addLayout(form);
    layout->addLayout(buttons.closeRow);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDXFElv::refresh(bool loaded)
{
    {
        // Clearing and refilling move the current index several times; the box stays silent until
        // the editor's selection is set.
        const QSignalBlocker blocker(SEQ);
        SEQ->clear();
        for (const std::string& name : editor_.SEQ().names())
            SEQ->addItem(QString::fromStdString(name));
        SEQ->setCurrentIndex(editor_.SEQ().selected());
    }
    setChecked(RBDXFverR13, editor_.r13Checked());
    setChecked(RBDXFVer2012, editor_.r2012Checked());
    setText(SectionValaszto, editor_.text(SeparatorBox::Section));
    setText(PolyLineValaszto, editor_.text(SeparatorBox::PolyLine));
    setText(PontValaszto, editor_.text(SeparatorBox::Pont));
    if (loaded) {
        const QSignalBlocker blocker(KerekitesValaszto);
        KerekitesValaszto->setCurrentIndex(editor_.rounding());
    }
    ATorol->setEnabled(editor_.deleteEnabled());
    // The command and its button are set separately from the same answer, so keep both lines
    // together.
    Button2->setEnabled(editor_.deleteEnabled());
}

void TDXFElv::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new opening.
    if (event->spontaneous())
        return;
    // Without a place to remember it, the position starts at 0. The editor must be activated
    // before refresh(), which only reads from it.
    editor_.FormActivate(env_.remembered ? *env_.remembered : 0);
    refresh(true);
    SEQ->setFocus();
}

void TDXFElv::done(int result)
{
    // Accepting, rejecting and closing a visible dialog all end in done(), so the position is
    // stored whichever way the user leaves.
    if (env_.remembered)
        *env_.remembered = editor_.FormClose();
    QDialog::done(result);
}

} // namespace vordex::gui
