#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

class AssetLibraryLoader;
class Event;
class TextField;
class XRow;

/// The texts of one question, shown as they are.
struct MathQuestionInformation {
    QString firstNumber;
    QString mathOperator;
    QString secondNumber;
    QString mathAnswer;
};

/// One sum on a line of a worksheet: first number, operator, second number, "=" and answer. One part stays hidden,
/// under an ink blot or (without blots) as white text on the white sheet, until a press on the blot or on the show
/// icon after the line reveals it in green. The row can show its answers in black for a printed sheet, and keeps in a
/// small record which part is hidden and whether it was revealed.
///
/// The blot "SommenMakerAssetsVlek" and the icon "SommenMakerAssetsShow" come from the asset library of the tool.
class ZdMathQuestion final : public Sprite, public virtual IDestroyableComponent {
public:
    enum Part { FIRST_NUMBER = 0, OPERATOR = 1, SECOND_NUMBER = 2, ANSWER = 3 };

    static constexpr Rgb REVEALED_COLOR = 0x03BC0C;
    static constexpr double EQUALS_WIDTH = 15;
    static constexpr double BLOT_HEIGHT = 20;
    /// Below the top of the row.
    static constexpr double BLOT_TOP = 10;

    struct Options {
        double size = 12;
        double padding = 10;
        double firstNumberWidth = 50;
        double operatorWidth = 20;
        double secondNumberWidth = 50;
        /// Hides a drawn part under a blot; otherwise the answer is hidden, in white.
        bool vlekSommen = true;
        /// Whether the operator may be the hidden part.
        bool multipleSomOptions = true;
        /// Room in the answer for a remainder.
        bool restwaardeDeelsom = true;
        /// Room in the numbers for 1 to 3 decimals.
        bool kommaGetallen = true;
        int aantalKommaGetallen = 1;
    };

    ZdMathQuestion(const AssetLibraryLoader& assets, const MathQuestionInformation& question, const Options& options);
    ZdMathQuestion(const AssetLibraryLoader& assets, const MathQuestionInformation& question)
        : ZdMathQuestion(assets, question, Options{})
    {}

    /// The part to hide, drawn evenly from the four, or from the three numbers when the operator may not hide.
    static int drawHiddenPart(bool operatorMayHide);

    /// Reveals the hidden part as a press would.
    void outputCorrect();
    /// Shows or hides the show icon; either way a revealed part turns the house green.
    void showIconState(bool state);
    /// The hidden part in black for the answer sheet, or hidden again (also when it was revealed).
    void showPrintAnswers(bool state);

    /// {"answerVisible": 0 or 1, "vlekSomNumber": 0 to 3}
    QJsonObject saveMathQuestion() const;
    /// Moves the blot to the saved part, then reveals when "answerVisible" is 1. An unknown part keeps the drawn one.
    void loadMathQuestion(const QJsonObject& data);

    int vlekSomNumber() const { return _hidden; }
    bool answerVisible() const { return _revealed; }
    /// The field of a part, and its blot (none without blots).
    Ref<TextField> field(int part) const { return _fields.at(std::size_t(part)); }
    Ref<Sprite> blot(int part) const;
    Ref<Sprite> showIcon() const { return _icon; }

    void destroy() override;

    // The five fields, left to right.
    Ref<TextField> firstNumber;
    Ref<TextField> mathOperator;
    Ref<TextField> secondNumber;
    Ref<TextField> equals;
    Ref<TextField> solution;

private:
    Ref<TextField> makeField(const QString& text, double width);
    void armPress(bool on);
    void pressed(Event& event);
    void hide(int part);
    void uncover(int part, Rgb color);
    void layOut();
    /// A destroyed row keeps its record, and changes no more.
    bool isDestroyed() const { return !_icon; }

    bool _blots;
    int _hidden = ANSWER;
    bool _revealed = false;
    double _size;
    std::array<Ref<TextField>, 4> _fields;
    std::array<Ref<Sprite>, 4> _blotClips;
    Ref<Sprite> _icon;
    Ref<XRow> _row;
};

} // namespace vistrel
