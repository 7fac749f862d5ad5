#pragma once

#include "tools/quiz/_views/QuizModuleBase.h"

namespace vistrel {
class ZdLabelSizeColor;
}

namespace vistrel::quiz {

/// The results of the quiz as it was played: per question the share of correct answering, and for the chosen
/// question how often each option was chosen; per player the total and the mean answer time. It saves results files
/// and exports a spreadsheet.
class QuizResultsModule final : public QuizModuleBase {
public:
    static constexpr int ROWS = 8;
    enum class View { PerQuestion, PerPlayer };

    explicit QuizResultsModule(const Ref<QuizConfig>& config);

    void activateListeners(bool on) override;
    void moduleShown() override;
    void showView(View view);
    View view() const { return _view; }
    void selectQuestion(int index);
    int selectedQuestion() const { return _selected; }
    /// The texts of the table's rows as shown.
    QStringList rowTexts() const;
    QStringList optionTexts() const;
    void exportSheet();
    void saveResults();

    /// Shown for a share of nobody.
    static QString shareText(std::optional<double> share);

private:
    void refresh();
    void drawBar(const Ref<Sprite>& row, QPointF at, double width, std::optional<double> share, Rgb colour);
    void scroll(int step);
    void exportAnswer(int answer);

    View _view = View::PerQuestion;
    Ref<Sprite> _table = addChild(make<Sprite>());
    Ref<Sprite> _options = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _empty;
    Ref<ZdButton> _perQuestion, _perPlayer, _up, _down;
    std::vector<Ref<Sprite>> _rows;
    int _top = 0;
    int _selected = 0;
};

} // namespace vistrel::quiz
