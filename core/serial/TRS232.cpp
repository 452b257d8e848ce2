/*
 * Drives one port through its backend and keeps the outcome in PortNyitva, Rendben and lastError_.
 * Megnyit comes first; Beallit then applies the control string and the queue sizes, and closes the
 * port if anything failed. Bytes move only while the port is open: Ir and Olvas take their waits
 * from Idozito and report failures in a box, while writeByte, writeBytes and readByte leave both
 * the wait and the reporting to the caller. Boxes go through tell(), which shows them or queues
 * them while deferring is on.
 */
#include "core/serial/TRS232.h"

#include "core/serial/DeviceControl.h"

namespace vordex {

TRS232::TRS232(Dialogs& dialogs, std::unique_ptr<SerialBackend> backend)
    : dialogs_(dialogs), backend_(std::move(backend))
{
}

TRS232::~TRS232() { Lezar(); }

void TRS232::report(const char* title, const char* text, DialogIcon icon)
{
    if (HibaJelzes)
        tell(DialogMessage{title, text, icon, DialogButtons::Ok});
}

void TRS232::Megnyit()
{
    // Set even when the port is already open: Beallit only ever lowers Rendben, so a false left
    // from an earlier step would make it close a good port.
    Rendben = true;
    if (PortNyitva)
        return;
    const std::string device = deviceName();
    lastError_ = backend_->open(device);
    if (lastError_ == OsError::None) {
        PortNyitva = true;
        return;
    }
    PortNyitva = false;
    Rendben = false;
    if (HibaJelzes) {
        std::string text = kMsgPortOpenFailed;
        const std::string reason = portOpenReason(lastError_, device);
        if (!reason.empty())
            text += "\n" + reason;
        tell(DialogMessage{kTitleSerialWarning, text, DialogIcon::Error, DialogButtons::Ok});
    }
}

void TRS232::tell(DialogMessage message)
{
    std::lock_guard lock(deferredMutex_);
    if (deferring_)
        deferred_.push_back(std::move(message));
    else
        dialogs_.show(message);
}

void TRS232::deferMessages(bool defer)
{
    std::vector<DialogMessage> due;
    {
        std::lock_guard lock(deferredMutex_);
        deferring_ = defer;
        // The swap empties the queue, so each box is told once. Showing them after the lock is
        // released keeps a box that waits for the user from blocking a tell() on another thread.
        if (!defer)
            due.swap(deferred_);
    }
    for (const DialogMessage& message : due)
        dialogs_.show(message);
}

void TRS232::Beallit()
{
    // A port that is not open has nothing to be set up: the failed open has
    // said why in its own box, and a second one would only repeat it
    // without the reason.
    if (!PortNyitva) {
        // DCB still follows PortInit on a closed port; a string that does not parse leaves the
        // earlier settings in place.
        if (auto parsed = parseDeviceControl(PortInit))
            DCB = *parsed;
        Rendben = false;
        return;
    }
    if (auto parsed = parseDeviceControl(PortInit)) {
        DCB = *parsed;
    } else {
        Rendben = false;
        report(kTitleSerialWarning, kMsgDcbFailed, DialogIcon::Error);
    }
    // The block goes to the port even when the string did not parse: it
    // then holds what it held before, and the port is closed below.
    const OsError applied = backend_->configure(DCB);
    if (applied != OsError::None) {
        lastError_ = applied;
        Rendben = false;
        std::string text = kMsgPortSetupFailed;
        if (const std::string reason = portSetupReason(backend_->lastRefusal(), applied, DCB); !reason.empty())
            text += "\n" + reason;
        report(kTitleSerialWarning, text.c_str(), DialogIcon::Error);
    }
    // The queues are set only after both the string and the line settings were accepted, so an
    // earlier failure does not bring a queue box as well.
    if (Rendben)
        PufferBeallit();
    // Stays last, because PufferBeallit can clear Rendben too. After Beallit the port is therefore
    // either open with everything applied or closed.
    if (!Rendben)
        Lezar();
}

void TRS232::PufferBeallit()
{
    // Can also be called on its own, so a closed port counts as NotFound here and takes the same
    // failure path.
    const OsError result = PortNyitva ? backend_->setQueueSizes(PufferMeret) : OsError::NotFound;
    if (result != OsError::None) {
        lastError_ = result;
        Rendben = false;
        report(kTitleSerialWarning, kMsgQueueSetupFailed, DialogIcon::Error);
    }
}

// Only stores the profile; nothing goes to the backend, and Ir and Olvas work out their waits from
// it on their next call. On a closed port the profile is stored all the same, but Rendben turns
// false.
void TRS232::Gyors()
{
    Idozito = kGyorsProfile;
    if (!PortNyitva) {
        Rendben = false;
        report(kTitleSerialWarning, kMsgTimeoutsFailed, DialogIcon::Error);
    }
}

// Works like Gyors and differs only in the write times, which leave a held line far longer before
// Ir gives up.
void TRS232::Lassu()
{
    Idozito = kLassuProfile;
    if (!PortNyitva) {
        Rendben = false;
        report(kTitleSerialWarning, kMsgTimeoutsFailed, DialogIcon::Error);
    }
}

bool TRS232::Ir(std::uint8_t byte)
{
    // One byte is sent per call, so the multiplier counts once: 2 + 2 = 4 ms after Gyors, 10 + 500
    // = 510 ms after Lassu.
    const std::chrono::milliseconds wait(Idozito.WriteTotalTimeoutMultiplier + Idozito.WriteTotalTimeoutConstant);
    // Any outcome but Done is a failure here, including a wait that ran out. A caller that has to
    // tell these apart uses writeByte.
    if (writeByte(byte, wait) == PortIo::Done)
        return true;
    report(kTitleSerialIo, kMsgWriteFailed, DialogIcon::None);
    return false;
}

bool TRS232::Olvas(std::uint8_t& byte)
{
    // Both profiles give 0 + 1 = 1 ms, so a line that is silent for that long already brings the
    // read message.
    const std::chrono::milliseconds wait(Idozito.ReadTotalTimeoutMultiplier + Idozito.ReadTotalTimeoutConstant);
    if (readByte(byte, wait) == PortIo::Done)
        return true;
    report(kTitleSerialIo, kMsgReadFailed, DialogIcon::None);
    return false;
}

PortIo TRS232::writeByte(std::uint8_t byte, std::chrono::milliseconds wait)
{
    if (!PortNyitva) {
        lastError_ = OsError::NotFound;
        return PortIo::Failed;
    }
    const PortIo result = backend_->write(byte, wait);
    // lastError_ changes only on Failed; after another outcome it still holds an older error and
    // says nothing about this call.
    if (result == PortIo::Failed)
        lastError_ = backend_->lastError();
    return result;
}

PortIo TRS232::writeBytes(const std::uint8_t* data, std::size_t size, std::size_t& written,
                          std::chrono::milliseconds wait)
{
    // Cleared before the open check, so a closed port reports 0 bytes and not whatever the
    // caller's variable held.
    written = 0;
    if (!PortNyitva) {
        lastError_ = OsError::NotFound;
        return PortIo::Failed;
    }
    const PortIo result = backend_->writeSome(data, size, written, wait);
    if (result == PortIo::Failed)
        lastError_ = backend_->lastError();
    return result;
}

PortIo TRS232::readByte(std::uint8_t& byte, std::chrono::milliseconds wait)
{
    if (!PortNyitva) {
        lastError_ = OsError::NotFound;
        return PortIo::Failed;
    }
    const PortIo result = backend_->read(byte, wait);
    if (result == PortIo::Failed)
        lastError_ = backend_->lastError();
    return result;
}

void TRS232::discardBuffers()
{
    if (PortNyitva)
        backend_->discard();
}

void TRS232::Lezar()
{
    // Makes a repeated call harmless: Beallit may have closed the port already when the destructor
    // calls this again.
    if (PortNyitva)
        backend_->close();
    PortNyitva = false;
}

// A setting the backend names as refused goes before the system error, since it tells the user
// which value to change: Speed with 115200 names the 115200 bps.
std::string portSetupReason(LineRefusal refusal, OsError error, const LineSettings& settings)
{
    switch (refusal) {
    case LineRefusal::Speed:
        return "Az eszköz nem fogadja el a(z) " + std::to_string(settings.baud) + " bps sebességet.";
    case LineRefusal::DataBits:
        return "Az eszköz nem fogadja el a(z) " + std::to_string(settings.dataBits) + " adatbitet.";
    case LineRefusal::Parity:
        return std::string("Az eszköz nem fogadja el a(z) ")
               + (settings.parity == 'e' ? "páros paritást." : settings.parity == 'o' ? "páratlan paritást." : "paritás nélküli átvitelt.");
    case LineRefusal::StopBits:
        return "Az eszköz nem fogadja el a(z) " + std::to_string(settings.stopBits) + " stopbitet.";
    case LineRefusal::Flow:
        switch (settings.flow) {
        case FlowControl::Hardware: return "Az eszköz nem ismeri a hardveres forgalomvezérlést (RTS/CTS).";
        case FlowControl::XonXoff: return "Az eszköz nem ismeri az XON/XOFF forgalomvezérlést.";
        case FlowControl::None: return "Az eszköz nem engedi kikapcsolni a forgalomvezérlést.";
        }
        break;
    case LineRefusal::None:
        break;
    }
    // Reached when no setting was named. Other carries no known cause, so the text is empty and
    // Beallit adds no second line to its box.
    return error == OsError::Other ? std::string() : osErrorText(error);
}

std::string droppedBytesText(std::uint64_t dropped)
{
    return "A fogadási puffer megtelt, " + std::to_string(dropped) + " byte elveszett.";
}

// `device` is what the port map gave, such as "/dev/ttyUSB0" for COM1, so the user sees which
// device was really tried.
std::string portOpenReason(OsError error, const std::string& device)
{
    switch (error) {
    case OsError::None:
        return "";
    case OsError::NotFound:
        return "Nincs ilyen eszköz: " + device + ".";
    case OsError::AccessDenied:
        return "Nincs jogosultság az eszközhöz (" + device
               + "): a felhasználó nem tagja a dialout csoportnak.";
    case OsError::InUse:
        return "Az eszközt (" + device + ") egy másik program használja.";
    default:
        return osErrorText(error);
    }
}

} // namespace vordex
