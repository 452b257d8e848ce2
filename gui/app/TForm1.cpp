/*
 * Builds the main window and joins its parts: menus, two editors with their documents, calculator,
 * status bar, serial port and settings. The constructor makes the controls, then the documents
 * over them, then the connections, and loads the settings last; the other windows follow if that
 * succeeded. Changes of the documents, the port or the focus end in applyCommandState(), which
 * works out anew which commands are enabled. Changes of width end in AtmeretezesExecute(), held
 * back until the first show has settled the sizes. Closing goes through FormCloseQuery(), which
 * asks about unsaved work and writes the window's state back to the settings.
 */
#include "gui/app/TForm1.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/CodeEditor.h"
#include "gui/widgets/ContextHelp.h"
#include "gui/editor/EditorDocument.h"
#include "gui/editor/EditorRewrite.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/editor/Kereses.h"
#include "gui/app/TForm2.h"
#include "gui/editor/TKerAbl.h"
#include "gui/app/ControlPanel.h"
#include "gui/editor/EditCommands.h"
#include "gui/widgets/FontDialog.h"
#include "gui/widgets/FontMapping.h"
#include "gui/widgets/HelpWindow.h"
#include "gui/widgets/InfoDialog.h"
#include "gui/app/InfoTexts.h"
#include "gui/app/MainMenu.h"
#include "gui/app/MainStatusBar.h"
#include "gui/widgets/QtDialogs.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/widgets/TextDownload.h"
#include "gui/widgets/WindowPlacement.h"
#include "gui/calc/CalculatorBar.h"
#include "gui/features/HostedFeatures.h"
#include "gui/widgets/FeatureHost.h"
#include "gui/codegen/ProcessCommand.h"
#include "gui/serial/PortSetupCommands.h"
#include "gui/serial/TransferCommands.h"
#include "core/app/CommandTable.h"
#include "core/nctext/Tagolas.h"
#include "core/platform/FileIo.h"
#include "core/platform/Paths.h"
#include "core/settings/NcExtensions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace vordex::gui {
namespace {

const QString kForrasUntitled = QStringLiteral("Névtelen.vds");
const QString kNCKodUntitled = QStringLiteral("Névtelen.vdo");
// Filters are captions and patterns in turn, joined by bars. Qt's own dialogs expect entries
// parted by two semicolons, so these strings cannot go to QFileDialog as they stand.
const QString kForrasOpenFilter =
    QStringLiteral("Vordex forrásállomány (*.vds)|*.vds|DXF állomány (*.dxf)|*.dxf|Minden állomány (*.*)|*.*");
const QString kForrasSaveFilter = QStringLiteral("Vordex forrásállomány (*.vds)|*.vds|Minden állomány (*.*)|*.*");
const QString kCaptionPrefix = QStringLiteral("Vordex'23 - ");
const QString kStatusCaption = QStringLiteral("Vordex műhelyeszköz");

// The NC dialogs show the settings' filter after an entry of every NC
// program type the package registers.
QString ncDialogFilter(const QString& filter)
{
    return QString::fromStdString(withNcProgramsEntry(filter.toStdString()));
}

bool printerServiceHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// The locale's long time form without the time zone Qt adds to it.
QString longTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Takes out a free-standing run of the letter t with the blanks before it: "H:mm:ss tttt"
    // becomes "H:mm:ss". Where the zone comes first, the blank left behind it goes with trimmed().
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return format.remove(zone).trimmed();
}

