#pragma once
// "Gépadatok": what the backplot is told of the current machine setup, its
// rapid rate and tool change time for the time estimate and, when checked,
// its travel limits. OK refuses limits whose minimum is above the maximum.

#include "core/ncprogram/MachineData.h"

#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;

namespace vordex {
class Dialogs;
}

namespace vordex::gui {

class MachineDataDialog : public QDialog {
    Q_OBJECT
public:
    MachineDataDialog(const QString& setup, const nc::MachineData& data, Dialogs* dialogs, QWidget* parent);
    // What the fields say (limits only when checked).
    nc::MachineData data() const;
    void accept() override;

private:
    Dialogs* dialogs_;
    QDoubleSpinBox* rapid_ = nullptr;
    QDoubleSpinBox* toolChange_ = nullptr;
    QGroupBox* limitsBox_ = nullptr;
    QDoubleSpinBox* min_[3] = {};
    QDoubleSpinBox* max_[3] = {};
};

} // namespace vordex::gui
