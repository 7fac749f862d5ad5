#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class TextField;
class TopoPracticeAnswerModel;
class TopoViewController;
class ZdThrowScroll;

/// The review after a practice: the score, a list of the answers, and the map beside it, on which a chosen answer
/// shows the asked and the clicked place.
class TopoPracticeAnswerView final : public Sprite, public virtual IDestroyableComponent {
public:
    /// The map's scale inside the review.
    static constexpr double MAP_SCALE = 0.7;

    TopoPracticeAnswerView(TopoViewController& views, double width, double height);

    /// Shows the answers and the score: `good` right of `total` asked, which counts the answers of a practice that was
    /// saved and reopened on the way, although only those given since are listed.
    void setData(const std::vector<Ref<TopoPracticeAnswerModel>>& answers, int good, int total);
    /// The clipped container that holds the map view here.
    Ref<Sprite> maskedContent() const { return _maskedContent; }
    QString subtitle() const;
    int shownAnswer() const { return _shown; }
    void showAnswer(int index);

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    /// Stacks the rows at that width; answers the height they take.
    double layOutRows(double width);

    TopoViewController& _views;
    Ref<TextField> _title;
    Ref<TextField> _subtitle;
    Ref<Sprite> _list = make<Sprite>();
    Ref<ZdThrowScroll> _scroll;
    Ref<Sprite> _maskedContent = addChild(make<Sprite>());
    std::vector<Ref<TopoPracticeAnswerModel>> _answers;
    std::vector<Ref<Sprite>> _rows;
    int _good = 0;
    int _total = 0;
    int _shown = -1;
    double _height;
    double _listWidth = 0;
};

} // namespace vistrel
