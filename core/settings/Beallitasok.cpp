/*
 * Finds or creates the folder that holds the program's settings, loads them into the object's
 * public fields and writes them back. BeallitasokBetoltese has to come first: it settles InitDir,
 * from which each settings path is built, fills in missing files, then reads Vordex.ini and the
 * files beside it. It also records in UnreadableFiles what could not be read, and the two saving
 * methods consult that record before they touch Vordex.ini. Registry, dialogs and data folder are
 * reached through the Environment handed to the constructor.
 */
#include "core/settings/Beallitasok.h"

#include "core/textio/TText.h"
#include "core/platform/FileIo.h"
#include "core/textio/IniFile.h"

#include <system_error>

namespace vordex {
namespace {

constexpr const char* kTitleFailedInitDir = "Vordex - Sikertelen InitDir generálás";
constexpr const char* kTitleCreateInitDir = "Vordex - InitDir létrehozása sikertelen";
constexpr const char* kTitleRegistry = "Vordex - Sikertelen Kulcs bejegyzés a Registry-be";
constexpr const char* kTitleSettings = "Vordex - Sikertelen beállítások";
constexpr const char* kTitleWarning = "Vordex - Figyelem!";

// The error_code overload makes a missing or unreachable path a plain false instead of an
// exception, so callers can use this outside a try block.
bool isDirectory(const std::string& dir)
{
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(pathFromUtf8(dir), ec);
}

} // namespace

Beallitasok::Beallitasok(Environment env) : env_(std::move(env)) {}

// Needs InitDir set: with an empty one the result is the bare file name, relative to the current
// directory.
std::filesystem::path Beallitasok::initPath(const char* fileName) const
{
    return pathFromUtf8(InitDir) / fileName;
}

// A key without an InitDir value, or with an empty one, is handled like a first run. A recorded
// folder is taken as it stands; whether it still exists is checked by BeallitasokBetoltese.
bool Beallitasok::VordexDirGeneral()
{
    if (env_.registry->keyExists(kRegistryKey)) {
        InitDir = env_.registry->readString(kRegistryKey, "InitDir").value_or("");
        if (InitDir.empty())
            return RegistryKialakitasa();
        return true;
    }
    return RegistryKialakitasa();
}

// Each step runs only while ok holds, so a failure shows its own message, skips the later steps
// and ends with the general message. The result tells the caller whether to go on.
bool Beallitasok::RegistryKialakitasa()
{
    bool ok = true;
    auto appData = env_.appData();
    if (appData) {
        // A fresh account may not have its data folder yet; Windows always
        // has one. If it cannot be made, creating InitDir below reports it.
        std::error_code ec;
        std::filesystem::create_directories(*appData, ec);
        InitDir = pathToUtf8(*appData / "Vordex");
    } else {
        env_.dialogs->error(kTitleFailedInitDir,
                            "Application Data könyvtár nevét nem találtam!\n"
                            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                            "Folders->AppData");
        ok = false;
    }
    if (ok && !isDirectory(InitDir)) {
        try {
            InitDirLetrehozasa(InitDir);
        } catch (const std::exception&) {
            env_.dialogs->error(kTitleCreateInitDir, InitDir);
            ok = false;
        }
    }
    // Recorded only once the folder exists, so a path that could not be created does not reach the
    // registry.
    if (ok) {
        std::string error;
        if (env_.registry->writeString(kRegistryKey, "InitDir", InitDir, &error) == Registry::WriteResult::Failed) {
            env_.dialogs->error(kTitleRegistry, "HKEY_CURRENT_USER\\Software\\Vordex\\InitDir\n" + InitDir);
            ok = false;
        }
    }
    if (!ok) {
        env_.dialogs->error(kTitleSettings,
                            "Környezeti változók beállításai nem sikerültek.\n"
                            "A program leáll.\n"
                            "Kérem, lépjen kapcsolatba a szoftver készítőjével.");
    }
    return ok;
}

// Makes the last level only: for D:\a\b the folder D:\a must already exist, otherwise this throws.
void Beallitasok::InitDirLetrehozasa(const std::string& dir)
{
    std::filesystem::path p = pathFromUtf8(dir);
    std::error_code ec;
    // create_directory also returns false for a folder that is already there, which is no failure;
    // hence the second test. A plain file of that name does throw, with io_error when the system
    // gave no code of its own.
    if (!std::filesystem::create_directory(p, ec) && !std::filesystem::is_directory(p))
        throw std::filesystem::filesystem_error("InitDir", p, ec ? ec : std::make_error_code(std::errc::io_error));
}

// Gives the user's folder a starting copy of a file. An existing target is never replaced, so the
// user's changes survive later starts; a missing source or a failed copy is passed over silently.
void Beallitasok::AllomanyPotlasa(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || !std::filesystem::is_regular_file(source, ec))
        return;
    std::filesystem::copy_file(source, target, ec);
}