std::vector<std::string> toStdArgs(const QStringList& arguments)
{
    std::vector<std::string> args;
    args.reserve(std::size_t(arguments.size()));
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    return args;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here:
// services_ has to come before ownDialogs_, and both before beallitasok_, whose environment calls
// dialogs().
TForm1::TForm1(const QStringList& arguments, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      ownDialogs_(services_.dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      beallitasok_(Beallitasok::Environment{.dialogs = &dialogs(), .registry = &registry_}),
      forrasModel_(kForrasUntitled.toStdString()),
      ncKodModel_(kNCKodUntitled.toStdString()),
      databaseDownload_(std::make_unique<TextDownload>())
{
    setObjectName(QStringLiteral("Form1"));
    setHelpTopic(this, 11);
    // The order counts: the documents take the editors and labels made by createControls(),
    // connectCommands() connects to the documents, and FormCreate() applies settings to all of
    // them.
    createControls();
    registerCommands();
    createDocuments();
    connectCommands();
    FormCreate(arguments);
    if (startupOk_)
        createWindows();
}

TForm1::~TForm1()
{
    // Closing the window moves the focus; by then this is no longer a whole
    // main window, so nothing of it may react.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(qApp, nullptr, editCommands_, nullptr);
}

// One of the two exists at any time, as ownDialogs_ is made exactly when the services bring none.
// Dialogs from the services are borrowed and must outlive the window.
Dialogs& TForm1::dialogs() { return services_.dialogs ? *services_.dialogs : *ownDialogs_; }

QAction* TForm1::action(const QString& name) const { return actions_.byName(name); }

WindowContext TForm1::windowContext() { return {this, &dialogs(), services_.runModal}; }

// Null until FormCreate() has made the port commands, which happens after the controls and
// documents are there.
TForm4* TForm1::portSetupDialog() const { return portCommands_ ? portCommands_->dialog() : nullptr; }

const std::array<bool, 12>& TForm1::ElerhetoPortok() const { return portCommands_->ElerhetoPortok(); }

// ---------------------------------------------------------------------------
// Controls

void TForm1::createControls()
{
    actions_ = CommandActions::create(this);

    BuiltMenus menus = buildMenus(menuBar(), actions_, this);
    // The menus come in menu-bar order, so the first one is the File menu; value() gives null for
    // an empty list. The recent files and the aboutToShow connection both hang on this pointer.
    fileMenu_ = menus.menus.value(0);
    i = menus.popup;

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Kozep"));

    Vezerles = new ControlPanel(actions_, central);

    Szerkeszto = new QWidget(central);
    Szerkeszto->setObjectName(QStringLiteral("Szerkeszto"));
    Splitter1 = new QSplitter(Qt::Horizontal, Szerkeszto);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(SplitterWidth);
    Splitter1->setOpaqueResize(true);
    Splitter1->setChildrenCollapsible(false);
    Forras = createEditor("Forras", "Forrásállomány", true);
    NCKod = createEditor("NCKod", "NC program", false);
    Splitter1->addWidget(Forras);
    Splitter1->addWidget(NCKod);
    // A wider window widens the NC editor; the source editor changes only
    // through the layout routine and the splitter.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    auto* szerkesztoLayout = new QVBoxLayout(Szerkeszto);
    szerkesztoLayout->setContentsMargins(0, 0, 0, 0);
    szerkesztoLayout->addWidget(Splitter1);

    Filenev = new QWidget(central);
    Filenev->setObjectName(QStringLiteral("Filenev"));
    Filenev->setFixedHeight(FilenevHeight);
    auto fileNameLabel = [this](const char* name) {
        auto* label = new ClickLabel(QString(), Filenev);
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // A long path must not widen the window: the label cuts it.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setHelpTopic(label, 153);
        return label;
    };
    Filenev1 = fileNameLabel("Filenev1");
    // Its width is the source editor's, set by the layout routine; the bar's
    // layout must take it as it is, or it lays the NC label over this one.
    Filenev1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Elvalaszto = new QWidget(Filenev);
    Elvalaszto->setObjectName(QStringLiteral("Elvalaszto"));
    Elvalaszto->setFixedWidth(ElvalasztoWidth);
    Filenev2 = fileNameLabel("Filenev2");
    auto* filenevLayout = new QHBoxLayout(Filenev);
    filenevLayout->setContentsMargins(0, 0, 0, 0);
    // With no margins or spacing, the dividing strip begins where Filenev1 ends. Filenev1 is kept
    // as wide as the source editor, so the strip stays in line with the splitter; Filenev2 has the
    // stretch and takes the rest.
    filenevLayout->setSpacing(0);
    filenevLayout->addWidget(Filenev1);
    filenevLayout->addWidget(Elvalaszto);
    filenevLayout->addWidget(Filenev2, 1);

    Kalkulator = new CalculatorBar(central);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Vezerles);
    layout->addWidget(Szerkeszto, 1);
    layout->addWidget(Filenev);
    layout->addWidget(Kalkulator);
    setCentralWidget(central);

    StatusBar1 = new MainStatusBar(this);
    setHelpTopic(StatusBar1, 154);
    StatusBar1->panel(3)->setText(kStatusCaption);
    setStatusBar(StatusBar1);

    editCommands_ = new EditCommands(this, action(CommandId::EditCut1), action(CommandId::EditCopy1),
                                     action(CommandId::EditPaste1), action(CommandId::EditDelete1),
                                     action(CommandId::EditUndo1));

    contextHelp_ = new ContextHelp(this);
    for (QMenu* menu : std::as_const(menus.menus))
        contextHelp_->watchMenu(menu);
    contextHelp_->watchMenu(i);

    // These minimums are meant for the window with its frame, whose size is not known yet.
    // fitFrame() sets them again with the frame taken off.
    setMinimumSize(MinimumOuterWidth, MinimumOuterHeight);
    // The designed height does not count the menu bar, but the size of a QMainWindow does, so the
    // bar's height is added.
    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    Vezerles->Vezerles1->setFixedWidth(DesignClientWidth / 2 - 4);
}

// Needs Splitter1, the editor's parent, to exist. The font set here is a starting value that
// applySettings() replaces with the one from the settings. The pop-up menu is opened at a global
// position, so the point, which comes in the editor's own coordinates, is converted first.
CodeEditor* TForm1::createEditor(const char* name, const char* hint, bool source)
{
    auto* editor = new CodeEditor(source ? CodeEditor::Language::Source : CodeEditor::Language::Nc, Splitter1);
    editor->setObjectName(QString::fromUtf8(name));
    editor->setToolTip(QString::fromUtf8(hint));
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setTextFont(editorFont(pixelFont(QStringLiteral("Courier New"), 13)));
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& pos) { i->popup(editor->mapToGlobal(pos)); });
    setHelpTopic(editor, 153);
    return editor;
}

