#pragma once
// "DNC napló": the journal of the transfers (the DNC server's and those of
// F5 and F6), read-only, newest first, with a filter by machine. It reads
// the journal again on "Frissítés" and whenever the file or its folder
// changes.

#include "core/dnc/JournalReader.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include <filesystem>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vordex::gui {

class DncLogWindow : public QWidget {
    Q_OBJECT

public:
    // `journal`: the file shown; empty when there is no working directory.
    DncLogWindow(std::filesystem::path journal, QWidget* parent);

    // Shows the window in front, with the journal read again.
    void open();
    // Reads the journal again and shows it under the machine chosen.
    void reload();

    QTableWidget* table() const { return table_; }
    QComboBox* machineFilter() const { return machines_; }
    QPushButton* refreshButton() const { return refresh_; }
    QLabel* summary() const { return summary_; }

private:
    void build();
    void watch();
    void fillMachines();
    void fillTable();
    QString summaryText() const;

    std::filesystem::path journal_;
    JournalContents contents_;
    QComboBox* machines_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QFileSystemWatcher watcher_;
    QTimer changed_;  // a burst of changes is read once
};

} // namespace vordex::gui
