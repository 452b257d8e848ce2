/*
 * Shows the DNC journal as a table that can be filtered by machine and follows changes on disk.
 * Opening, the refresh button and the watcher's delayed timer all lead to reload(), which reads
 * the file into contents_ and then rebuilds the machine list and the table. Choosing a machine
 * only rebuilds the table from contents_, without reading again. The summary line is made last,
 * because it counts the rows in the table.
 */
#include "gui/dnclog/DncLogWindow.h"

#include "core/platform/FileIo.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vordex::gui {
namespace {

// Waiting time after the last reported change before the journal is read again.
constexpr int kChangeDelayMs = 200;
const QColor kFailedBackground(255, 214, 214);

// The order must match the header labels in build(); ColumnCount stays last so that it equals the
// number of columns, here ten.
enum Column { Time, Machine, Direction, Program, File, Bytes, Seconds, Outcome, Reason, Sha256, ColumnCount };

QString text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// Makes a cell that can be selected but not edited; the table takes ownership once it is set.
QTableWidgetItem* cell(const QString& shown, const QString& tip = QString())
{
    auto* item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (!tip.isEmpty())
        item->setToolTip(tip);
    return item;
}

} // namespace

// Qt::Window makes this a separate window although it has a parent, which still deletes it.
DncLogWindow::DncLogWindow(std::filesystem::path journal, QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(std::move(journal))
{
    setObjectName(QStringLiteral("DncNaplo"));
    setWindowTitle(QStringLiteral("Vordex - DNC napló"));
    build();
    // Each start() restarts the running timer, so a burst of changes causes one reload. Changes at
    // 0, 50 and 120 ms lead to a single read at about 320 ms.
    changed_.setSingleShot(true);
    changed_.setInterval(kChangeDelayMs);
    connect(&changed_, &QTimer::timeout, this, &DncLogWindow::reload);
    // The empty qOverload picks start() without an argument; the path sent by the signal is
    // dropped and the interval set above applies.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &changed_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &changed_, qOverload<>(&QTimer::start));
    resize(900, 480);
}

void DncLogWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Gép:"), this);
    machines_ = new QComboBox(this);
    machines_->setObjectName(QStringLiteral("GepSzuro"));
    machines_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(machines_);
    refresh_ = new QPushButton(QStringLiteral("Frissítés"), this);
    refresh_->setObjectName(QStringLiteral("Frissites"));
    bar->addWidget(label);
    bar->addWidget(machines_);
    bar->addStretch();
    bar->addWidget(refresh_);
    layout->addLayout(bar);

    // Starts with no rows; fillTable() adds them.
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("Naplo"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Idő"), QStringLiteral("Gép"), QStringLiteral("Irány"),
                                       QStringLiteral("Program"), QStringLiteral("Fájl"), QStringLiteral("Byte"),
                                       QStringLiteral("Másodperc"), QStringLiteral("Eredmény"),
                                       QStringLiteral("Hiba oka"), QStringLiteral("SHA-256")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    layout->addWidget(table_, 1);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Osszegzes"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);

    connect(refresh_, &QPushButton::clicked, this, &DncLogWindow::reload);
    // The signal also fires for changes made by code, which is why fillMachines() has to silence
    // the box while refilling it.
    connect(machines_, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });
}

void DncLogWindow::open()
{
    // Read on every opening, so an already existing window does not come up with old rows. A
    // visible window keeps its place and is only brought forward.
    reload();
    // First shown a little below the main window's corner, over it.
    if (!isVisible() && parentWidget())
        move(parentWidget()->frameGeometry().topLeft() + QPoint(40, 40));
    show();
    raise();
    activateWindow();
}

void DncLogWindow::reload()
{
    // Watching starts before reading, so a change made during the read still triggers another
    // reload.
    watch();
    if (journal_.empty()) {
        // Without a path nothing is read; the contents are reset and marked missing, which
        // summaryText() turns into its own message.
        contents_ = JournalContents();
        contents_.missing = true;
    } else {
        contents_ = readJournal(journal_);
    }
    // The machine list comes first, because fillTable() filters by the machine selected in it.
    fillMachines();
    fillTable();
}

// The file when it is there (a rewritten file is watched anew), and its
// folder, where it appears.
void DncLogWindow::watch()
{
    if (journal_.empty())
        return;
    const QString file = QString::fromStdString(pathToUtf8(journal_));
    const QString folder = QFileInfo(file).absolutePath();
    // A path is added only if it exists and is not yet watched, so calling this on every reload is
    // harmless. Watching the folder lets a journal that is created later be noticed.
    if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
        watcher_.addPath(folder);
    if (!watcher_.files().contains(file) && QFileInfo::exists(file))
        watcher_.addPath(file);
}