// The other windows, each created once and shown when asked for.
void TForm1::createWindows()
{
    // A folder named by the services wins; otherwise the pages are looked for in "help" under the
    // default files folder.
    QString helpDir = services_.helpDir;
    if (helpDir.isEmpty())
        helpDir = QString::fromStdString(pathToUtf8(defaultFilesDir() / "help"));
    aboutBox_ = new InfoDialog(QStringLiteral("AboutBox"), QStringLiteral("Vordex - Névjegy"), aboutText(), this);
    startParametersWindow_ = new InfoDialog(QStringLiteral("StartParametersWindow"),
                                            QStringLiteral("Vordex - Indítási paraméterek"), startParametersText(),
                                            this);
    changeLogWindow_ =
        new InfoDialog(QStringLiteral("ChangeLogWindow"), QStringLiteral("Fejlesztések"), changeLogText(), this);
    helpWindow_ = new HelpWindow(helpDir, this);
    portCommands_->createDialog();

    // The host hands the features what they share: dialogs, settings, both documents, the search
    // dialog and the command handlers. It is filled after the documents and port commands exist.
    // The struct itself is local, so whatever must last beyond this call has to be reached through
    // the pointers and lambdas in it.
    FeatureHost host;
    host.window = windowContext();
    host.settings = &beallitasok_;
    host.forras = forrasDoc_;
    host.ncKod = ncKodDoc_;
    host.searchDialog = kerAbl_;
    host.showSearchDialog = [this] { return showSearchDialog(); };
    host.printDialog = services_.printDialog;
    host.enabled = [this](CommandId id) { return action(id)->isEnabled(); };
    host.handlers = &handlers_;
    // The window owns the features through features_. A shared_ptr<void> remembers how to delete
    // the object it was made for, so features of unrelated types can lie in one list.
    host.keep = [this](std::shared_ptr<void> feature) { features_.push_back(std::move(feature)); };
    hostFeatures(host);
}

