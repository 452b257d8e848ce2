#pragma once
// The port setup dialog: the machine list and, for the machine shown, the
// port, line settings and end character as radio buttons and a list. A view
// over PortSetupModel: every click goes to the model, and the controls show
// its state afterwards.

#include "core/serial/PortSetupModel.h"
#include "gui/widgets/ModalRun.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace vordex::gui {

class TForm5;

// What the dialog needs of the main window.
struct PortSetupWindow {
    std::function<bool()> PortBeallit;
    std::function<void()> portCleared;
    std::function<void(int setups)> portStateChanged;
    // How the name entry is shown modally.
    RunModal runModal;
    // Which of COM1 to COM12 the last probe could open.
    const std::array<bool, 12>* ElerhetoPortok = nullptr;
};

class TForm4 : public QDialog, private PortSetupHost {
    Q_OBJECT
public:
    TForm4(std::filesystem::path rs232Ini, bool mayWriteIni, TRS232& port, std::string& SorosBeallNev,
           Dialogs& dialogs, PortSetupWindow window, QWidget* parent = nullptr);
    ~TForm4() override;

    PortSetupModel& model() { return *model_; }
    QRadioButton* button(BoolArFlag flag) const { return buttons_[flag]; }

    QComboBox* VegeJel = nullptr;
    QComboBox* NCGep = nullptr;
    QPushButton* NewRSSetting = nullptr;
    QPushButton* SaveRSSetting = nullptr;
    QPushButton* DelRSSetting = nullptr;
    QPushButton* ActRSSettings = nullptr;
    QPushButton* OKRSSetting = nullptr;
    QPushButton* CancelRSSetting = nullptr;
    TForm5* Form5 = nullptr;

    // The controls as the model has them.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // The COM buttons name the network port their name is mapped to.
    void showNetworkTargets();
    // Runs a step of the model and shows its outcome.
    void run(void (PortSetupModel::*step)());

    bool PortBeallit() override;
    void portCleared() override;
    NameEntry askName() override;
    void portStateChanged(int setups) override;

    PortSetupWindow window_;
    TRS232& port_;
    std::array<QRadioButton*, kBoolArFlags> buttons_{};
    std::unique_ptr<PortSetupModel> model_;
};

} // namespace vordex::gui
