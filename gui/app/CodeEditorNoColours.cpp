// TEMPORARY until the syntax spans land
#include "gui/app/CodeEditor.h"
namespace vordex::gui {
void CodeEditor::setColouring(bool on) { colouring_ = on; }
void CodeEditor::scheduleColouring() {}
void CodeEditor::clearColours() {}
void CodeEditor::colourVisibleLines() {}
}