void TForm1::createDocuments()
{
    Form2_ = new TForm2(this);
    kerAbl_ = new TKerAbl(this);
    if (!services_.fileDialogs)
        ownFileDialogs_ = std::make_unique<QtFileDialogs>();
    FileDialogs* fileDialogs = services_.fileDialogs ? services_.fileDialogs : ownFileDialogs_.get();
    forrasOpenFilter_ = kForrasOpenFilter;
    forrasSaveFilter_ = kForrasSaveFilter;
    ncKodFilter_ = QString::fromUtf8(kDesignedFilter);
    // Kept apart from ncKodFilter_, which is the text FormCloseQuery() saves: storing the dialog's
    // version would carry the added entry into the settings. Whoever changes ncKodFilter_ must
    // derive this one again, as applySettings() does.
    ncKodDialogFilter_ = ncDialogFilter(ncKodFilter_);

    // Folder, filters and the suppress flag go in as pointers to members of the window, so what
    // applySettings() assigns later is found in the same place. The lambdas stored in the
    // environment outlive this call; they therefore capture this and the side by value and nothing
    // local by reference.
    auto environment = [&](EditorSide side, std::string* directory, const QString* openFilter,
                           const QString* saveFilter) {
        DocumentEnvironment env;
        env.window = this;
        env.dialogs = &dialogs();
        env.fileDialogs = fileDialogs;
        env.directory = directory;
        env.openFilter = openFilter;
        env.saveFilter = saveFilter;
        env.suppressChanges = &MostNemIsValtozottARichEdit;
        env.stateChanged = [this] { applyCommandState(); };
        env.fileNameChanged = [this] {
            if (formShown_)
                AtmeretezesExecute();
        };
        env.printDialog = services_.printDialog;
        // recentFiles_ is made further down, after both documents, since it needs them. The member
        // is read when the callback runs, so no file may be opened before this function is done.
        env.fileUsed = [this, side](const std::string& file) { recentFiles_->add(file, side); };
        return env;
    };

    DocumentTexts forras{kForrasUntitled,
                         QStringLiteral(".vds"),
                         QStringLiteral("^^Kiterjesztés"),
                         12,
                         " forrásállomány",
                         "A forrásállomány nincs elmentve! Elmenti?",
                         "A vágólapra másolva a Forrás könytára:",
                         QStringLiteral("Forrásállomány megnyitása"),
                         QStringLiteral("Forrásállomány mentése")};
    forrasDoc_ = new EditorDocument(
        forrasModel_, Forras, Filenev1, Vezerles->ForrasAllapot, forras,
        environment(EditorSide::Forras, &beallitasok_.ForrasDir, &forrasOpenFilter_, &forrasSaveFilter_), this);

    DocumentTexts nc{kNCKodUntitled,
                     QStringLiteral(".vdo"),
                     QString(),
                     0,
                     " CNC program",
                     "A CNC program nincs elmentve! Elmenti?",
                     "A vágólapra másolva az NC program könytára:",
                     QStringLiteral("NC program megnyitása"),
                     QStringLiteral("NC program mentése")};
    DocumentEnvironment ncEnv =
        environment(EditorSide::NCKod, &beallitasok_.NCKodDir, &ncKodDialogFilter_, &ncKodDialogFilter_);
    // Runs when a folder is chosen, long after portCommands_, made later in FormCreate(), has been
    // set. The port's current values are taken over before the folder is saved.
    ncEnv.directoryChosen = [this](const std::string& dir) {
        portCommands_->keepPortValues();
        beallitasok_.NCDirMentese(dir);
    };
    ncKodDoc_ = new EditorDocument(ncKodModel_, NCKod, Filenev2, Vezerles->NCKodAllapot, nc, ncEnv, this);
    recentFiles_ = new RecentFilesMenu(fileMenu_, beallitasok_.Recent, forrasDoc_, ncKodDoc_, this);

    host<ProcessCommand>(dialogs(), beallitasok_, ElvalasztoProfil, *forrasDoc_, *ncKodDoc_);
}

// The port object and the commands over it, made before the settings are
// loaded: loading them applies the last port setup.
void TForm1::createPortCommands()
{
    // A backend from the services stands in for the system's serial ports, so the window can run
    // without real ones.
    port_ = std::make_unique<TRS232>(dialogs(), services_.serialBackend ? services_.serialBackend()
                                                                        : makeSystemSerialBackend());
    port_->PufferMeret = kPortQueueSize;

    PortSetupContext setup;
    setup.window = windowContext();
    setup.port = port_.get();
    setup.settings = &beallitasok_;
    setup.programDate = &programDate_;
    setup.showPanels = [this](const QString& panel0, const QString& panel1) {
        StatusBar1->panel(0)->setText(panel0);
        StatusBar1->panel(1)->setText(panel1);
    };
    // The new facts are stored first, because applyCommandState() reads them back through
    // appState(). The other way round the commands would follow the port's previous state.
    setup.stateChanged = [this](bool open, int setups) {
        portOpen_ = open;
        machineSetups_ = setups;
        applyCommandState();
    };
    portCommands_ = std::make_unique<PortSetupCommands>(std::move(setup), handlers_);

    TransferContext transfer;
    transfer.window = windowContext();
    transfer.nc = ncKodDoc_;
    transfer.port = port_.get();
    // FormCreate() makes the timer before it calls this function; earlier the pointer would not
    // lead to a timer.
    transfer.timer = Idozito;
    // Asked through the menu item rather than copied, so ticking it later counts without setting
    // up the transfer again.
    transfer.paced = [this] { return action(CommandId::Folyamatjelzablak1)->isChecked(); };
    transfer.portChanged = [this] { portCommands_->portChanged(); };
    transfer.settings = &beallitasok_;
    host<TransferCommands>(std::move(transfer));
}

