#include "calc/CalculatorBar.h"

#include "app/FontMapping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace vordex::gui {
namespace {

QToolButton* pasteButton(QWidget* parent, const char* name, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(QStringLiteral("^"));
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedWidth(25);
    button->setEnabled(false);  // nothing to paste into until a document is open
    return button;
}

} // namespace

CalculatorBar::CalculatorBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Kalkulator"));
    setFixedHeight(Height);

    Forrasba = pasteButton(this, "Forrasba", "Forrásállományba eredményt beilleszt");

    Degrad = new QWidget(this);
    Degrad->setObjectName(QStringLiteral("Degrad"));
    Deg = new QRadioButton(QStringLiteral("Deg"), Degrad);
    Deg->setObjectName(QStringLiteral("Deg"));
    Deg->setChecked(true);
    RAD = new QRadioButton(QStringLiteral("Rad"), Degrad);
    RAD->setObjectName(QStringLiteral("RAD"));
    auto* units = new QHBoxLayout(Degrad);
    units->setContentsMargins(4, 0, 4, 0);
    units->addWidget(Deg);
    units->addWidget(RAD);

    Normalalak = new QCheckBox(QStringLiteral("Normálalak"), this);
    Normalalak->setObjectName(QStringLiteral("Normalalak"));

    Szamolando = new QComboBox(this);
    Szamolando->setObjectName(QStringLiteral("Szamolando"));
    Szamolando->setEditable(true);
    Szamolando->setInsertPolicy(QComboBox::NoInsert);
    Szamolando->setToolTip(QStringLiteral("Beépített soreditoros számológép"));
    QFont bold = Szamolando->font();
    bold.setBold(true);
    Szamolando->setFont(bold);
    Szamolando->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Szamolando->setMinimumContentsLength(12);
    Szamolando->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    TizedesekSzama = new QComboBox(this);
    TizedesekSzama->setObjectName(QStringLiteral("TizedesekSzama"));
    for (int i = 0; i <= 9; ++i)
        TizedesekSzama->addItem(QString::number(i));
    TizedesekSzama->setToolTip(QStringLiteral("Tizedesek száma"));

    Eredmeny = new QLineEdit(this);
    Eredmeny->setObjectName(QStringLiteral("Eredmeny"));
    Eredmeny->setReadOnly(true);
    Eredmeny->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Eredmeny->setFont(pixelFont(QStringLiteral("Times New Roman"), 16, true));
    QPalette palette = Eredmeny->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    Eredmeny->setPalette(palette);
    Eredmeny->setFixedWidth(220);

    NCbe = pasteButton(this, "NCbe", "NC programba eredményt beilleszt");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Forrasba);
    layout->addWidget(Degrad);
    layout->addWidget(Normalalak);
    layout->addWidget(Szamolando, 1);
    layout->addWidget(TizedesekSzama);
    layout->addWidget(Eredmeny);
    layout->addWidget(NCbe);
}

void CalculatorBar::applyStartOptions(int decimals, bool degrees, bool normalForm)
{
    TizedesekSzama->setCurrentIndex(decimals);
    (degrees ? Deg : RAD)->setChecked(true);
    Normalalak->setChecked(normalForm);
}

} // namespace vordex::gui
