/*
 * Keeps the state of one document as flags, a name and two marks, which its owner's calls move
 * along. edited() leaves savePointMark_ alone, which lets backAtSavePoint() bring the earlier mark
 * back.
 */
#include "core/app/DocumentModel.h"

#include <utility>

namespace vordex {

DocumentModel::DocumentModel(std::string untitledName)
    : untitledName_(std::move(untitledName)), fileName_(untitledName_)
{
}

void DocumentModel::startNew()
{
    open_ = true;
    fileName_ = untitledName_;
    changed_ = false;
    hasContent_ = false;
    mark_ = savePointMark_ = SaveMark::None;
}

void DocumentModel::loading(const std::string& fileName)
{
    open_ = false;
    fileName_ = fileName;
}

void DocumentModel::loaded(TextEncoding encoding)
{
    open_ = true;
    encoding_ = encoding;
    hasContent_ = true;
    saved();
}

void DocumentModel::edited()
{
    changed_ = true;
    hasContent_ = true;
    mark_ = SaveMark::Modified;
}

void DocumentModel::saved()
{
    changed_ = false;
    mark_ = savePointMark_ = SaveMark::Saved;
}

void DocumentModel::backAtSavePoint()
{
    if (!open_)
        return;
    changed_ = false;
    hasContent_ = true;  // it went through a change all the same
    // This is None for a document made new and not saved since, Saved after loading or saving, so
    // undoing everything in a new one clears the mark.
    mark_ = savePointMark_;
}

void DocumentModel::close()
{
    open_ = false;
    fileName_ = untitledName_;
    changed_ = false;
    hasContent_ = false;
    mark_ = savePointMark_ = SaveMark::None;
}

} // namespace vordex
