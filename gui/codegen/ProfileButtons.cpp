/*
 * Builds the actions, buttons and two button rows that surround the list of a profile dialog. A
 * click on Button1 or Button2 only triggers the matching action, so a caller connects its work to
 * AUj and ATorol. Both rows come back outside any layout, and the caller has to add them to its
 * own.
 */
#include "gui/codegen/ProfileButtons.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vordex::gui {

ProfileButtons createProfileButtons(QDialog& dialog, QWidget* list)
{
    ProfileButtons b;
    auto action = [&dialog](const char* name, const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), &dialog);
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    b.AUj = action("AUj", "Új");
    b.ATorol = action("ATorol", "Töröl");

    auto button = [&dialog](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
        button->setObjectName(QString::fromUtf8(name));
        // Buttons in a QDialog are auto-default, so Enter in another control could press one of
        // them.
        button->setAutoDefault(false);
        return button;
    };
    b.Button1 = button("Button1", "Új");
    b.Button2 = button("Button2", "Töröl");
    b.BitBtn1 = button("BitBtn1", "OK");
    b.BitBtn2 = button("BitBtn2", "Mégse");
    // A disabled action ignores trigger(), but its button stays enabled unless the caller disables
    // it too.
    QObject::connect(b.Button1, &QPushButton::clicked, b.AUj, &QAction::trigger);
    QObject::connect(b.Button2, &QPushButton::clicked, b.ATorol, &QAction::trigger);
    QObject::connect(b.BitBtn1, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(b.BitBtn2, &QPushButton::clicked, &dialog, &QDialog::reject);

    b.listRow = new QHBoxLayout;
    b.listRow->addWidget(list, 1);
    b.listRow->addWidget(b.Button1);
    b.listRow->addWidget(b.Button2);
    b.closeRow = new QHBoxLayout;
    b.closeRow->addStretch(1);
    b.closeRow->addWidget(b.BitBtn1);
    b.closeRow->addWidget(b.BitBtn2);
    return b;
}

} // namespace vordex::gui
