#include "gui/serial/TransferWindows.h"

#include "gui/widgets/ContextHelp.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace vordex::gui {
namespace {

constexpr int kHelpTopic = 1515;
constexpr qint64 kCaptionEveryMs = 30;

// Both windows sit in the middle of the desktop, not of the main window.
void centreOnDesktop(QWidget& window)
{
    if (QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        window.move(frame.topLeft());
    }
}

constexpr Qt::WindowFlags kNoBorderIcons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The caption is all that tells the count, and a desktop's title bar cuts
// what it has no room for: room for a 100 MB program's count in a bold title
// beside a window menu and three title-bar buttons.
int captionRoom(const QWidget& window)
{
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int caption = std::max(metrics.horizontalAdvance(transferCaption(true, 104857600)),
                                 metrics.horizontalAdvance(transferCaption(false, 104857600)));
    return caption + 4 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QPushButton* cancelButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("Mégse"), parent);
    button->setObjectName(QStringLiteral("Button1"));
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString transferCaption(bool sending, std::uint64_t bytes)
{
    return QStringLiteral("Vordex - ") + QString::number(bytes)
           + (sending ? QStringLiteral(" byte elküldve.") : QStringLiteral(" byte fogadva."));
}

CaptionCounter::CaptionCounter(QWidget& window, bool sending) : window_(window), sending_(sending)
{
    window_.setWindowTitle(transferCaption(sending_, 0));
    sinceShown_.start();
}

void CaptionCounter::show(std::uint64_t bytes)
{
    if (bytes == shown_ || sinceShown_.elapsed() < kCaptionEveryMs)
        return;
    showFinal(bytes);
}

void CaptionCounter::showFinal(std::uint64_t bytes)
{
    shown_ = bytes;
    window_.setWindowTitle(transferCaption(sending_, bytes));
    sinceShown_.restart();
}

TForm3::TForm3(QWidget* parent) : QDialog(parent, kNoBorderIcons)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Vordex - Soros kommunikáció"));
    setHelpTopic(this, kHelpTopic);
    Button1 = cancelButton(this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(Button1);
    layout->addStretch();
    setFixedSize(std::max({sizeHint().width(), 320, captionRoom(*this)}), sizeHint().height());
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnDesktop(*this);
}

TForm6::TForm6(QWidget* parent) : QDialog(parent, kNoBorderIcons | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form6"));
    setHelpTopic(this, kHelpTopic);
    // Shown without a loop of its own, but the rest of the program waits
    // behind it: the transfer lets events through only to keep this window
    // alive and its "Mégse" answering.
    setWindowModality(Qt::ApplicationModal);
    Button1 = cancelButton(this);
    connect(Button1, &QPushButton::clicked, this, &TForm6::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch();
    layout->addWidget(Button1);
    layout->addStretch();
    // The caption-only window of 248 x 23 grows just enough for the button,
    // and for the caption.
    setFixedSize(std::max(248, captionRoom(*this)), std::max(23, layout->sizeHint().height()));
}

void TForm6::start()
{
    stopAsked_ = false;
    show();
}

void TForm6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnDesktop(*this);
}

} // namespace vordex::gui