// False means that no settings folder could be had, and nothing has been read then.
bool Beallitasok::BeallitasokBetoltese(const std::string& ParamGepNev, const std::function<bool()>& portBeallit)
{
    if (!VordexDirGeneral())
        return false;
    if (!isDirectory(InitDir)) {
        // The recorded folder is gone (a removed drive, a deleted parent):
        // make it again, or fall back to a fresh one under the data folder.
        try {
            InitDirLetrehozasa(InitDir);
        } catch (const std::exception&) {
            // This replaces InitDir and its registry value, so the paths below lead to the new
            // folder.
            if (!RegistryKialakitasa())
                return false;
        }
    }

    for (const char* name : {"Seq.ini", "Codes.ini", "RS232.ini"})
        AllomanyPotlasa(env_.programDir / name, initPath(name));

    if (auto font = readLastFont(initPath("LastFont.vdi"))) {
        Font = *font;
        FontRestored = true;
    }

    IniFile ini(initPath("Vordex.ini"));
    // Cleared first, so a repeated load does not list a name twice.
    UnreadableFiles.clear();
    if (ini.unreadable())
        UnreadableFiles.emplace_back("Vordex.ini");
    for (const char* name : {"RS232.ini", "Codes.ini", "Seq.ini"})
        if (IniFile(initPath(name)).unreadable())
            UnreadableFiles.emplace_back(name);
    loadPortSetup(ini, ParamGepNev);
    ForrasDir = ini.readString("LastDir", "Source", "");
    NCKodDir = ini.readString("LastDir", "Code", "");
    AdatBazisURL = ini.readString("AdatBazis", "Dir", kDefaultAdatBazisURL);
    loadFilter(ini);
    ControlPanelVisible = ini.readBool("ControlPanel", "Visible", true);
    FlowControlWindow = ini.readBool("FlowControlWindow", "Visible", false);
    SyntaxColouring = ini.readBool("Editor", "SyntaxColouring", true);
    SeqIndex = ini.readInteger("WindowIndex", "SEQ", 0);
    ParamsIndex = ini.readInteger("WindowIndex", "Params", 0);
    Window = readWindowGeometry(ini);
    Recent.read(ini);

    if (hasPortSetup()) {
        // The folder kept for this machine replaces the general last one only when portBeallit
        // reports success; without a callback or an entry, LastDir's value stays.
        if (portBeallit && portBeallit()) {
            std::string dir = ini.readString("NCDir", SorosBeallNev, "");
            if (!dir.empty())
                NCKodDir = dir;
        }
    } else {
        // An incomplete setup loses its name, so a later save stores an empty one and writes no
        // NCDir entry.
        SorosBeallNev.clear();
    }
    return true;
}

void Beallitasok::loadPortSetup(const IniFile& ini, const std::string& ParamGepNev)
{
    if (ParamGepNev.empty()) {
        SorosBeallNev = ini.readString("RS232", "SorosBeallNev", "");
        Port.PortNev = ini.readString("RS232", "PortName", "");
        Port.PortInit = ini.readString("RS232", "PortInit", "");
        Port.VegeKarakter = ini.readByte("RS232", "LastChar", 0);
        return;
    }
    // A machine named on the command line: its setup from RS232.ini. A name
    // with no setup gives empty values, so no port is opened.
    IniFile setups(initPath("RS232.ini"));
    SorosBeallNev = ParamGepNev;
    Port = setups.sectionExists(ParamGepNev) ? readPortSetup(setups, ParamGepNev) : PortValues{};
}

