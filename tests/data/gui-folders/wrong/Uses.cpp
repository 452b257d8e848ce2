#include "gui/serial/TForm4.h"
#include "gui/editor/CodeEditor.h"

#include "gui/app/TForm1.h"
