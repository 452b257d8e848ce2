#include "gui/calc/CalculatorBar.h"

#include "gui/widgets/FontMapping.h"
#include "core/calc/CalculatorLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include "gui/editor/CodeEditor.h"
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace vordex::gui {
namespace {

constexpr int PasteButtonWidth = 25;
constexpr int DegradWidth = 90;
constexpr int TizedesekSzamaWidth = 33;
constexpr int EredmenyWidth = 264;
// The expression takes the room between the left and the right group; the
// narrowest window still leaves it this much.
constexpr int SzamolandoMinimumWidth = 120;

QToolButton* pasteButton(QWidget* parent, const char* name, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(QStringLiteral("^"));
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedWidth(PasteButtonWidth);
    button->setEnabled(false);  // nothing to paste into until a document is open
    return button;
}

// The character a key event types, with Enter and Esc as their control
// characters; 0 for keys that type nothing or more than one character.
char32_t typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return EscKey;
    default:
        break;
    }
    const QList<uint> text = event.text().toUcs4();
    // Control characters of Ctrl combinations are editing commands, not text.
    if (text.size() != 1 || text.front() < 0x20)
        return 0;
    return text.front();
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
    units->setContentsMargins(2, 0, 2, 0);
    units->setSpacing(2);
    units->addWidget(Deg);
    units->addWidget(RAD);
    // 90 pixels as designed, wider only where the system font would cut "Deg" and "Rad".
    Degrad->setFixedWidth(std::max(DegradWidth, units->sizeHint().width()));

    Normalalak = new QCheckBox(QStringLiteral("Normálalak"), this);
    Normalalak->setObjectName(QStringLiteral("Normalalak"));

    Szamolando = new QComboBox(this);
    Szamolando->setObjectName(QStringLiteral("Szamolando"));
    Szamolando->setEditable(true);
    // The history is kept by the bar itself: Enter neither adds the line as
    // typed nor completes it from the list, which would put text the user
    // did not type into the expression.
    Szamolando->setInsertPolicy(QComboBox::NoInsert);
    Szamolando->setCompleter(nullptr);
    Szamolando->setToolTip(QStringLiteral("Beépített soreditoros számológép"));
    QFont bold = Szamolando->font();
    bold.setBold(true);
    Szamolando->setFont(bold);
    Szamolando->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Szamolando->setMinimumContentsLength(1);
    Szamolando->setMinimumWidth(SzamolandoMinimumWidth);
    Szamolando->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    TizedesekSzama = new QComboBox(this);
    TizedesekSzama->setObjectName(QStringLiteral("TizedesekSzama"));
    for (int i = 0; i <= 9; ++i)
        TizedesekSzama->addItem(QString::number(i));
    TizedesekSzama->setToolTip(QStringLiteral("Tizedesek száma"));
    TizedesekSzama->setFixedWidth(TizedesekSzamaWidth);

    Eredmeny = new QLineEdit(this);
    Eredmeny->setObjectName(QStringLiteral("Eredmeny"));
    Eredmeny->setReadOnly(true);
    Eredmeny->setFocusPolicy(Qt::ClickFocus);  // can be copied from, but Tab passes it by
    Eredmeny->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Eredmeny->setFont(pixelFont(QStringLiteral("Times New Roman"), 16, true));
    QPalette palette = Eredmeny->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    Eredmeny->setPalette(palette);
    Eredmeny->setFixedWidth(EredmenyWidth);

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

    // Keys reach the combo box, which hands them to its line edit by a direct
    // call; a key sent to the line edit itself passes only the second filter.
    Szamolando->installEventFilter(this);
    Szamolando->lineEdit()->installEventFilter(this);
    connect(Szamolando, &QComboBox::editTextChanged, this, &CalculatorBar::SzamolandoChange);
    connect(TizedesekSzama, &QComboBox::currentIndexChanged, this, &CalculatorBar::TizedesekSzamaChange);
    // Programmatic checks count like clicks, so the evaluator always follows
    // what the controls show.
    connect(Deg, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DegClick();
    });
    connect(RAD, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RADClick();
    });
    connect(Normalalak, &QCheckBox::toggled, this, &CalculatorBar::NormalalakClick);
    connect(Forrasba, &QToolButton::clicked, this, &CalculatorBar::ForrasbaClick);
    connect(NCbe, &QToolButton::clicked, this, &CalculatorBar::NCbeClick);

    SzamolandoChange();
}

