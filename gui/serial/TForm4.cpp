/*
 * Lays out the radio buttons from one table, kGroups, and files each under its flag in buttons_,
 * so that clicks and refresh() reach the same button by the same index. The constructor needs its
 * order: controls, then the model, then refresh(), which uses both. Later a click calls a step of
 * the model, and refresh() copies the outcome back with the controls' signals blocked. The other
 * way round, the model calls the PortSetupHost overrides, which hand the request to the callbacks
 * in window_ or to the name entry Form5.
 */
#include "gui/serial/TForm4.h"

#include "gui/widgets/ContextHelp.h"
#include "gui/serial/TForm5.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace vordex::gui {
namespace {

struct ButtonText {
    BoolArFlag flag;
    const char* name;
    const char* caption;
};

// The initializer_list only refers to its elements. They last as long as kGroups because the
// braces initialise a namespace-scope object directly; a list assigned at run time would refer to
// elements already gone.
struct Group {
    const char* name;
    const char* caption;
    int columns;
    std::initializer_list<ButtonText> buttons;
};

// refresh() dereferences buttons_ for each flag below kBoolArFlags, so each needs an entry here,
// or its pointer stays null. The order counts too: createControls() puts the first two groups in
// the top row.
const Group kGroups[] = {
    {"SorosPort", "Soros port", 2,
     {{rbCOM1, "rbCOM1", "COM 1"}, {rbCOM2, "rbCOM2", "COM 2"}, {rbCOM3, "rbCOM3", "COM 3"},
      {rbCOM4, "rbCOM4", "COM 4"}, {rbCOM5, "rbCOM5", "COM 5"}, {rbCOM6, "rbCOM6", "COM 6"},
      {rbCOM7, "rbCOM7", "COM 7"}, {rbCOM8, "rbCOM8", "COM 8"}, {rbCOM9, "rbCOM9", "COM 9"},
      {rbCOM10, "rbCOM10", "COM 10"}, {rbCOM11, "rbCOM11", "COM 11"}, {rbCOM12, "rbCOM12", "COM 12"}}},
    {"AtviteliSebesseg", "Átviteli sebesség", 2,
     {{rb1200, "rb1200", "  1 200 bps"}, {rb2400, "rb2400", "  2 400 bps"}, {rb4800, "rb4800", "  4 800 bps"},
      {rb9600, "rb9600", "  9 600 bps"}, {rb14400, "rb14400", "14 400 bps"}, {rb19200, "rb19200", "  19 200 bps"},
      {rb28800, "rb28800", "  28 800 bps"}, {rb38400, "rb38400", "  38 400 bps"},
      {rb57600, "rb57600", "  57 600 bps"}, {rb115200, "rb115200", "115 200 bps"}}},
    {"Paritas", "Paritás", 1, {{rbNone, "rbNone", "None"}, {rbEven, "rbEven", "Even"}, {rbOdd, "rbOdd", "Odd"}}},
    {"Adathossz", "Adathossz", 1,
     {{rb5bit, "rb5bit", "5 bits"}, {rb6bit, "rb6bit", "6 bits"}, {rb7bit, "rb7bit", "7 bits"},
      {rb8bit, "rb8bit", "8 bits"}}},
    {"StopBitek", "Stop bitek", 1, {{rb1Stop, "rb1Stop", "1 stop bit"}, {rb2Stop, "rb2Stop", "2 stop bits"}}},
    {"Folyamatkezeles", "Folyamatkezelés", 1,
     {{rbFlowNone, "rbFlowNone", "None"}, {rbFlowXOnOff, "rbFlowXOnOff", "XOn/Off"},
      {rbFlowHandShake, "rbFlowHandShake", "Handshake"}}},
};

// A radio button set from outside its group: unchecking one needs the group's
// exclusiveness off for a moment.
void setChecked(QRadioButton* button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    const QSignalBlocker blocker(button);
    button->setAutoExclusive(false);
    // With exclusiveness off, checking this button does not uncheck its neighbours either. The
    // caller has to set every button of the group, as refresh() does.
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

} // namespace

// The port is held by reference and ElerhetoPortok by pointer, and both are read again at a
// showing, so they must outlive the dialog's use.
TForm4::TForm4(std::filesystem::path rs232Ini, bool mayWriteIni, TRS232& port, std::string& SorosBeallNev,
               Dialogs& dialogs, PortSetupWindow window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      window_(std::move(window)), port_(port)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Vordex - Soros port beállítása"));
    setModal(true);
    setHelpTopic(this, 1515);
    createControls();
    // PortSetupHost is a private base, so the conversion has to be made here, inside the class;
    // make_unique could not make it.
    model_ = std::make_unique<PortSetupModel>(std::move(rs232Ini), mayWriteIni, port, SorosBeallNev, dialogs,
                                              static_cast<PortSetupHost&>(*this));
    refresh();
}

// model_ is declared last and so goes first, while window_ and port_ still exist. The controls go
// after it, as children of the QDialog base.
TForm4::~TForm4() = default;

void TForm4::createControls()
{
    auto* grid = new QGridLayout;
    auto groupBox = [this](const char* name, const char* caption) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setObjectName(QString::fromUtf8(name));
        return box;
    };
    int column = 0;
    for (const Group& group : kGroups) {
        QGroupBox* box = groupBox(group.name, group.caption);
        auto* layout = new QGridLayout(box);
        // Rounds up: 12 ports in 2 columns give (12 + 1) / 2 = 6 rows, 10 speeds give 11 / 2 = 5.
        const int rows = (int(group.buttons.size()) + group.columns - 1) / group.columns;
        int i = 0;
        for (const ButtonText& text : group.buttons) {
            auto* button = new QRadioButton(QString::fromUtf8(text.caption), box);
            button->setObjectName(QString::fromUtf8(text.name));
            const BoolArFlag flag = text.flag;
            // clicked comes from the user's action and not from setChecked(), so refresh() cannot
            // set off another step. The flag is captured by value because the lambda outlives the
            // loop.
            connect(button, &QRadioButton::clicked, this, [this, flag] {
                model_->checkButton(flag);
                refresh();
            });
            buttons_[flag] = button;
            // Fills downwards first: with 6 rows, COM 8 has i = 7 and lands in row 1 of column 1.
            layout->addWidget(button, i % rows, i / rows);
            ++i;
        }
        // The port and speed groups form the top row, the others the second.
        if (column < 2)
            grid->addWidget(box, 0, column * 2, 1, 2);
        else
            grid->addWidget(box, 1, column - 2);
        ++column;
    }

