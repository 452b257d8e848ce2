// The main window's side of the profile dialogs: both created once at
// start-up over the working directory's Codes.ini and Seq.ini, with the
// positions remembered in the settings.

#include "gui/app/TForm1.h"

#include "gui/codegen/TDXFElv.h"
#include "gui/codegen/TPar.h"
#include "core/platform/FileIo.h"

#include <algorithm>

namespace vordex::gui {

void TForm1::createProfileDialogs()
{
    const auto& unreadable = beallitasok_.UnreadableFiles;
    auto mayWrite = [&unreadable](const char* file) {
        return std::find(unreadable.begin(), unreadable.end(), file) == unreadable.end();
    };
    ProfileDialogEnvironment codes{&dialogs(), &beallitasok_.ParamsIndex, mayWrite("Codes.ini"),
                                   services_.runModal};
    Par_ = new TPar(ProfileFiles::inDirectory(pathFromUtf8(beallitasok_.InitDir)), std::move(codes), this);
    ProfileDialogEnvironment seq{&dialogs(), &beallitasok_.SeqIndex, mayWrite("Seq.ini"),
                                 services_.runModal};
    DXFElv_ = new TDXFElv(beallitasok_.initPath("Seq.ini"), std::move(seq), this);
}

void TForm1::ACodesExecute()
{
    runModal(services_.runModal, *Par_);
}

void TForm1::APolyLineExecute()
{
    runModal(services_.runModal, *DXFElv_);
}

} // namespace vordex::gui