void CalculatorBar::applyStartOptions(int decimals, bool degrees, bool normalForm)
{
    {
        const QSignalBlocker blockDecimals(TizedesekSzama);
        const QSignalBlocker blockDeg(Deg);
        const QSignalBlocker blockRad(RAD);
        const QSignalBlocker blockNormal(Normalalak);
        TizedesekSzama->setCurrentIndex(std::clamp(decimals, 0, TizedesekSzama->count() - 1));
        (degrees ? Deg : RAD)->setChecked(true);
        Normalalak->setChecked(normalForm);
    }
    szamologep_.TizedesekBeallit(TizedesekSzama->currentIndex());
    szamologep_.SzogEgysegBeallit(degrees ? "DEG" : "RAD");
    szamologep_.NormalalakBeallit(normalForm);
    SzamolandoChange();
}

void CalculatorBar::setPasteTargets(CodeEditor* forras, CodeEditor* ncKod)
{
    forras_ = forras;
    ncKod_ = ncKod;
}

void CalculatorBar::insertAtCaret(CodeEditor* editor, const QString& text)
{
    if (!editor)
        return;
    if (text.isEmpty() || !editor->hasSelection()) {
        editor->insertSelected(text);
        return;
    }
    // A paste replaces the selection: removing it and inserting the result
    // are one undo step.
    editor->beginUndoAction();
    editor->removeSelection();
    editor->insertSelected(text);
    editor->endUndoAction();
}

// ---------------------------------------------------------------------------
// Handlers

void CalculatorBar::SzamolandoChange()
{
    const CalcResult result = szamologep_.Kiertekel(Szamolando->currentText().toStdString());
    QString shown;
    QString message = QString::fromStdString(result.message);
    if (result.code == 0) {
        shown = QString::fromStdString(szamologep_.EredmenyFormaz(result.value));
        // The evaluator reports a value beyond the range as bad data; should
        // one slip through, it is still no number to show.
        if (shown.isEmpty())
            message = QString::fromUtf8(Szamologep::HibaSzoveg(Szamologep::HibasAdat));
    }
    Eredmeny->setText(shown);
    Eredmeny->setCursorPosition(0);
    message_ = message;
    emit messageChanged(message_);
}

bool CalculatorBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == Szamolando || watched == Szamolando->lineEdit()))
        return SzamolandoKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool CalculatorBar::SzamolandoKeyPress(QKeyEvent* event)
{
    const char32_t key = typedCharacter(*event);
    if (key == 0)
        return false;
    QLineEdit* line = Szamolando->lineEdit();
    const bool selectionFromStart = line->hasSelectedText() && line->selectionStart() == 0;
    switch (lineKeyAction(key, line->text().toStdString(), Eredmeny->text().toStdString(), selectionFromStart)) {
    case LineKey::Insert:
        return false;
    case LineKey::Swallow:
        return true;
    case LineKey::Clear:
        if (line->text().isEmpty())
            SzamolandoChange();
        else
            Szamolando->setEditText(QString());
        return true;
    case LineKey::TakeResult:
        takeResult();
        return true;
    case LineKey::AppendAtEnd:
        line->deselect();
        line->setCursorPosition(int(line->text().size()));
        return false;  // the line edit types the character at the end
    }
    return false;
}

// Enter: the expression goes to the top of the history and the result
// becomes the expression, all of it selected, so that an operator continues
// the calculation and anything else starts a new one.
void CalculatorBar::takeResult()
{
    const QString expression = Szamolando->currentText();
    const QString result = Eredmeny->text();

    std::vector<std::string> history;
    history.reserve(std::size_t(Szamolando->count()));
    for (int i = 0; i < Szamolando->count(); ++i)
        history.push_back(Szamolando->itemText(i).toStdString());
    rememberExpression(history, expression.toStdString());
    {
        // Refilling the list moves the combo box's current item and with it
        // the line; none of that is an expression to evaluate.
        const QSignalBlocker block(Szamolando);
        Szamolando->clear();
        for (const std::string& item : history)
            Szamolando->addItem(QString::fromStdString(item));
        Szamolando->setCurrentIndex(-1);
    }
    Szamolando->setEditText(result);
    Szamolando->lineEdit()->selectAll();
}

void CalculatorBar::TizedesekSzamaChange(int index)
{
    if (index < 0)
        return;
    szamologep_.TizedesekBeallit(index);
    SzamolandoChange();
}

void CalculatorBar::DegClick()
{
    szamologep_.SzogEgysegBeallit("DEG");
    SzamolandoChange();
}

void CalculatorBar::RADClick()
{
    szamologep_.SzogEgysegBeallit("RAD");
    SzamolandoChange();
}

void CalculatorBar::NormalalakClick()
{
    szamologep_.NormalalakBeallit(Normalalak->isChecked());
    SzamolandoChange();
}

void CalculatorBar::ForrasbaClick()
{
    if (forras_ && forras_->isEnabled())
        insertAtCaret(forras_, Eredmeny->text());
}

void CalculatorBar::NCbeClick()
{
    if (ncKod_ && ncKod_->isEnabled())
        insertAtCaret(ncKod_, Eredmeny->text());
}

} // namespace vordex::gui
