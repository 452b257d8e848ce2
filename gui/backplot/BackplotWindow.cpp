/*
 * Draws an NC program's tool path in a window of its own and keeps it in step with the text. Each
 * read leaves readNow with a number from asked_, runs on the worker's thread and comes back queued
 * to received, which notes the number in done_ and hands the result to showResult. Widgets are
 * thus touched on the window's own thread. The text, setup name, settings and file choice come
 * through callbacks in env_; machine kinds and data are cached per setup name. Clicks on the path
 * or a message leave as lineChosen, and the editor's caret comes in through caretOnLine.
 */
#include "gui/backplot/BackplotWindow.h"

#include "core/ncprogram/FrameSvg.h"
#include "gui/backplot/MachineDataDialog.h"
#include "gui/backplot/PathWidget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace vordex::gui {
namespace {

// The order is that of the entries in machineBox_: machineChosen turns a box index straight into
// an element here, and indexOf goes the other way.
constexpr nc::MachineKind kMachines[] = {nc::MachineKind::Mill, nc::MachineKind::LatheDiameter,
                                         nc::MachineKind::LatheRadius};
// The order must match the captions that build() adds to viewBox_, as viewChosen uses the box
// index here. Index 3, for example, is "Izometrikus" and Isometric.
constexpr nc::ViewKind kViews[] = {nc::ViewKind::Top, nc::ViewKind::Front, nc::ViewKind::Side,
                                   nc::ViewKind::Isometric, nc::ViewKind::Lathe};
const char* const kTitle = "Vordex - Pályarajz";

int indexOf(nc::MachineKind kind) { return int(std::find(std::begin(kMachines), std::end(kMachines), kind) - kMachines); }
int indexOf(nc::ViewKind kind) { return int(std::find(std::begin(kViews), std::end(kViews), kind) - kViews); }

bool isLathe(nc::MachineKind kind) { return kind != nc::MachineKind::Mill; }

QString machineCaption(nc::MachineKind kind)
{
    switch (kind) {
    case nc::MachineKind::LatheDiameter: return QStringLiteral("Eszterga (X átmérő)");
    case nc::MachineKind::LatheRadius: return QStringLiteral("Eszterga (X sugár)");
    case nc::MachineKind::Mill: break;
    }
    return QStringLiteral("Maró");
}

// The summary of the program as the panel shows it.
} // namespace

// The worker is made last, after build() and the timers, because its thread starts at once and its
// results end up in those widgets.
BackplotWindow::BackplotWindow(BackplotEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window), env_(std::move(environment))
{
    setObjectName(QStringLiteral("Palyarajz"));
    setWindowTitle(QString::fromUtf8(kTitle));
    build();
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &BackplotWindow::readNow);
    busyTimer_.setSingleShot(true);
    busyTimer_.setInterval(kBusyAfterMs);
    // A reading that ended within kBusyAfterMs leaves nothing to show, so short reads don't make
    // the indicator flicker.
    connect(&busyTimer_, &QTimer::timeout, this, [this] { busy_->setVisible(!upToDate()); });
    // The result comes from the worker's thread: handed over as a queued
    // call, dropped with the window if it is gone by then.
    worker_ = std::make_unique<BackplotWorker>(env_.interpret, [this](PlotResult result) {
        QMetaObject::invokeMethod(
            this, [this, r = std::move(result)]() mutable { received(std::move(r)); }, Qt::QueuedConnection);
    });
}

// Joins the reading thread while the window is still whole, since the worker's callback uses this.
// It waits for a reading in progress to end.
BackplotWindow::~BackplotWindow() { worker_.reset(); }

void BackplotWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    viewBox_ = new QComboBox(this);
    viewBox_->setObjectName(QStringLiteral("Nezet"));
    viewBox_->addItems({QStringLiteral("Felülnézet (XY)"), QStringLiteral("Elölnézet (XZ)"),
                        QStringLiteral("Oldalnézet (YZ)"), QStringLiteral("Izometrikus"),
                        QStringLiteral("Eszterga (Z vízszintes, X függőleges)")});
    machineBox_ = new QComboBox(this);
    machineBox_->setObjectName(QStringLiteral("Gep"));
    for (nc::MachineKind kind : kMachines)
        machineBox_->addItem(machineCaption(kind));
    auto* machineData = new QPushButton(QStringLiteral("Gépadatok..."), this);
    machineData->setObjectName(QStringLiteral("GepadatokGomb"));
    auto* fit = new QPushButton(QStringLiteral("Illesztés (Home)"), this);
    fit->setObjectName(QStringLiteral("Illesztes"));
    auto* save = new QPushButton(QStringLiteral("Kép mentése..."), this);
    save->setObjectName(QStringLiteral("KepMentes"));
    auto* print = new QPushButton(QStringLiteral("Nyomtatás..."), this);
    print->setObjectName(QStringLiteral("Nyomtatas"));
    bar->addWidget(new QLabel(QStringLiteral("Nézet:"), this));
    bar->addWidget(viewBox_);
    bar->addWidget(new QLabel(QStringLiteral("Gép:"), this));
    bar->addWidget(machineBox_);
    bar->addWidget(machineData);
    bar->addStretch();
    bar->addWidget(fit);
    bar->addWidget(save);
    bar->addWidget(print);
    layout->addLayout(bar);

    auto* split = new QSplitter(Qt::Horizontal, this);
    plot_ = new PathWidget(split);
    plot_->setObjectName(QStringLiteral("Rajz"));
    auto* panel = new QWidget(split);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(4, 4, 0, 0);
    summary_ = new QPlainTextEdit(panel);
    summary_->setObjectName(QStringLiteral("Osszegzes"));
    summary_->setReadOnly(true);
    messages_ = new QListWidget(panel);
    messages_->setObjectName(QStringLiteral("Uzenetek"));
    side->addWidget(new QLabel(QStringLiteral("Összegzés"), panel));
    side->addWidget(summary_, 1);
    side->addWidget(new QLabel(QStringLiteral("Üzenetek"), panel));
    side->addWidget(messages_, 2);
    split->addWidget(plot_);
    split->addWidget(panel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({700, 280});
    messages_->setWordWrap(true);
    layout->addWidget(split, 1);

    auto* foot = new QHBoxLayout;
    replay_ = new QSlider(Qt::Horizontal, this);
    replay_->setObjectName(QStringLiteral("Visszajatszas"));
    // With the range 0 to 0 the value equals the maximum, so showResult takes the slider as
    // standing at its end and the first path appears complete.
    replay_->setRange(0, 0);
    replayLabel_ = new QLabel(this);
    busy_ = new QWidget(this);
    busy_->setObjectName(QStringLiteral("BusyIndicator"));
    auto* busyLayout = new QHBoxLayout(busy_);
    busyLayout->setContentsMargins(0, 0, 0, 0);
    auto* busyBar = new QProgressBar(busy_);
    // Equal minimum and maximum make Qt show a moving bar without a percentage; the length of a
    // reading isn't known beforehand.
    busyBar->setRange(0, 0);
    busyBar->setTextVisible(false);
    busyBar->setFixedWidth(120);
    busyLayout->addWidget(new QLabel(QStringLiteral("A program olvasása..."), busy_));
    busyLayout->addWidget(busyBar);
    busy_->hide();
    foot->addWidget(new QLabel(QStringLiteral("Lejátszás:"), this));
    foot->addWidget(replay_, 1);
    foot->addWidget(replayLabel_);
    foot->addWidget(busy_);
    layout->addLayout(foot);

    // activated comes only from the user's choice, not from setCurrentIndex, so showResult can set
    // both boxes without starting another read.
    connect(viewBox_, &QComboBox::activated, this, &BackplotWindow::viewChosen);
    connect(machineBox_, &QComboBox::activated, this, &BackplotWindow::machineChosen);
    connect(machineData, &QPushButton::clicked, this, &BackplotWindow::editMachineData);
    connect(fit, &QPushButton::clicked, plot_, &PathWidget::fit);
    connect(save, &QPushButton::clicked, this, &BackplotWindow::save);
    connect(print, &QPushButton::clicked, this, &BackplotWindow::print);
    // valueChanged also comes when code moves the slider, which is why showResult blocks its
    // signals.
    connect(replay_, &QSlider::valueChanged, this, &BackplotWindow::replayTo);
    connect(plot_, &PathWidget::moveClicked, this, &BackplotWindow::clickedMove);
    connect(messages_, &QListWidget::itemClicked, this, &BackplotWindow::messageClicked);
    // Home fits wherever the focus is in the window.
    auto* home = new QShortcut(QKeySequence(Qt::Key_Home), this);
    home->setContext(Qt::WindowShortcut);
    connect(home, &QShortcut::activated, plot_, &PathWidget::fit);
}

