#include "gui/app/ControlPanel.h"

#include "gui/app/ClickLabel.h"
#include "gui/app/ContextHelp.h"
#include "gui/app/FontMapping.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include <array>
#include <span>

namespace vordex::gui {
namespace {

struct ButtonEntry {
    const char* name;
    const char* action;
};

// First row: the side's own jobs; second row: its document commands.
constexpr std::array kForrasRow1{ButtonEntry{"SBFeldolgoz", "AFeldolgoz"},
                                 ButtonEntry{"SBFCodeStringAtir", "AForrasCodeStringAtir"}};
constexpr std::array kForrasRow2{
    ButtonEntry{"SBFUj", "AForrasUj"},         ButtonEntry{"SBFMegnyit", "AForrasMegnyit"},
    ButtonEntry{"SBFMent", "AForrasMent"},     ButtonEntry{"SBFMentMaskent", "AForrasMentMaskent"},
    ButtonEntry{"SBFBezar", "AForrasBezar"},   ButtonEntry{"SBFNyomtat", "AForrasNyomtat"},
};
constexpr std::array kNCRow1{
    ButtonEntry{"SBElkuld", "AElkuld"},     ButtonEntry{"SBFogad", "AFogad"},
    ButtonEntry{"SBTagol", "ATagol"},       ButtonEntry{"SBNagybetu", "ANagybetu"},
    ButtonEntry{"SBSzerszamozas", "ASzerszamozas"},
};
constexpr std::array kNCRow2{
    ButtonEntry{"SBNCUj", "ANCKodUj"},       ButtonEntry{"SBNCMegnyit", "ANCKodMegnyit"},
    ButtonEntry{"SBNCMent", "ANCKodMent"},   ButtonEntry{"SBNCMentMaskent", "ANCKodMentMaskent"},
    ButtonEntry{"SBNCBezar", "ANCKodBezar"}, ButtonEntry{"SBNCNyomtat", "ANCKodNyomtat"},
};

const QString kTimes = QStringLiteral("Times New Roman");

QHBoxLayout* buttonRow(QWidget* parent, std::span<const ButtonEntry> entries, const ActionMap& actions)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (const ButtonEntry& entry : entries) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromUtf8(entry.name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setDefaultAction(actions.value(QString::fromUtf8(entry.action)));
        button->setFont(pixelFont(kTimes, 15));
        row->addWidget(button);
    }
    return row;
}

QLabel* stateLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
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
    grid->addLayout(row1, 0, 1, Qt::AlignLeft);
    grid->addWidget(state, 0, 2);
    grid->addLayout(row2, 1, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
}

} // namespace

ControlPanel::ControlPanel(const ActionMap& actions, QWidget* parent) : QFrame(parent)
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

    arrange(Vezerles1, Label1, buttonRow(Vezerles1, kForrasRow1, actions),
            buttonRow(Vezerles1, kForrasRow2, actions), ForrasAllapot);
    arrange(Vezerles2, Label2, buttonRow(Vezerles2, kNCRow1, actions), buttonRow(Vezerles2, kNCRow2, actions),
            NCKodAllapot);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Vezerles1);
    layout->addWidget(Vezerles2, 1);
}

QToolButton* ControlPanel::button(const QString& name) const { return findChild<QToolButton*>(name); }

} // namespace vordex::gui
