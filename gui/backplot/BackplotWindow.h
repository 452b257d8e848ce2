#pragma once
// The "Pályarajz" window: the NC program's tool path beside the main
// window. It reads the program again a little after each change (on a
// thread of its own), shows the block under the editor's caret, puts the
// caret on the block that is clicked, replays the program up to a block,
// lists the summary and the messages, prints and saves the picture.

#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/MachineData.h"
#include "core/platform/Dialogs.h"
#include "gui/backplot/BackplotWorker.h"
#include "gui/widgets/ModalRun.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPrinter;
class QSlider;

namespace vordex::gui {

class PathWidget;

struct BackplotEnvironment {
    Dialogs* dialogs = nullptr;
    // A copy of the NC program's text (UTF-8).
    std::function<std::string()> text;
    // The current machine setup's name; the machine kind kept for a setup,
    // and keeping one.
    std::function<std::string()> setup;
    std::function<std::optional<nc::MachineKind>(const std::string& setup)> loadMachine;
    std::function<void(const std::string& setup, nc::MachineKind)> saveMachine;
    // The setup's rapid rate, tool change time and travel limits, and
    // keeping them (false: they could not be written).
    std::function<nc::MachineData(const std::string& setup)> loadMachineData;
    std::function<bool(const std::string& setup, const nc::MachineData&)> saveMachineData;
    // How "Gépadatok" is shown.
    RunModal runModal;
    // The print dialog: true to print.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // Reads the program (empty: the interpreter).
    Interpret interpret;
    // Where a picture is saved; nothing: not saved.
    std::function<std::optional<QString>(QWidget* parent)> chooseFile;
};

class BackplotWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 300;
    static constexpr int kBusyAfterMs = 500;
    // The panel lists this many messages, then how many more there are.
    static constexpr std::size_t kMostMessages = 1000;

    BackplotWindow(BackplotEnvironment environment, QWidget* parent);
    ~BackplotWindow() override;

    // Shows the window and reads the program now.
    void open();
    // The program's text changed: read again after a pause in typing.
    void textChanged();
    // The editor's caret is on this line (from 1).
    void caretOnLine(int line);

    PathWidget* plot() const { return plot_; }
    // The reading of the latest text is done.
    bool upToDate() const { return done_ == asked_; }
    // The summary text and the messages as the panel shows them.
    QString summaryText() const;
    QListWidget* messages() const { return messages_; }
    bool busyShown() const;
    // Saves the picture as PNG, PDF or SVG by the name's extension.
    bool savePicture(const QString& fileName);
    void print();

signals:
    // A click on the path or on a message: put the caret on this line.
    void lineChosen(int line);

private:
    void build();
    void placeBesideMainWindow();
    void readNow();
    void received(PlotResult result);
    void showResult(const PlotResult& result);
    void machineChosen(int index);
    void editMachineData();
    void viewChosen(int index);
    void replayTo(int count);
    void clickedMove(std::size_t index);
    void messageClicked(QListWidgetItem* item);
    void save();

    BackplotEnvironment env_;
    PathWidget* plot_ = nullptr;
    QComboBox* viewBox_ = nullptr;
    QComboBox* machineBox_ = nullptr;
    QSlider* replay_ = nullptr;
    QLabel* replayLabel_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QListWidget* messages_ = nullptr;
    QWidget* busy_ = nullptr;
    QTimer debounce_;
    QTimer busyTimer_;
    // The machine kind chosen per setup (read when first needed); nothing:
    // guessed from the program.
    std::map<std::string, std::optional<nc::MachineKind>> machines_;
    std::optional<nc::MachineKind> machineOfSetup();
    std::map<std::string, nc::MachineData> machineData_;
    const nc::MachineData& machineDataOfSetup();
    std::string setupName() const;
    std::optional<nc::MachineKind> shownMachine_;
    std::shared_ptr<const nc::PathStore> path_;
    int caretLine_ = 0;
    std::uint64_t asked_ = 0;
    std::uint64_t done_ = 0;
    std::unique_ptr<BackplotWorker> worker_;
};

} // namespace vordex::gui
