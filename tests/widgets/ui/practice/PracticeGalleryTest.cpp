/*
 * Fills a gallery picture with rows of practice widgets in many sizes and states and saves it
 * under the name "practice". Lambdas build the configured cards and charts, and each finished row
 * goes to addRow with its title. The test sets no expectations of its own; it moves the clock on
 * before saving, so that the animations started by the widgets have had time to run.
 */
#include "../../Gallery.h"
#include "core/style/BaseStyles.h"
#include "widgets/ui/practice/ZdBarStats.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/practice/ZdProgressPractice.h"
#include "widgets/ui/practice/ZdScoreView.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

namespace vistrel {

namespace {

TEST_F(Gallery, PracticeViews)
{
    const auto score = [](double width, double height, const QString& name, double points, bool active) {
        auto card = make<ZdScoreView>(width, height, name);
        card->setScore(points);
        card->setActive(active);
        return card;
    };
    addRow("Score cards",
           {score(92, 55, {}, 0, false), score(92, 55, {}, 7, true), score(120, 100, "Player 1", 12, false),
            score(120, 100, "Player 2", 1234567, true), score(120, 100, "Spieler 4", 3, false)});

    const auto answer = [&](int width, const QString& text, bool revealed, double size) {
        auto card =
            make<ZdCounterView>(width, 35, icons->getIcon(Icons::ICONEYE), icons->getIcon(Icons::ICONEYECLOSED));
        card->setFontSize(size);
        card->setAnswer(text);
        card->setRevealed(revealed);
        return card;
    };
    addRow("Answer cards",
           {answer(150, "48", false, 24), answer(150, "3 x 4 = 12", true, 14), answer(100, "17", true, 24),
            answer(80, "20", true, 14), answer(80, "123456789", true, 24)});

    const auto goodWrong = [&](const QString& current, int good, int wrong) {
        auto card = make<ZdScoreViewGoodWrong>(58, 84, icons->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
                                               icons->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed));
        card->setTodoCount("10");
        card->setCurrentCount(current);
        card->setGoodCount(QString::number(good));
        card->setWrongCount(QString::number(wrong));
        return card;
    };
    // The good count starts at 2 and is raised to 3 through increaseGoodCount, which also starts
    // the pop; the neighbouring cards have their numbers set directly.
    auto popping = goodWrong("4", 2, 1);
    popping->increaseGoodCount();
    addRow("Good and wrong", {goodWrong("0", 0, 0), goodWrong("7", 5, 2), popping, goodWrong("100", 999, 12345)});
    advance(100ms);

    std::vector<Ref<DisplayObject>> bars;
    // Both ends of the range are here, 0.21 lies just past the mark at 0.2, and -1.0 lies below
    // the range.
    for (const double share : {0.0, 0.1, 0.21, 0.4, 0.75, 1.0, -1.0})
        bars.push_back(make<ZdProgressPractice>(share));
    addRow("Progress", bars);

    const auto chart = [](const std::vector<double>& counts, const QStringList& labels,
                          const std::vector<Rgb>& colors) {
        auto bars = make<ZdBarStats>(205, 120);
        bars->drawResults(counts, labels, colors);
        return bars;
    };
    // The rows cover bars without answers, a total of zero, one colour per bar with an empty bar
    // among them, and a single bar that holds the whole total.
    addRow("Bar charts",
           {chart({1, 2}, {}, {}), chart({12, 3, 9}, {"A", "B", "Maybe so"}, {}), chart({0, 0}, {"Ja", "Nee"}, {}),
            chart({4, 1, 0, 2}, {}, {0xE53935, 0x43A047, 0x1E88E5, 0xFDD835}), chart({5}, {}, {})});
    advance(1s);
    save("practice");
}

} // namespace

} // namespace vistrel
