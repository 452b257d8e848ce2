/*
 * Builds the panel from the command table: the constructor makes two framed sides and asks for the
 * buttons of each side and row, and every table entry that matches becomes a button bound to its
 * command's action. The action pointers are read during construction, so the actions have to be
 * created first. No button pointers are kept; later lookups search the child widgets by the object
 * name that the table gave them.
 */
#include "gui/app/ControlPanel.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/ContextHelp.h"
#include "gui/widgets/FontMapping.h"
#include "gui/widgets/PanelButton.h"
#include "gui/widgets/StateLabel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

namespace vordex::gui {
namespace {

const QString kTimes = QStringLiteral("Times New Roman");

// The buttons of one side's row, in table order.
QHBoxLayout* buttonRow(QWidget* parent, PanelSide side, int rowNumber, const CommandActions& actions)
{
    // The row starts without a parent and is taken over when `arrange` adds it to the grid; the
    // buttons already belong to the side's frame.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (const CommandRow& entry : commandTable()) {
        // Commands without a button have a null `button`, so that test has to come first.
        if (!entry.button || entry.button->side != side || entry.button->row != rowNumber)
            continue;
        auto* button = new PanelButton(parent);
        button->setObjectName(QString::fromUtf8(entry.button->name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        // Clicking a button leaves the keyboard focus where it was, for example in an editor.
        button->setFocusPolicy(Qt::NoFocus);
        button->setDefaultAction(actions[entry.id]);
        // A default action can bring its own font along, so the panel's font is set after it.
        button->setFont(pixelFont(kTimes, 15));
        row->addWidget(button);
    }
    return row;
}

QLabel* stateLabel(QWidget* parent, const char* name)
{
    auto* label = new StateLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(pixelFont(kTimes, 13, true, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    return label;
}

QFrame* side(QWidget* parent, const char* name, int helpTopic)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromUtf8(name));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    setHelpTopic(frame, helpTopic);
    return frame;
}

// Caption and first row side by side, state label at the right edge; the
// document commands below.
void arrange(QFrame* frame, ClickLabel* caption, QLayout* row1, QLayout* row2, QLabel* state)
{
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption, 0, 0);
    // Left alignment keeps the buttons together at their natural width instead of spreading them
    // over the stretching column.
    grid->addLayout(row1, 0, 1, Qt::AlignLeft);
    grid->addWidget(state, 0, 2);
    // The second row spans all three columns, so a long one does not widen the caption's column.
    grid->addLayout(row2, 1, 0, 1, 3, Qt::AlignLeft);
    // Only the middle column stretches: it takes the spare width and so pushes the state label to
    // the right edge.
    grid->setColumnStretch(1, 1);
}

} // namespace

ControlPanel::ControlPanel(const CommandActions& actions, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Vezerles"));
    setFixedHeight(Height);

    Vezerles1 = side(this, "Vezerles1", 1521);
    Vezerles2 = side(this, "Vezerles2", 1522);
    // The NC side takes what is left and never asks for more: the window's
    // width is the layout's to decide, not the buttons'.
    Vezerles2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    Label1 = new ClickLabel(QStringLiteral("Forrásállomány"), Vezerles1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(pixelFont(kTimes, 19));
    Label2 = new ClickLabel(QStringLiteral("NC program"), Vezerles2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(pixelFont(kTimes, 19));
    Label2->setToolTip(QStringLiteral("Az NC program könyvtárának beállítása az Adatbázis segítségével"));

    ForrasAllapot = stateLabel(Vezerles1, "ForrasAllapot");
    NCKodAllapot = stateLabel(Vezerles2, "NCKodAllapot");

    arrange(Vezerles1, Label1, buttonRow(Vezerles1, PanelSide::Forras, 1, actions),
            buttonRow(Vezerles1, PanelSide::Forras, 2, actions), ForrasAllapot);
    arrange(Vezerles2, Label2, buttonRow(Vezerles2, PanelSide::NCKod, 1, actions),
            buttonRow(Vezerles2, PanelSide::NCKod, 2, actions), NCKodAllapot);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Vezerles1);
    // Only this side has a stretch factor, so width beyond what the source side asks for goes
    // here.
    layout->addWidget(Vezerles2, 1);
}

// The search is recursive, which it must be as the buttons are children of the side frames, not of
// the panel. Names have to be unique across both sides; an unknown one gives null.
QToolButton* ControlPanel::button(const QString& name) const { return findChild<QToolButton*>(name); }

QToolButton* ControlPanel::button(CommandId id) const
{
    const CommandRow& row = command(id);
    return row.button ? button(QString::fromUtf8(row.button->name)) : nullptr;
}

} // namespace vordex::gui
