#pragma once
// The one-line calculator under the editors: paste-into-source button, angle
// unit, normal form, the expression, the number of decimals, the result and
// the paste-into-NC button.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace vordex::gui {

class CalculatorBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 25;

    explicit CalculatorBar(QWidget* parent = nullptr);

    // The start-up choices: decimals 0..9, degrees or radians, normal form.
    void applyStartOptions(int decimals, bool degrees, bool normalForm);

    QToolButton* Forrasba;
    QWidget* Degrad;
    QRadioButton* Deg;
    QRadioButton* RAD;
    QCheckBox* Normalalak;
    QComboBox* Szamolando;
    QComboBox* TizedesekSzama;
    QLineEdit* Eredmeny;
    QToolButton* NCbe;
};

} // namespace vordex::gui