void BackplotWindow::open()
{
    // A window already on screen stays where the user put it; only a hidden one is placed again.
    if (!isVisible())
        placeBesideMainWindow();
    show();
    raise();
    activateWindow();
    // textChanged ignores edits while the window is hidden, so the path may be out of date by now.
    readNow();
}

void BackplotWindow::placeBesideMainWindow()
{
    QWidget* main = parentWidget();
    if (!main || !main->screen())
        return;
    // To the right of the main window when the screen has room, else to
    // its left, else at the screen's right edge over it.
    const QRect screen = main->screen()->availableGeometry();
    const QRect r = main->frameGeometry();
    // At most three quarters of the screen each way: 1280 x 800 available gives 960 x 600.
    const QSize size(std::min(1000, screen.width() * 3 / 4), std::min(700, screen.height() * 3 / 4));
    resize(size);
    int x = r.right() + 1;
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide with the main
    // window at 100 to 1099, x = 1100 would end at 2100, and the left would need -900, so the
    // window goes to 1920 - 1000 = 920.
    if (x + size.width() > screen.right() + 1)
        x = r.left() - size.width() >= screen.left() ? r.left() - size.width() : screen.right() + 1 - size.width();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    move(std::max(screen.left(), x), std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
}

void BackplotWindow::textChanged()
{
    // Starting a running timer begins its interval anew, so a burst of edits leads to one read,
    // kDebounceMs after the last of them.
    if (isVisible())
        debounce_.start();
}

void BackplotWindow::caretOnLine(int line)
{
    // Kept even when there is no path yet; showResult applies it again to each new path.
    caretLine_ = line;
    // A negative line becomes 0 first, as the cast to unsigned would turn it into a huge number.
    if (path_)
        plot_->setHighlight(path_->movesOfLine(std::uint32_t(std::max(0, line))));
}

void BackplotWindow::readNow()
{
    // A read still pending from textChanged is covered by this one and would only repeat it.
    debounce_.stop();
    nc::InterpretOptions options;
    // Without a kind for the setup this stays empty, and the interpreter's answer tells showResult
    // which one was used.
    options.machine = machineOfSetup();
    const nc::MachineData& data = machineDataOfSetup();
    options.limits = data.limits;
    // From here upToDate() is false until a result with this number arrives.
    ++asked_;
    worker_->submit(env_.text ? env_.text() : std::string(), options, data.summaryOptions(), asked_);
    // A timer already running is left alone, so during steady typing the wait counts from the
    // first unfinished read and the indicator still appears.
    if (!busyTimer_.isActive() && !busy_->isVisible())
        busyTimer_.start();
}

void BackplotWindow::received(PlotResult result)
{
    // Numbers only grow, but may skip, as the worker drops texts that were overtaken. With 3
    // asked, results 1 and 3 may arrive: 1 is shown while the indicator stays, and 3 ends it.
    if (result.generation <= done_)
        return;
    done_ = result.generation;
    if (upToDate()) {
        busyTimer_.stop();
        busy_->hide();
    }
    showResult(result);
}

void BackplotWindow::showResult(const PlotResult& result)
{
    messages_->clear();
    // After a failed read path_ and the drawing keep the last good state; only the summary and the
    // message list change.
    if (!result.path) {
        summary_->setPlainText(QStringLiteral("A program nem olvasható: %1").arg(QString::fromStdString(result.failure)));
        return;
    }
    const bool first = !path_;
    // shownMachine_ is empty before the first path and so differs from any kind, which gives the
    // first path its default view too.
    const bool machineChanged = shownMachine_ != result.result.machine;
    path_ = result.path;
    shownMachine_ = result.result.machine;
    {
        const QSignalBlocker block(machineBox_);
        // The box follows the kind the reading used. A guessed kind is shown this way without
        // being stored as the setup's choice.
        machineBox_->setCurrentIndex(indexOf(result.result.machine));
    }
    // The view is reset only when the machine kind changes, so a view the user picked survives
    // ordinary edits.
    if (machineChanged) {
        const nc::ViewKind view = isLathe(result.result.machine) ? nc::ViewKind::Lathe : nc::ViewKind::Top;
        const QSignalBlocker block(viewBox_);
        viewBox_->setCurrentIndex(indexOf(view));
        plot_->setView(view);
    }
    // Must be asked before setRange changes the maximum. A slider at 120 of 120 goes to 150 when
    // the program grows to 150 moves; one at 40 stays at 40.
    const bool wasAtEnd = replay_->value() == replay_->maximum();
    plot_->setPath(path_, first || machineChanged);
    {
        const QSignalBlocker block(replay_);
        // QSlider counts in int, so a longer path is capped here; replayTo still draws all of it
        // at the end position.
        replay_->setRange(0, int(std::min<std::size_t>(path_->size(), INT32_MAX)));
        if (wasAtEnd)
            replay_->setValue(replay_->maximum());
    }
    // Called by hand because the signals were blocked, and because the label needs the new maximum
    // even when the value is the same.
    replayTo(replay_->value());
    caretOnLine(caretLine_);
    summary_->setPlainText(QString::fromStdString(result.summary));
    const auto& all = path_->messages();
    // 1200 messages give 1000 rows and a last one saying that 200 more exist. That row carries no
    // line number, so messageClicked ignores it.
    for (std::size_t i = 0; i < all.size() && i < kMostMessages; ++i) {
        const nc::NcMessage& m = all[i];
        auto* item = new QListWidgetItem(
            QStringLiteral("%1. sor: %2").arg(m.line).arg(QString::fromStdString(m.text)), messages_);
        item->setData(Qt::UserRole, int(m.line));
    }
    if (all.size() > kMostMessages)
        new QListWidgetItem(QStringLiteral("... és még %1 üzenet").arg(all.size() - kMostMessages), messages_);
}

bool BackplotWindow::busyShown() const { return busy_->isVisible(); }

QString BackplotWindow::summaryText() const { return summary_->toPlainText(); }

std::string BackplotWindow::setupName() const { return env_.setup ? env_.setup() : std::string(); }

// Loads a setup's data once and then answers from the map. The reference stays valid when other
// setups are added, as std::map doesn't move its elements.
const nc::MachineData& BackplotWindow::machineDataOfSetup()
{
    const std::string setup = setupName();
    auto found = machineData_.find(setup);
    if (found == machineData_.end())
        found = machineData_.emplace(setup, env_.loadMachineData ? env_.loadMachineData(setup) : nc::MachineData{}).first;
    return found->second;
}

void BackplotWindow::editMachineData()
{
    // The name is taken before the dialog opens, so the data is stored under the setup named in
    // its title.
    const std::string setup = setupName();
    MachineDataDialog dialog(QString::fromStdString(setup), machineDataOfSetup(), env_.dialogs, this);
    if (!runAccepted(env_.runModal, dialog))
        return;
    const nc::MachineData chosen = dialog.data();
    if (chosen == machineDataOfSetup())
        return;
    // Stored in memory before the file is written, so the new data applies in this run even if
    // saving fails.
    machineData_[setup] = chosen;
    if (env_.saveMachineData && !env_.saveMachineData(setup, chosen) && env_.dialogs)
        env_.dialogs->error(kTitle, "A gépadatok nem menthetők a Vordex.ini állományba; ebben a futásban érvényesek.");
    // The limits and the summary's times depend on this data, so the program has to be read again.
    readNow();
}

std::optional<nc::MachineKind> BackplotWindow::machineOfSetup()
{
    const std::string setup = setupName();
    auto found = machines_.find(setup);
    // An empty answer is cached as well, so a setup without a stored kind is looked up just once.
    if (found == machines_.end())
        found = machines_.emplace(setup, env_.loadMachine ? env_.loadMachine(setup) : std::nullopt).first;
    return found->second;
}

void BackplotWindow::machineChosen(int index)
{
    if (index < 0 || index >= int(std::size(kMachines)))
        return;
    const std::string setup = setupName();
    machines_[setup] = kMachines[index];
    if (env_.saveMachine)
        env_.saveMachine(setup, kMachines[index]);
    readNow();
}

void BackplotWindow::viewChosen(int index)
{
    if (index >= 0 && index < int(std::size(kViews)))
        plot_->setView(kViews[index]);
}

void BackplotWindow::replayTo(int count)
{
    const bool all = count >= replay_->maximum();
    // At the right end the limit is lifted instead of set to the maximum, so moves beyond the
    // slider's int range are drawn too.
    plot_->setLimit(all ? SIZE_MAX : std::size_t(std::max(0, count)));
    replayLabel_->setText(QStringLiteral("%1 / %2").arg(count).arg(replay_->maximum()));
}

void BackplotWindow::clickedMove(std::size_t index)
{
    // The index comes from the widget, so it is checked against the path held here before use.
    if (path_ && index < path_->size())
        emit lineChosen(int(path_->moves()[index].line));
}

void BackplotWindow::messageClicked(QListWidgetItem* item)
{
    if (item && item->data(Qt::UserRole).isValid())
        emit lineChosen(item->data(Qt::UserRole).toInt());
}

// The extension, in any case, picks SVG or PDF; any other name gets PNG data. QSaveFile writes to
// a temporary file, so an existing picture is replaced only by a successful commit.
bool BackplotWindow::savePicture(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && suffix == QLatin1String("svg")) {
        const QSize size = plot_->size();
        const std::string svg = nc::frameSvg(plot_->frameFor(size, false), size.width(), size.height());
        ok = file.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
    } else if (ok && suffix == QLatin1String("pdf")) {
        QPdfWriter writer(&file);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("Pályarajz"));
        QPainter painter(&writer);
        plot_->render(painter, QSize(writer.width(), writer.height()));
        // Ending the painter completes the PDF, which must be in the file before commit.
        ok = painter.end();
    } else if (ok) {
        // At least 320 x 240 pixels: a plot of 200 x 500 is saved as 320 x 500.
        QImage image(plot_->size().expandedTo(QSize(320, 240)), QImage::Format_RGB32);
        QPainter painter(&image);
        plot_->render(painter, image.size());
        painter.end();
        ok = image.save(&file, "PNG");
    }
    // After an earlier error commit is skipped, and QSaveFile discards what was written.
    ok = ok && file.commit();
    if (!ok && env_.dialogs)
        env_.dialogs->error(kTitle, "A(z) " + fileName.toStdString() + " nem írható: " + file.errorString().toStdString());
    return ok;
}

void BackplotWindow::save()
{
    if (!env_.chooseFile)
        return;
    if (const auto name = env_.chooseFile(this))
        savePicture(*name);
}

void BackplotWindow::print()
{
    if (!env_.printDialog)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is shown, so that it starts from landscape.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!env_.printDialog(printer, this))
        return;
    QPainter painter(&printer);
    // The size is taken in the printer's own dots, the painter's default units on that device.
    plot_->render(painter, printer.pageRect(QPrinter::DevicePixel).size().toSize());
}

} // namespace vordex::gui
