/*
 * Shows numbered HTML pages in a browser that fills a top-level window. showTopic builds the path
 * with pageFile, checks that the file is there and only then loads it and brings the window
 * forward, so one window serves topic after topic. Links followed inside the browser do not pass
 * through showTopic, so topic_ keeps the last number it accepted.
 */
#include "gui/widgets/HelpWindow.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vordex::gui {

HelpWindow::HelpWindow(const QString& helpDir, QWidget* parent)
    : QWidget(parent, Qt::Window), dir_(helpDir), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Vordex - Súgó"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
    // Escape closes the window as it closes a dialog, wherever the focus is in it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QString HelpWindow::pageFile(int topic) const { return dir_.filePath(QString::number(topic) + QStringLiteral(".html")); }

bool HelpWindow::showTopic(int topic)
{
    QString file = pageFile(topic);
    // Checked before anything changes: a missing page leaves the window, its page and topic_ as
    // they were.
    if (!QFileInfo(file).isFile())
        return false;
    topic_ = topic;
    browser_->setSource(QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace vordex::gui
