// The state of one document through its life: new, edited, named, saved,
// given up, closed, and a file loaded in another encoding.

#include "core/app/DocumentModel.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

TEST(DocumentModel, StartsClosedAndUntitled)
{
    DocumentModel doc("Névtelen.vds");
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = false, .changed = false, .untitled = true, .hasContent = false}));
    EXPECT_EQ(doc.fileName(), "Névtelen.vds");
    EXPECT_EQ(doc.mark(), SaveMark::None);
    EXPECT_EQ(doc.encoding(), TextEncoding::Ansi);
}

TEST(DocumentModel, NewEditNameSaveClose)
{
    DocumentModel doc("Névtelen.vdo");
    doc.edited();  // filling the editor passes through the change path
    doc.startNew();
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = false, .untitled = true, .hasContent = false}));
    EXPECT_EQ(doc.mark(), SaveMark::None);

    doc.edited();
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = true, .untitled = true, .hasContent = true}));
    EXPECT_EQ(doc.mark(), SaveMark::Modified);

    doc.rename("/nc/a.vdo");
    doc.saved();
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = false, .untitled = false, .hasContent = true}));
    EXPECT_EQ(doc.mark(), SaveMark::Saved);

    // Giving the changes up keeps the label's mark.
    doc.edited();
    doc.setChanged(false);
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(doc.mark(), SaveMark::Modified);

    doc.close();
    EXPECT_EQ(doc.facts(), DocumentFacts{});
    EXPECT_EQ(doc.fileName(), "Névtelen.vdo");
    EXPECT_EQ(doc.mark(), SaveMark::None);
}

TEST(DocumentModel, BackAtTheSavePointTakesTheMarkOfThen)
{
    DocumentModel doc("Névtelen.vdo");
    doc.backAtSavePoint();  // no document: nothing
    EXPECT_EQ(doc.facts(), DocumentFacts{});
    doc.startNew();
    doc.backAtSavePoint();
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = false, .untitled = true, .hasContent = true}));
    EXPECT_EQ(doc.mark(), SaveMark::None);
    doc.edited();
    doc.backAtSavePoint();
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(doc.mark(), SaveMark::None);
    doc.rename("/nc/a.vdo");
    doc.saved();
    doc.edited();
    doc.backAtSavePoint();
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = false, .untitled = false, .hasContent = true}));
    EXPECT_EQ(doc.mark(), SaveMark::Saved);
}

TEST(DocumentModel, LoadingTakesTheNameFirstAndOpensWhenLoaded)
{
    DocumentModel doc("Névtelen.vdo");
    doc.loading("/nc/p.vdo");
    EXPECT_FALSE(doc.open());
    EXPECT_EQ(doc.fileName(), "/nc/p.vdo");
    doc.loaded(TextEncoding::Utf8);
    EXPECT_EQ(doc.facts(), (DocumentFacts{.open = true, .changed = false, .untitled = false, .hasContent = true}));
    EXPECT_EQ(doc.mark(), SaveMark::Saved);
    EXPECT_EQ(doc.encoding(), TextEncoding::Utf8);
    // The editor keeps writing the last file's encoding after a close.
    doc.close();
    EXPECT_EQ(doc.encoding(), TextEncoding::Utf8);
}

} // namespace
} // namespace vordex