    QGroupBox* endBox = groupBox("VegeJelGroup", "Vége karakter ASCII kódja");
    VegeJel = new QComboBox(endBox);
    VegeJel->setObjectName(QStringLiteral("VegeJel"));
    // Added in code order, so an item's index is its character code; selectVegeJel() and refresh()
    // rely on that.
    for (int code = 0; code <= 255; ++code)
        VegeJel->addItem(QString::number(code));
    VegeJel->setMaxVisibleItems(16);
    connect(VegeJel, &QComboBox::activated, this, [this](int index) { model_->selectVegeJel(index); });
    auto* endLayout = new QVBoxLayout(endBox);
    endLayout->addWidget(VegeJel);
    endLayout->addStretch(1);
    // The two top groups span columns 0 to 3 and the four lower ones take one each, which leaves
    // column 4 free over both rows.
    grid->addWidget(endBox, 0, 4, 2, 1);

    NCGep = new QComboBox(this);
    NCGep->setObjectName(QStringLiteral("NCGep"));
    NCGep->setMinimumWidth(160);
    connect(NCGep, &QComboBox::activated, this, [this](int index) {
        model_->selectMachine(index);
        refresh();
    });
    auto pushButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        // Otherwise QDialog would let Enter press one of these buttons.
        button->setAutoDefault(false);
        return button;
    };
    NewRSSetting = pushButton("NewRSSetting", "Új");
    SaveRSSetting = pushButton("SaveRSSetting", "Ment");
    DelRSSetting = pushButton("DelRSSetting", "Töröl");
    ActRSSettings = pushButton("ActRSSettings", "Alkalmaz");
    OKRSSetting = pushButton("OKRSSetting", "OK");
    CancelRSSetting = pushButton("CancelRSSetting", "Mégse");
    connect(NewRSSetting, &QPushButton::clicked, this, [this] { run(&PortSetupModel::NewRSSettingClick); });
    connect(SaveRSSetting, &QPushButton::clicked, this, [this] { run(&PortSetupModel::SaveRSSettingClick); });
    connect(DelRSSetting, &QPushButton::clicked, this, [this] { run(&PortSetupModel::DelRSSettingClick); });
    connect(ActRSSettings, &QPushButton::clicked, this, [this] { run(&PortSetupModel::ActRSSettingsClick); });
    connect(OKRSSetting, &QPushButton::clicked, this, [this] {
        run(&PortSetupModel::OKRSSettingClick);
        accept();
    });
    // Nothing is undone: what was picked or applied meanwhile stays.
    connect(CancelRSSetting, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(NCGep, 1);
    for (QPushButton* button : {NewRSSetting, SaveRSSetting, DelRSSetting, ActRSSettings, OKRSSetting, CancelRSSetting})
        bottom->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // The dialog also follows the layout when showNetworkTargets() lengthens the COM captions.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size is fixed now, not at the first showing: the showing applies a
    // setup, whose message boxes would otherwise come before the layout and
    // leave the dialog at its bare default size, centred by that.
    layout->activate();

    Form5 = new TForm5(this);
}