// Every action runs its command's handler, whoever registered it.
void TForm1::connectCommands()
{
    // The handler is looked up by its id when the action fires, not here. That is why handlers_
    // may still be filled afterwards, as with the port commands made in FormCreate(). Rows without
    // an action are passed over.
    for (const CommandRow& row : commandTable()) {
        if (QAction* command = action(row.id))
            connect(command, &QAction::triggered, this, [this, id = row.id] { handlers_.run(id); });
    }
    connect(Filenev1, &ClickLabel::clicked, forrasDoc_, &EditorDocument::FilenevClick);
    connect(Filenev1, &ClickLabel::mouseEntered, forrasDoc_, &EditorDocument::FilenevMouseEnter);
    connect(Filenev2, &ClickLabel::clicked, ncKodDoc_, &EditorDocument::FilenevClick);
    connect(Filenev2, &ClickLabel::mouseEntered, ncKodDoc_, &EditorDocument::FilenevMouseEnter);
    connect(Vezerles->Label1, &ClickLabel::clicked, this, &TForm1::Label1Click);
    connect(Vezerles->Label2, &ClickLabel::clicked, this, &TForm1::Label2Click);

    Kalkulator->setPasteTargets(Forras, NCKod);
    connect(Kalkulator, &CalculatorBar::messageChanged, StatusBar1->panel(2), &QLabel::setText);
    for (CodeEditor* editor : {Forras, NCKod}) {
        // An editor's caret also moves when its text is changed from elsewhere. The focus test
        // keeps such a move from replacing the position of the editor the user is in.
        connect(editor, &CodeEditor::caretMoved, this, [this, editor](int line, int column) {
            if (editor->hasFocus())
                StatusBar1->showCaret(line, column);
        });
    }
    // Shows the caret at once when an editor gets the focus, before it moves. When the focus goes
    // elsewhere, or is lost (now is null and the cast gives null), the last position stays on
    // display.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (auto* editor = qobject_cast<CodeEditor*>(now); editor && (editor == Forras || editor == NCKod))
            StatusBar1->showCaret(editor->caretLine(), editor->caretColumn());
    });
    connect(Forras, &CodeEditor::textChanged, this, &TForm1::ForrasChange);
    connect(NCKod, &CodeEditor::textChanged, this, &TForm1::NCKodChange);
    connect(Splitter1, &QSplitter::splitterMoved, this, &TForm1::SzerkesztoAtmeretezeseExecute);
    connect(fileMenu_, &QMenu::aboutToShow, this, &TForm1::FilemenuClick);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::FilemenuClick);
    connect(StatusBar1, &MainStatusBar::clicked, this, [this] {
        for (const CommandRow& row : commandTable()) {
            if ((row.places & OnStatusBar) && action(row.id)->isEnabled())
                action(row.id)->trigger();
        }
    });
    connect(contextHelp_, &ContextHelp::helpRequested, this, &TForm1::showHelp);
}

// ---------------------------------------------------------------------------
// Start-up

void TForm1::FormCreate(const QStringList& arguments)
{
    // The services can replace the real sleep with their own wait. The parser gets it by
    // reference, which is enough because it is used during the call below.
    auto wait = services_.wait ? services_.wait : [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    startOptions_ = parseCommandLine(toStdArgs(arguments), [&wait](std::int32_t ms) { wait(ms); });

    setCaptionDate();

    Idozito = new QTimer(this);
    Idozito->setObjectName(QStringLiteral("Idozito"));
    Idozito->setTimerType(Qt::PreciseTimer);

    createPortCommands();

    MenuAktualizal();

    // The callback copies the port settings into the port object before PortBeallit() sets the
    // port up from them; its result goes back to the loader. port_ and portCommands_ must exist by
    // now, hence createPortCommands() above.
    startupOk_ = beallitasok_.BeallitasokBetoltese(startOptions_.ParamGepNev, [this] {
        port_->PortNev = beallitasok_.Port.PortNev;
        port_->PortInit = beallitasok_.Port.PortInit;
        port_->VegeKarakter = beallitasok_.Port.VegeKarakter;
        return portCommands_->PortBeallit();
    });
    // After a failed start the settings are not applied and the constructor makes no further
    // windows. closeEvent() looks at the same flag and closes without asking or saving, so the
    // settings are not overwritten with values that were never loaded.
    if (!startupOk_)
        return;
    applySettings();
    applyStartGeometry();

    Kalkulator->applyStartOptions(startOptions_.decimals, startOptions_.degrees == 1, startOptions_.normalForm == 1);
    // Settings files left alone for this run: said once in the calculator's
    // message panel, which its next message replaces.
    const std::string unreadable = beallitasok_.unreadableFilesMessage();
    if (!unreadable.empty())
        StatusBar1->panel(2)->setText(QString::fromStdString(unreadable));

    initialDocumentState();
}

// Outer size and position from the command line, else from the last run;
// the first start centres the window at its designed size.
void TForm1::applyStartGeometry()
{
    const StartPlacement placement =
        startPlacementOf(*this, startOptions_, beallitasok_.Window, {MinimumOuterWidth, MinimumOuterHeight});
    resize(placement.width, placement.height);
    // resize() sets the size without the frame, so a wanted outer size is remembered here and put
    // right by fitFrame() once the frame is known.
    if (placement.outerSizeGiven)
        requestedOuterSize_ = QSize(placement.width, placement.height);
    move(placement.left, placement.top);
    // Maximising and the splitter's place wait for the first show: showEvent() and FormShow() use
    // these two values.
    startMaximised_ = placement.maximised;
    splitOffset_ = placement.splitterOffset;
}

void TForm1::setCaptionDate()
{
    // The date shown in the caption is the program file's modification time. If it cannot be read,
    // programDate_ stays as it was and the caption has no date after the prefix. The port setup
    // holds a pointer to programDate_, so both show the same text.
    auto modified = fileModifiedTime(pathFromUtf8(QCoreApplication::applicationFilePath().toStdString()));
    if (modified) {
        QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*modified));
        QLocale locale = QLocale::system();
        programDate_ = locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                       + locale.toString(when.time(), longTimeFormat(locale));
    }
    setWindowTitle(kCaptionPrefix + programDate_);
}

