#pragma once
// The state of one document of the main window (the source program or the
// NC program): whether it is open, its file name or the untitled name, its
// unsaved changes, the encoding it is written in and the mark its state
// label shows. The editor widgets only reflect this; nothing is read back
// from them.

#include "core/app/AppState.h"
#include "core/textio/DocumentCodec.h"

#include <string>

namespace vordex {

// What the state label says.
enum class SaveMark { None, Modified, Saved };

class DocumentModel {
public:
    explicit DocumentModel(std::string untitledName);

    bool open() const { return open_; }
    bool changed() const { return changed_; }
    bool untitled() const { return fileName_ == untitledName_; }
    bool hasContent() const { return hasContent_; }
    TextEncoding encoding() const { return encoding_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& untitledName() const { return untitledName_; }
    SaveMark mark() const { return mark_; }
    DocumentFacts facts() const { return {open_, changed_, untitled(), hasContent_}; }

    // A new, empty document: open, untitled, unchanged, no mark.
    void startNew();
    // The editor is emptied to take a file: not open until it has loaded.
    void loading(const std::string& fileName);
    // The file is in the editor: open, unchanged and marked saved.
    void loaded(TextEncoding encoding);
    // The text changed by the user or the program.
    void edited();
    // Written to its file.
    void saved();
    // The text changed back to what it was when last saved, opened or made
    // new (an undo or redo got there): unchanged, with the mark it had then;
    // as after any change, it has content.
    void backAtSavePoint();
    void rename(const std::string& fileName) { fileName_ = fileName; }
    // The user gave up the changes; the mark stays as it was.
    void setChanged(bool changed) { changed_ = changed; }
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    // No document: closed, untitled, unchanged, no mark. The encoding stays,
    // it belongs to the editor.
    void close();

private:
    std::string untitledName_;
    std::string fileName_;
    bool open_ = false;
    bool changed_ = false;
    bool hasContent_ = false;
    SaveMark mark_ = SaveMark::None;
    SaveMark savePointMark_ = SaveMark::None;  // the mark of the text as last saved
    TextEncoding encoding_ = TextEncoding::Ansi;  // of the last file opened into the editor
};

} // namespace vordex