// The machine chosen stays chosen while the journal still names it.
void DncLogWindow::fillMachines()
{
    // Index 0 is the entry for all machines and -1 an empty box, so only a higher index names a
    // machine to keep.
    const QString chosen = machines_->currentIndex() > 0 ? machines_->currentText() : QString();
    // Without this, clear() and the first addItem() would each run fillTable() with a half-built
    // list.
    const QSignalBlocker quiet(machines_);
    machines_->clear();
    machines_->addItem(QStringLiteral("Összes gép"));
    for (const std::string& machine : contents_.machines)
        machines_->addItem(text(machine));
    // If the name is gone, findText() gives -1, which becomes 0: the filter falls back to all
    // machines.
    machines_->setCurrentIndex(std::max(0, machines_->findText(chosen, Qt::MatchExactly)));
}

void DncLogWindow::fillTable()
{
    const bool all = machines_->currentIndex() <= 0;
    const std::string machine = machines_->currentText().toStdString();
    // Rows must not be sorted while they are filled: setItem() could move row r, and the next
    // cells would land in another row.
    table_->setSortingEnabled(false);
    table_->setRowCount(0);
    for (const JournalRow& row : contents_.rows) {
        if (!all && row.machine != machine)
            continue;
        // The new row goes to the end, counted from the rows shown so far and not from the
        // journal, since filtered rows are skipped.
        const int r = table_->rowCount();
        table_->insertRow(r);
        QString time = text(row.time);
        // In an ISO time the date fills characters 0 to 9 and the T stands at position 10; it is
        // replaced by a blank for reading.
        time.replace(10, 1, QLatin1Char(' '));
        const QString hash = row.sha256.empty() ? QString() : QStringLiteral("SHA-256: %1").arg(text(row.sha256));
        table_->setItem(r, Time, cell(time, hash));
        table_->setItem(r, Machine, cell(text(row.machine)));
        // Every value other than "send" is shown as receiving.
        table_->setItem(r, Direction,
                        cell(row.direction == "send" ? QStringLiteral("küldés") : QStringLiteral("fogadás")));
        table_->setItem(r, Program, cell(text(row.program)));
        table_->setItem(r, File, cell(text(row.file), text(row.file)));
        auto* bytes = cell(QString::number(row.bytes));
        // Three decimals, so 1.5 seconds appear as 1.500.
        auto* seconds = cell(QString::number(row.seconds, 'f', 3));
        for (QTableWidgetItem* number : {bytes, seconds})
            number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, Bytes, bytes);
        table_->setItem(r, Seconds, seconds);
        table_->setItem(r, Outcome, cell(row.ok ? QStringLiteral("rendben") : QStringLiteral("HIBA")));
        QString reason = text(row.reason);
        // Line breaks and runs of blanks become single blanks to keep the row one line high; the
        // tool tip keeps the full text.
        table_->setItem(r, Reason, cell(reason.simplified(), reason));
        table_->setItem(r, Sha256, cell(text(row.sha256)));
        // Has to follow the setItem() calls, because item() returns null for a cell that was not
        // set.
        if (!row.ok) {
            for (int c = 0; c < ColumnCount; ++c)
                table_->item(r, c)->setBackground(kFailedBackground);
        }
    }
    table_->resizeColumnsToContents();
    summary_->setText(summaryText());
}

// An error outranks a missing file, and both replace the counts. The first number counts the rows
// shown under the current filter, while the other two come from the whole read. With 12 rows shown
// and 3 lines skipped the text is "12 átvitel, 3 olvashatatlan sor kihagyva", followed by the path
// in brackets.
QString DncLogWindow::summaryText() const
{
    const QString file = journal_.empty() ? QString() : QString::fromStdString(pathToUtf8(journal_));
    if (!contents_.error.empty())
        return text(contents_.error);
    if (contents_.missing)
        return file.isEmpty() ? QStringLiteral("Nincs munkakönyvtár, nincs napló.")
                              : QStringLiteral("Még nincs napló: %1").arg(file);
    QStringList parts{QStringLiteral("%1 átvitel").arg(table_->rowCount())};
    if (contents_.olderNotShown > 0)
        parts << QStringLiteral("%1 régebbi sor nem látszik").arg(contents_.olderNotShown);
    if (contents_.skipped > 0)
        parts << QStringLiteral("%1 olvashatatlan sor kihagyva").arg(contents_.skipped);
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" (%1)").arg(file);
}

} // namespace vordex::gui
