#pragma once

#include "core/interfaces/controls/IZdList.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "toolFramework/taviro/vote/QuizTypes.h"
#include "toolFramework/taviro/vote/VoteAnswer.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

class LanguageObject;
class Sprite;
class ZdBarStats;
class ZdListScroll;
class ZdTabBar;

/// The answers of one vote in two tabs: a bar chart of the share of each answer, and the pupils who answered with
/// the answer each gave. The vote window shows the answers as they come in; the saved vote on a page shows them
/// again from its state, which saveData() gives.
class TaviroVistrelQuizMasterResults final : public virtual IActivateListeners,
                                             public IContainsLanguage,
                                             public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 205, CHART_HEIGHT = 260;
    /// The tab row and twice the margin round the pages.
    static constexpr double TAB_ROW = 34, MARGIN = 15;
    static constexpr int CHART_TAB = 0, LIST_TAB = 1;

    /// The tab labels come from `lang`: the main table, or a tool's own.
    explicit TaviroVistrelQuizMasterResults(Ref<LanguageObject> lang);

    /// The answers of a vote: the labels of kind `index`, the letters of `customQuizTypeData` for a multiple choice,
    /// or `colors` for a colour vote.
    void setQuizType(int index, const QString& customQuizType = {}, const QString& customQuizTypeData = {},
                     const std::vector<QuizColor>& colors = {});
    void setQuizLabels(const QStringList& labels);
    void setQuizColors(const std::vector<QuizColor>& colors);

    /// Counts and shows the answers; ignored while the widget knows no vote.
    void setData(const std::vector<VoteAnswer>& data);
    /// Unset before the first vote.
    const std::optional<std::vector<VoteAnswer>>& data() const { return _data; }
    /// The answers that the vote takes, as the chart counts them: an answer outside the vote is listed, not counted.
    int answerCount() const;
    /// The counts per answer, one slot per answer of the vote.
    const std::vector<double>& counts() const { return _counts; }
    /// The results as saved on the page, dated now.
    QJsonObject saveData() const;

    void tabClicked(int tabIndex);
    int currentTab() const;
    void onResize(double width, double height);
    void activateListeners(bool state) override;
    const Ref<Sprite>& getWidget() const { return _container; }
    void setLangObj(const Ref<LanguageObject>& lang);
    void resetLanguage() override;
    void destroy() override;

    /// The rows of the list, as names and answer texts.
    std::vector<std::pair<QString, QString>> rows() const;
    const Ref<ZdBarStats>& chart() const { return _chart; }
    const Ref<ZdTabBar>& tabs() const { return _tabs; }

private:
    int answerSlots() const;
    void draw();
    void showRows(std::vector<ListItemData> items);
    void drawBox(double height);

    Ref<LanguageObject> _lang;
    QStringList _labels;
    std::optional<std::vector<QuizColor>> _colors;
    bool _labelsSet = false;
    std::optional<std::vector<VoteAnswer>> _data;
    std::vector<double> _counts;
    std::vector<std::pair<QString, QString>> _rows;

    Ref<Sprite> _container;
    Ref<Sprite> _box;
    Ref<ZdTabBar> _tabs;
    Ref<ZdBarStats> _chart;
    Ref<ZdListScroll> _list;
    bool _destroyed = false;
};

} // namespace vistrel
