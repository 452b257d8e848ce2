#pragma once
// Message boxes of the core shown as real Qt message boxes.

#include "core/platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace vordex::gui {

class QtDialogs : public Dialogs {
public:
    // Boxes are centred on `parent`; without one, on the active window.
    explicit QtDialogs(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { parent_ = parent; }
    DialogAnswer show(const DialogMessage& message) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace vordex::gui
