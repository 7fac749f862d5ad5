#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "plugins/pdf/PdfImportRules.h"

#include <gtest/gtest.h>

namespace vistrel::pdf {
namespace {

using Batch = ThumbnailBatches::Batch;

TEST(PdfImportRules, BatchesOfPagePicturesTakeTheRestWhenFewerThanABatchWouldRemain)
{
    struct Case {
        int pages;
        std::vector<Batch> batches;
    };
    // Once all are asked for, the grid's further calls send empty batches.
    for (const auto& [pages, expected] :
         std::vector<Case>{{30, {{12, 18}, {30, 0}, {30, 0}}}, {40, {{12, 12}, {24, 16}, {40, 0}}}, {5, {}}}) {
        ThumbnailBatches batches;
        batches.start(pages);
        std::vector<Batch> sent;
        for (int call = 0; call < 3; ++call) {
            if (const auto batch = batches.more())
                sent.push_back(*batch);
            batches.done();
        }
        EXPECT_EQ(sent, expected) << pages << " pages";
    }
}

TEST(PdfImportRules, AsksDuringABatchMakeOneLargerBatchAfterIt)
{
    ThumbnailBatches batches;
    batches.start(100);
    EXPECT_EQ(batches.more(), (Batch{12, 12}));
    EXPECT_EQ(batches.more(), std::nullopt);
    EXPECT_EQ(batches.more(), std::nullopt);
    EXPECT_EQ(batches.done(), (Batch{24, 36}));
    EXPECT_TRUE(batches.underWay());
    EXPECT_EQ(batches.done(), std::nullopt);
    EXPECT_FALSE(batches.underWay());

    batches.start(40);
    batches.more();
    batches.more();
    batches.more();
    EXPECT_EQ(batches.done(), (Batch{24, 16})) << "all that remain, when fewer than the larger batch";
}

TEST(PdfImportRules, ImportedPagesLinkToTheMiddleOfTheNextPageAndTheLastOneNowhere)
{
    const Xml document = Xml::parse("<document><pages>"
                                    "<page><a/><b/></page><page><c/></page><page><d/></page>"
                                    "</pages></document>");
    linkImportedPages(document, 5);
    const auto pages = document.child("pages").children("page");
    const auto linkOf = [](const Xml& object) { return unescape(object.attribute("linkTo")); };
    EXPECT_EQ(linkOf(pages[0].child("a")), "goto:7,5");
    EXPECT_EQ(linkOf(pages[0].child("b")), "goto:7,5");
    EXPECT_EQ(linkOf(pages[1].child("c")), "goto:8,5");
    EXPECT_FALSE(pages[2].child("d").hasAttribute("linkTo"));
}

} // namespace
} // namespace vistrel::pdf
