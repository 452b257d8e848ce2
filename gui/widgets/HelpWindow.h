#pragma once
// The help window: one HTML page per topic number, <help folder>/<topic>.html,
// with links between the pages. Escape closes it.

#include <QDir>
#include <QWidget>

class QTextBrowser;

namespace vordex::gui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpDir, QWidget* parent = nullptr);

    QString pageFile(int topic) const;
    // Shows the page of `topic`; false when there is no such page.
    bool showTopic(int topic);
    int currentTopic() const { return topic_; }
    QTextBrowser* browser() const { return browser_; }

private:
    QDir dir_;
    QTextBrowser* browser_;
    int topic_ = 0;
};

} // namespace vordex::gui