void TForm4::run(void (PortSetupModel::*step)())
{
    (model_.get()->*step)();
    refresh();
}

void TForm4::refresh()
{
    const BoolAr& shown = model_->choices();
    for (int flag = 0; flag < kBoolArFlags; ++flag)
        setChecked(buttons_[flag], shown.b[flag]);
    // Ports count from 1, the array from 0: COM 3 is element 2.
    for (int n = 1; n <= 12; ++n)
        buttons_[comFlag(n)]->setEnabled(model_->portButtonsEnabled()[n - 1]);
    {
        const QSignalBlocker blocker(VegeJel);
        VegeJel->setCurrentIndex(shown.VK);
    }
    {
        const QSignalBlocker blocker(NCGep);
        // Clearing and refilling move the current index, so the selection is set only after the
        // last name is in.
        NCGep->clear();
        for (const std::string& name : model_->list())
            NCGep->addItem(QString::fromStdString(name));
        NCGep->setCurrentIndex(model_->selected());
    }
    DelRSSetting->setEnabled(model_->deleteEnabled());
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new showing.
    if (event->spontaneous())
        return;
    // Without a probe result, all twelve ports are passed as not available.
    static const std::array<bool, 12> none{};
    // Comes before refresh(), which then shows what the activation changed.
    model_->FormActivate(window_.ElerhetoPortok ? *window_.ElerhetoPortok : none);
    showNetworkTargets();
    refresh();
    NCGep->setFocus();
}

void TForm4::showNetworkTargets()
{
    for (int n = 1; n <= 12; ++n) {
        QRadioButton* b = buttons_[comFlag(n)];
        // The lookup name has no space ("COM3"), unlike the caption ("COM 3"). A port without a
        // target gets its plain caption back, so an earlier mapping does not linger.
        const std::string target = port_.networkTargetOf("COM" + std::to_string(n));
        b->setText(target.empty() ? QStringLiteral("COM %1").arg(n)
                                  : QStringLiteral("COM %1: %2").arg(n).arg(QString::fromStdString(target)));
    }
}

// Calling an empty std::function throws, hence the test; without a callback the model is told
// false.
bool TForm4::PortBeallit() { return window_.PortBeallit ? window_.PortBeallit() : false; }

void TForm4::portCleared()
{
    if (window_.portCleared)
        window_.portCleared();
}

// Form5 is reused, so the previous name is cleared first. The text is returned even when the entry
// was not accepted: the flag has to be looked at before the name.
NameEntry TForm4::askName()
{
    Form5->Edit1->clear();
    const bool ok = runAccepted(window_.runModal, *Form5);
    return {ok, Form5->Edit1->text().toStdString()};
}

void TForm4::portStateChanged(int setups)
{
    if (window_.portStateChanged)
        window_.portStateChanged(setups);
}

} // namespace vordex::gui
