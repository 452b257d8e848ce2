#include "gui/codegen/ProfileNameDialog.h"

#include "gui/app/ContextHelp.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vordex::gui {

ProfileNameDialog::ProfileNameDialog(const char* objectName, const char* caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromUtf8(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    setHelpTopic(this, 1514);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

void ProfileNameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

ProfileNameAnswer askProfileName(ProfileNameDialog& dialog, const std::function<bool(ProfileNameDialog&)>& run)
{
    dialog.Edit1->clear();
    const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
    return {ok, dialog.Edit1->text().toStdString()};
}

TForm8::TForm8(QWidget* parent) : ProfileNameDialog("Form8", "Vordex - Új paraméterezés neve", parent) {}

TForm7::TForm7(QWidget* parent) : ProfileNameDialog("Form7", "Vordex - Uj DXF elválasztó", parent) {}

} // namespace vordex::gui
