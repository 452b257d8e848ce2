// The clicks on the captions "Forrásállomány" and "NC program": the side's
// folder of the open and save dialogs from the shop database's directory
// file. Nothing is written; the NC folder reaches the settings at exit.

#include "gui/app/TForm1.h"

#include "gui/widgets/TextDownload.h"
#include "core/textio/Latin1.h"

#include <string_view>

namespace vordex::gui {

void TForm1::Label1Click() { lookUpDirectory(LookupSide::Forras); }

void TForm1::Label2Click() { lookUpDirectory(LookupSide::NCKod); }

void TForm1::lookUpDirectory(LookupSide side)
{
    const TextDownload::Result download =
        databaseDownload_->fetch(QString::fromStdString(beallitasok_.AdatBazisURL));
    const std::string text =
        latin1ToUtf8(std::string_view(download.body.constData(), static_cast<std::size_t>(download.body.size())));
    const DirectoryLookupResult result =
        applyDirectoryLookup(side, text, download.outcome, beallitasok_.ForrasDir, beallitasok_.NCKodDir);
    // The application's title: what the last port setup made it, "Vordex"
    // before any.
    const QString title = windowIconText().isEmpty() ? QStringLiteral("Vordex") : windowIconText();
    dialogs().show({title.toStdString(), result.message, DialogIcon::Information, DialogButtons::Ok});
}

} // namespace vordex::gui
