#include "gui/serial/TForm4.h"
#include "gui/editor/CodeEditor.h"
#include "core/serial/TRS232.h"
#include <QDialog>
