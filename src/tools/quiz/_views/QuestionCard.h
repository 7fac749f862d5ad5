#pragma once

#include "platform/display/Sprite.h"
#include "tools/quiz/_models/QuizQuestion.h"

#include <set>

namespace vistrel {
class MouseEvent;
class ZdLabelSizeColor;
} // namespace vistrel

namespace vistrel::quiz {

class QuizConfig;

/// A question as the class sees it on the board: its text, and for multiple choice up to four answer tiles marked by
/// the square, the triangle, the circle and the star in their colours. Tiles can be chosen, and the right ones shown.
class QuestionCard final : public Sprite {
public:
    static constexpr double WIDTH = 810, HEIGHT = 380;

    QuestionCard(const Ref<QuizConfig>& config, Callback<void(int)> onOption = {});

    void showQuestion(const QuizQuestion& question, const QString& counter = {});
    void setChosen(const std::set<int>& chosen);
    /// Marks the right tiles, and the wrong chosen ones.
    void reveal(bool on);
    void setOptionsEnabled(bool on);
    int optionCount() const { return int(_tiles.size()); }
    Ref<Sprite> optionTile(int index) const { return _tiles.at(std::size_t(index)); }
    Ref<ZdLabelSizeColor> questionLabel() const { return _question; }

private:
    void drawTile(int index);
    void clicked(MouseEvent& event);

    Weak<QuizConfig> _config;
    Callback<void(int)> _onOption;
    QuizQuestion _shown;
    Ref<ZdLabelSizeColor> _counter;
    Ref<ZdLabelSizeColor> _question;
    std::vector<Ref<Sprite>> _tiles;
    std::set<int> _chosen;
    bool _revealed = false;
    bool _enabled = true;
};

} // namespace vistrel::quiz
