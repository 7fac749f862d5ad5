/*
 * Tests AnchorModel against a small media store that counts uses instead of keeping pictures. The
 * first test follows one picture through construction, replacement and destruction, the second
 * listens to the model's events and notes the date it shows at that moment, and the third
 * tabulates the text of the end date. Models that need no picture are given an empty weak
 * reference in place of a store.
 */
#include "tools/timeline/models/TimelineModels.h"
#include "core/interfaces/media/IMediaController.h"

#include <gtest/gtest.h>

namespace vistrel::timeline {
namespace {

/// Counts the uses of its pictures, which are all the same white pixel.
class CountingStore final : public IMediaController {
public:
    QString addMedia(const QString& key, const QString&, const MediaContent&) override { return key; }
    // A key stays in the hash after its last use is given back, so this tells whether a key was
    // ever counted, not whether it is in use now.
    QString hasMedia(const QString& key, const QString&) const override { return uses.contains(key) ? key : QString(); }
    Ref<BitmapData> getBitmapData(const QString& key, bool countAsUsage) override
    {
        if (key == QLatin1String("missing"))
            return {};
        if (countAsUsage)
            ++uses[key];
        return make<BitmapData>(4, 2, false, 0xFFFFFFFF);
    }
    QByteArray getByteData(const QString&) const override { return {}; }
    QString getSoundKey(const QString& key) const override { return key; }
    // The prefix makes the store's answer recognisable: "stored-a" in the file record shows that
    // the key was asked of the store and not copied from the anchor.
    QString getKey(const QString& key) const override { return uses.contains(key) ? "stored-" + key : QString(); }
    // The count may fall below zero, so a picture given back twice shows as -1 instead of passing
    // for 0.
    void disposeMedia(const QString& id) override { --uses[id]; }

    QHash<QString, int> uses;
};

TEST(AnchorModel, HoldsOneUseOfItsPictureAndGivesItBack)
{
    auto store = make<CountingStore>();
    auto anchor = make<AnchorModel>(AnchorRecord{.imageKey = "a"}, 0, false, store);
    EXPECT_EQ(store->uses["a"], 1);
    EXPECT_EQ(anchor->fileRecord().imageKey, "stored-a");
    // Replacing a picture must give back the old use as well as take the new one, or "a" would
    // stay at 1.
    anchor->setBitmap("b");
    EXPECT_EQ(store->uses["a"], 0);
    EXPECT_EQ(store->uses["b"], 1);
    EXPECT_FALSE(anchor->loading());
    anchor->destroy();
    EXPECT_EQ(store->uses["b"], 0);
    EXPECT_FALSE(anchor->bitmap());
}

TEST(AnchorModel, TellsADateChangeBeforeTheChangeAndKeepsItsToDateAsRead)
{
    auto anchor = make<AnchorModel>(AnchorRecord{.date = {1848, 0, 0}, .dayTo = 0, .monthTo = 0, .yearTo = -500}, 0,
                                    false, Weak<IMediaController>());
    // A start date is completed, day and month 0 becoming 1, while the end date keeps its zeros,
    // which mean that only its year is known.
    EXPECT_EQ(anchor->record().date, (Date{1848, 1, 1}));
    EXPECT_EQ(anchor->record().dayTo, 0U);
    EXPECT_EQ(anchor->dateStringTo(), "-500");
    QStringList heard;
    // Both handlers read the date while the event is being sent, so the list shows what a listener
    // would see at that moment.
    anchor->addEventListener(AnchorModel::DATE_CHANGED,
                             {anchor.get(), [&](Event&) { heard << "date:" + anchor->dateString(); }});
    anchor->addEventListener(Event::CHANGE, {anchor.get(), [&](Event&) { heard << "change:" + anchor->dateString(); }});
    AnchorRecord values = anchor->record();
    values.text = "Grondwet";
    // Only the text differs here, so a plain change is heard and no date event.
    anchor->update(values);
    values.date = {1848, 3, 5};
    anchor->update(values);
    // The date event still shows 01-01-1848 and the change event already 05-03-1848: a listener
    // can use the first to act on the old date.
    EXPECT_EQ(heard, (QStringList{"change:01-01-1848", "date:01-01-1848", "change:05-03-1848"}));
    heard.clear();
    // Neither the outline colour nor the video may set off one of these two events.
    anchor->setOutlineColor(0);
    anchor->setVideo("abc");
    EXPECT_TRUE(heard.isEmpty());
}

TEST(AnchorModel, ShowsAnEndDateOnlyWhenItHasOne)
{
    // Day and month 0 together with year 0 mean no end date; the year 0 alone does not, as 1-1-0
    // shows. A known month with day 0 is written out as "00-06-1950".
    struct Case {
        unsigned dayTo, monthTo;
        int yearTo;
        bool yearOnly;
        QString shown;
    };
    const Case cases[] = {
        {0, 0, 0, false, ""},        // the editor's end fields left empty
        {0, 0, 0, true, ""},         // and so in year-only mode
        {5, 3, 1848, false, ""},     // the same day as the start
        {1, 1, 0, false, "01-01-0"}, // the first of January of the year 0 is a date
        {0, 0, -500, false, "-500"}, // an end given by its year alone reads as the year
        {0, 0, 1950, false, "1950"}, {0, 6, 1950, false, "00-06-1950"}, {9, 11, 1989, false, "09-11-1989"},
        {9, 11, 1989, true, "1989"},
    };
    for (const Case& c : cases) {
        auto anchor = make<AnchorModel>(AnchorRecord{.date = {1848, 3, 5},
                                                     .dayTo = c.dayTo,
                                                     .monthTo = c.monthTo,
                                                     .yearTo = c.yearTo,
                                                     .yearOnly = c.yearOnly},
                                        0, false, Weak<IMediaController>());
        EXPECT_EQ(anchor->endDateText(), c.shown) << c.dayTo << "-" << c.monthTo << "-" << c.yearTo;
    }
}

} // namespace
} // namespace vistrel::timeline