// A semicolon is what marks a text as a filter here. An entry without one sends the search on to
// the first line of Filter.txt, and if that file cannot be opened, it is created with the built-in
// filter.
void Beallitasok::loadFilter(const IniFile& ini)
{
    std::string filter = ini.readString("CodeFilter", "Filter", kBuiltInFilter);
    if (filter.find(';') != std::string::npos) {
        CodeFilter = filter;
        return;
    }
    std::string fileName = pathToUtf8(initPath("Filter.txt"));
    TText text(*env_.dialogs);
    if (text.Megnyit(fileName)) {
        std::string line;
        if (text.Olvas(line) && line.find(';') != std::string::npos)
            CodeFilter = line;
        text.Bezar();
        return;
    }
    if (text.Uj(fileName)) {
        env_.dialogs->error(kTitleWarning, "A(z) " + fileName + " állomány létrehozva!");
        text.Ir(kBuiltInFilter);
        text.Bezar();
    } else {
        env_.dialogs->error(kTitleWarning, "A(z) " + fileName + " állományt nem sikerült létrehozni!");
    }
    CodeFilter = kBuiltInFilter;
}

std::string Beallitasok::unreadableFilesMessage() const
{
    std::string message;
    for (const std::string& name : UnreadableFiles) {
        if (!message.empty())
            message += ' ';
        message += "A(z) " + name + " nem olvasható, ezért nem íródik felül.";
    }
    return message;
}

bool Beallitasok::mayWriteVordexIni() const
{
    // One that could not be read at the load stays as it is for the whole
    // run, even if it reads again by now: the values held are the defaults.
    for (const std::string& name : UnreadableFiles)
        if (name == "Vordex.ini")
            return false;
    return true;
}

// Name, port and init string must all be present. The end character is not tested, since 0 is its
// default.
bool Beallitasok::hasPortSetup() const
{
    return !SorosBeallNev.empty() && !Port.PortNev.empty() && !Port.PortInit.empty();
}

// Changes only the given ini object, under the machine's name as key; saving is left to the
// caller.
void Beallitasok::writeNCDir(IniFile& ini, const std::string& dir) const
{
    if (hasPortSetup())
        ini.writeString("NCDir", SorosBeallNev, dir);
}

// Stores one machine's folder at once, without the other settings held in memory. NCKodDir is not
// changed here, and the next BeallitasokMentese writes NCKodDir to the same entry.
void Beallitasok::NCDirMentese(const std::string& dir)
{
    if (!hasPortSetup() || !isDirectory(InitDir) || !mayWriteVordexIni())
        return;
    IniFile ini(initPath("Vordex.ini"));
    writeNCDir(ini, dir);
    ini.save();
}

void Beallitasok::BeallitasokMentese()
{
    if (InitDir.empty())
        return;
    if (!isDirectory(InitDir)) {
        try {
            InitDirLetrehozasa(InitDir);
        } catch (const std::exception&) {
            return;  // nowhere to write: the settings of this run are lost, nothing else is harmed
        }
    }

    // Comes before the check below because the font has its own file: an unreadable Vordex.ini
    // does not keep it from being saved.
    writeLastFont(initPath("LastFont.vdi"), Font);

    if (!mayWriteVordexIni())
        return;
    IniFile ini(initPath("Vordex.ini"));
    ini.writeString("RS232", "SorosBeallNev", SorosBeallNev);
    ini.writeString("RS232", "PortName", Port.PortNev);
    ini.writeString("RS232", "PortInit", Port.PortInit);
    ini.writeInteger("RS232", "LastChar", Port.VegeKarakter);
    ini.writeString("LastDir", "Source", ForrasDir);
    ini.writeString("LastDir", "Code", NCKodDir);
    ini.writeString("AdatBazis", "Dir", AdatBazisURL);
    writeNCDir(ini, NCKodDir);
    ini.writeString("CodeFilter", "Filter", "\"" + CodeFilter + "\"");
    ini.writeBool("ControlPanel", "Visible", ControlPanelVisible);
    ini.writeBool("FlowControlWindow", "Visible", FlowControlWindow);
    ini.writeBool("Editor", "SyntaxColouring", SyntaxColouring);
    ini.writeInteger("WindowIndex", "SEQ", SeqIndex);
    ini.writeInteger("WindowIndex", "Params", ParamsIndex);
    // Without a known geometry the entries already in the file are left alone.
    if (Window)
        writeWindowGeometry(ini, *Window);
    Recent.write(ini);
    ini.save();
}

} // namespace vordex
