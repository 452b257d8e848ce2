/*
 * Builds a modal box from a caption and HTML, the text in a read-only browser above an OK button
 * that accepts the dialog. text() gives the content back without its markup.
 */
#include "gui/widgets/InfoDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vordex::gui {

InfoDialog::InfoDialog(const QString& objectName, const QString& caption, const QString& html, QWidget* parent)
    : QDialog(parent), text_(new QTextBrowser(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    text_->setObjectName(QStringLiteral("InfoText"));
    // Web links open in the system's browser; otherwise the text browser would try to load them as
    // its own next page.
    text_->setOpenExternalLinks(true);
    text_->setHtml(html);
    text_->setFrameShape(QFrame::NoFrame);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(560, 420);
}

QString InfoDialog::text() const { return text_->toPlainText(); }

} // namespace vordex::gui
