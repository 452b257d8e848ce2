#pragma once
// A modal window with a fixed text and an OK button: the start-parameter
// help, the change log and the about box are three of these.

#include <QDialog>

class QTextBrowser;

namespace vordex::gui {

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(const QString& objectName, const QString& caption, const QString& html, QWidget* parent = nullptr);

    QString text() const;

private:
    QTextBrowser* text_;
};

} // namespace vordex::gui
