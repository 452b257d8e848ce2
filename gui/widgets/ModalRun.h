#pragma once
// How the program shows a dialog modally. The window hands every dialog it
// runs to one hook, so tests can answer any of them without a modal loop,
// telling them apart by type or object name.

#include <QDialog>

#include <functional>

namespace vordex::gui {

// Shows the dialog modally and gives its result (QDialog::Accepted or
// QDialog::Rejected). Empty: QDialog::exec().
using RunModal = std::function<int(QDialog& dialog)>;

inline int runModal(const RunModal& run, QDialog& dialog) { return run ? run(dialog) : dialog.exec(); }

// True when the dialog ended with OK.
inline bool runAccepted(const RunModal& run, QDialog& dialog) { return runModal(run, dialog) == QDialog::Accepted; }

} // namespace vordex::gui
