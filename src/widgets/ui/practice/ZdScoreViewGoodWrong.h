#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class ZdLabelSizeColor;

/// The card at the top of a practice: "current / total" above a check with the right answers and a cross with the
/// wrong ones. `make<ZdScoreViewGoodWrong>(58, 84, icons->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
/// icons->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed))`.
class ZdScoreViewGoodWrong : public Sprite, public virtual IDestroyableComponent {
public:
    /// A saved count above this is read as this.
    static constexpr int MAX_COUNT = 99999;
    /// A saved exercise number is read up to this many characters.
    static constexpr int MAX_EXERCISE_TEXT = 9;

    ZdScoreViewGoodWrong(double width, double height, const Ref<DisplayObject>& goodIcon,
                         const Ref<DisplayObject>& wrongIcon);

    /// The number of exercises, as the tool writes it.
    void setTodoCount(const QString& text);
    /// The number of the exercise at hand; empty before the first, when only the number of exercises shows.
    void setCurrentCount(const QString& text);
    /// Counts restored from a saved practice; text that is no number counts as 0.
    void setGoodCount(const QString& text);
    void setWrongCount(const QString& text);
    /// One more right answer; `animate` makes its count pop.
    void increaseGoodCount(bool animate = true);
    void increaseWrongCount(bool animate = true);
    /// What the top line shows: the exercise at hand of how many there are.
    QString exerciseText() const;
    int goodCount() const { return _good; }
    int wrongCount() const { return _wrong; }
    /// Both counts back to 0; the exercise numbers stay for the tool to set.
    void reset();

    /// {"good", "wrong"} as whole numbers, {"current", "todo"} as the texts that were set.
    QJsonObject saveState() const;
    /// Members that are missing leave what is shown.
    void loadState(const QJsonObject& state);

    void destroy() override;

private:
    struct Row {
        Ref<Sprite> holder;
        Ref<ZdLabelSizeColor> label;
    };

    Row addRow(const Ref<DisplayObject>& icon, double top);
    void showCount(const Row& row, int count, bool animate);
    void showExercise();

    double _width;
    double _height;
    QString _current = "0";
    QString _todo = "0";
    int _good = 0;
    int _wrong = 0;
    Ref<ZdLabelSizeColor> _exercise;
    Row _goodRow;
    Row _wrongRow;
};

} // namespace vistrel