bool TForm1::VanNyomtato() const
{
    return services_.printerProbe ? services_.printerProbe() : printerServiceHasPrinter();
}

// Without a printer the print commands are not offered, but for the File
// menu's, which then prints into a PDF file.
void TForm1::MenuAktualizal()
{
    printerFound_ = VanNyomtato();
    if (printerFound_)
        return;
    for (const CommandRow& row : commandTable()) {
        if (row.id == CommandId::AFileNyomtat)
            action(row.id)->setText(QStringLiteral("Nyomtatás PDF állományba"));
        else if (row.withoutPrinter == WithoutPrinter::HideItem)
            action(row.id)->setVisible(false);
        else if (row.withoutPrinter == WithoutPrinter::HideButton)
            Vezerles->button(row.id)->setVisible(false);
    }
}

void TForm1::setPortState(bool open, int machineSetups) { portCommands_->setPortState(open, machineSetups); }

void TForm1::applySettings()
{
    setEditorFont(toQFont(beallitasok_.Font));
    // A QFont carries no colour, so the colour stored with the font has to be set on the editors
    // separately.
    const QColor color = toQColor(beallitasok_.Font.color);
    for (CodeEditor* editor : {Forras, NCKod})
        editor->setTextColor(color);
    ncKodFilter_ = QString::fromStdString(beallitasok_.CodeFilter);
    ncKodDialogFilter_ = ncDialogFilter(ncKodFilter_);
    Vezerles->setVisible(beallitasok_.ControlPanelVisible);
    // setChecked() does not emit triggered, the signal the commands are connected to, so no
    // handler runs here. For that reason the colouring is passed to the editors directly below.
    action(CommandId::Folyamatjelzablak1)->setChecked(beallitasok_.FlowControlWindow);
    action(CommandId::ASzinezes)->setChecked(beallitasok_.SyntaxColouring);
    for (CodeEditor* editor : {Forras, NCKod})
        editor->setColouring(beallitasok_.SyntaxColouring);
    recentFiles_->refresh();
}

void TForm1::setEditorFont(const QFont& font)
{
    const QFont shown = editorFont(font);
    Forras->setTextFont(shown);
    NCKod->setTextFont(shown);
}

