#pragma once
// The open and save dialogs of the two documents, behind an interface so the
// document commands can be driven offscreen with scripted answers.

#include <QString>

#include <optional>

class QWidget;

namespace vordex::gui {

struct FileDialogRequest {
    QString caption;
    QString directory;  // initial directory
    QString fileName;   // preset name ("" for none)
    QString filter;     // "description|*.a;*.b|..." as the settings keep it
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full name, nothing on Cancel. The open dialog accepts
    // existing files only; the save dialog asks nothing about overwriting.
    virtual std::optional<QString> open(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> save(QWidget* parent, const FileDialogRequest& request) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> open(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> save(QWidget* parent, const FileDialogRequest& request) override;
};

// The settings' filter in the form Qt's dialogs take: "desc (*.a *.b);;...".
QString qtFilter(const QString& filter);

} // namespace vordex::gui