// Turns outer sizes into the sizes Qt sets, which leave the frame out. With a frame taking 16 by
// 39 pixels, a wanted 1000 by 700 becomes 984 by 661, and the minimum shrinks by the same amounts.
// False means that no frame is measurable yet and nothing was changed.
bool TForm1::fitFrame()
{
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return false;
    setMinimumSize(QSize(MinimumOuterWidth, MinimumOuterHeight) - frame);
    // A maximised window keeps the screen (resizing it would end that).
    if (requestedOuterSize_ && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(*requestedOuterSize_ - frame);
    return true;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (formShown_)
        return;
    // Sizes given as outer sizes leave the frame room once it is known. A
    // window manager frames the window a moment after it is shown: until
    // then the frame is looked for a few times.
    if (!fitFrame()) {
        // Each timeout is one try, counted in the lambda's own variable, hence mutable. A window
        // that gets no frame stops the search after FrameWaitTries and keeps its sizes as they
        // are. The timer is removed with deleteLater() because it is still emitting its signal at
        // that point.
        auto* wait = new QTimer(this);
        connect(wait, &QTimer::timeout, this, [this, wait, tries = 0]() mutable {
            if (fitFrame() || ++tries >= FrameWaitTries)
                wait->deleteLater();
        });
        wait->start(FrameWaitInterval);
    }
    // Set before FormShow(), so that resizes from here on run the layout. It also makes later
    // shows, after the window was hidden, return early and keep the user's arrangement.
    formShown_ = true;
    FormShow();
    // Maximised over the normal place, which it returns to.
    if (startMaximised_)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::FormShow()
{
    const int width = outerWidth();
    const int half = layout_.formShow(width);
    // The panels take the window's real width; only the editor split waits
    // for the first layout.
    Vezerles->Vezerles1->setFixedWidth(std::max(0, half));
    // The elastic panel may take what the other three leave of the outer width. With panels of
    // 150, 300 and 165 pixels, a window 1000 wide would leave 385.
    StatusBar1->setPanel2Width(width - MainLayout::Panel0Width - MainLayout::Panel1Width - MainLayout::Panel3Width);
    // The saved offset is counted from the half, so the split keeps its relation to the middle in
    // a window of another width. The label below takes the width read back from the splitter,
    // which may differ from the one asked for.
    setForrasWidth(half + splitOffset_);
    Filenev1->setFixedWidth(forrasWidth());
    initialDocumentState();
    // A file named on the command line (a double click in the file manager)
    // opens once the window stands, in the editor its extension suits, as
    // Megnyit opens it: its folder becomes the side's folder, where F7 reads
    // the drawings of a source.
    if (!startOptions_.file.empty()) {
        EditorDocument* side = startFileSide(startOptions_.file) == StartFileSide::Forras ? forrasDoc_ : ncKodDoc_;
        side->openFile(QString::fromStdString(startOptions_.file));
    }
}

void TForm1::initialDocumentState()
{
    forrasDoc_->showInitialState();
    ncKodDoc_->showInitialState();
    // Both documents hold a pointer to this flag and ignore changes while it is true. From here
    // on, typing counts as a change.
    MostNemIsValtozottARichEdit = false;
    applyCommandState();
}

// ---------------------------------------------------------------------------
// Command state

AppState TForm1::appState() const
{
    // Null when no widget of the program has the focus. That case, and a focus on something other
    // than the two editors, counts as None.
    QWidget* focus = QApplication::focusWidget();
    FocusedEditor focused = FocusedEditor::None;
    if (focus && focus == Forras)
        focused = FocusedEditor::Forras;
    else if (focus && focus == NCKod)
        focused = FocusedEditor::NCKod;
    return {forrasModel_.facts(), ncKodModel_.facts(), portOpen_, machineSetups_, focused};
}

void TForm1::applyCommandState()
{
    // The table is computed once from one snapshot, so all commands below are judged by the same
    // state.
    const EnablingTable enabling = computeEnabling(appState());
    for (const CommandRow& row : commandTable()) {
        // These rows are not decided by the table; their actions keep the state they have.
        if (row.enabling == Enabling::OwnField)
            continue;
        const bool enabled = vordex::isEnabled(enabling, row.id);
        if (QAction* command = action(row.id))
            command->setEnabled(enabled);
    }
    // The calculator's two buttons are widgets of their own, so they are set from the same table
    // by hand.
    Kalkulator->Forrasba->setEnabled(vordex::isEnabled(enabling, CommandId::Forrasba));
    Kalkulator->NCbe->setEnabled(vordex::isEnabled(enabling, CommandId::NCbe));
    editCommands_->update();
}

// The File menu's items follow the documents and the focus like every
// other command.
void TForm1::FilemenuClick() { applyCommandState(); }

void TForm1::ForrasChange() { forrasDoc_->Change(); }

void TForm1::NCKodChange() { ncKodDoc_->Change(); }

// ---------------------------------------------------------------------------
// Layout

int TForm1::outerWidth() const { return frameGeometry().width(); }

int TForm1::forrasWidth() const { return Splitter1->sizes().value(0); }

void TForm1::setForrasWidth(int width)
{
    // The two sizes must add up to the room beside the handle, or QSplitter shares out the
    // difference by itself. With a splitter of 1000 and a handle of 4 the room is 996: a width of
    // 400 leaves 596 for the NC editor, and 1200 is cut to 996.
    const int room = std::max(0, Splitter1->width() - Splitter1->handleWidth());
    width = std::clamp(width, 0, room);
    Splitter1->setSizes({width, room - width});
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Until the window is shown its widths are not settled; the first show
    // sets them.
    if (formShown_)
        AtmeretezesExecute();
}

void TForm1::AtmeretezesExecute()
{
    // The present split goes into the calculation, so it has to be read before anything below
    // moves it.
    const MainLayout::Widths widths = layout_.atmeretezes(outerWidth(), forrasWidth());
    Vezerles->Vezerles1->setFixedWidth(std::max(0, widths.vezerles1));
    StatusBar1->setPanel2Width(widths.panel2);
    setForrasWidth(widths.forras);
    // setSizes() does not emit splitterMoved, so the file name label has to be brought to the new
    // width by an explicit call.
    SzerkesztoAtmeretezeseExecute();
}

void TForm1::SzerkesztoAtmeretezeseExecute() { Filenev1->setFixedWidth(forrasWidth()); }

// ---------------------------------------------------------------------------
// Commands of the window

void TForm1::BetutipusClick()
{
    // Giving an editor another font can make it report a change of text. The flag holds such
    // reports back, and the changed marks noted here are put back after the font is set. The flag
    // must be cleared on the way out even if the dialog was cancelled, or real edits would go
    // unnoticed.
    MostNemIsValtozottARichEdit = true;
    const bool forrasChanged = forrasModel_.changed();
    const bool ncChanged = ncKodModel_.changed();
    auto chooseFont = services_.fontDialog ? services_.fontDialog : askFont;
    if (std::optional<QFont> font = chooseFont(Forras->font(), this)) {
        setEditorFont(*font);
        forrasModel_.setChanged(forrasChanged);
        ncKodModel_.setChanged(ncChanged);
        // The dialog's font has no colour, so the one in the settings is carried over into the new
        // record.
        beallitasok_.Font = toFontRecord(*font, beallitasok_.Font.color);
    }
    MostNemIsValtozottARichEdit = false;
}

void TForm1::NyomtatoBeallitClick()
{
    // MenuAktualizal() can hide this command when there is no printer; a call that comes by
    // another way than the menu then does nothing.
    if (!action(CommandId::NyomtatoBeallit)->isVisible())
        return;
    // Made at first use and kept, so the page setup chosen once is there when the dialog is opened
    // again.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

void TForm1::APanelKiBeExecute()
{
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // the window is not on screen, and the toggle would then go the wrong way.
    Vezerles->setVisible(Vezerles->isHidden());
    beallitasok_.ControlPanelVisible = !Vezerles->isHidden();
}


void TForm1::showHelp(int topic)
{
    // After a failed start there is no help window and the request is dropped. If the topic's page
    // cannot be shown, the message names the file that was looked for.
    if (!helpWindow_ || helpWindow_->showTopic(topic))
        return;
    dialogs().error("Vordex - Figyelem!", "A(z) " + std::to_string(topic) + ". súgótéma oldala nem található:\n"
                                              + helpWindow_->pageFile(topic).toStdString());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (startupOk_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Done once the closing is settled, so a cancelled close leaves the help open.
    if (helpWindow_)
        helpWindow_->close();
    event->accept();
}

// Unsaved work first: the source, then (if that is settled) the NC program.
// A "Nem" gives the changes up only when the window really closes: a
// "Mégse" after it leaves both documents as they were. The settings are
// saved only when the window really closes.
bool TForm1::FormCloseQuery()
{
    using Answer = EditorDocument::UnsavedAnswer;
    const Answer forras = forrasDoc_->askToSave();
    // When the answer for the source is Keep, the NC program is not asked about at all. Nothing
    // has been altered up to here by this function, so returning false needs no undoing.
    if (forras == Answer::Keep || ncKodDoc_->askToSave() == Answer::Keep)
        return false;
    forrasModel_.setChanged(false);
    ncKodModel_.setChanged(false);
    beallitasok_.ControlPanelVisible = !Vezerles->isHidden();
    beallitasok_.FlowControlWindow = action(CommandId::Folyamatjelzablak1)->isChecked();
    beallitasok_.SyntaxColouring = action(CommandId::ASzinezes)->isChecked();
    beallitasok_.CodeFilter = ncKodFilter_.toStdString();
    // Everything to be saved is gathered into the settings first, the port's values included;
    // BeallitasokMentese() below writes what it finds there, so a new setting must be assigned
    // before that call.
    portCommands_->keepPortValues();
    // A window never shown has no place of its own: the last one stays.
    if (formShown_)
        beallitasok_.Window = windowGeometryOf(*this, layout_.splitOffset(forrasWidth()));
    beallitasok_.BeallitasokMentese();
    return true;
}

} // namespace vordex::gui
