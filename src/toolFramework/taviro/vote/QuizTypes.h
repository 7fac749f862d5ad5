#pragma once

#include "platform/graphics/Color.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace vistrel {

/// One answer colour of a colour vote.
struct QuizColor {
    Rgb color = 0;
    /// The outline of its swatch while it is not selected.
    Rgb lineColorInActive = 0;
    /// The colour's name in the current language.
    QString title;
};

/// The kinds of vote, the labels of their answers, the texts of the vote menu and the answer colours, shared by the
/// vote window and the results. The texts are read from the main language table on first use; updateValues() reads
/// them again after a change of language.
class QuizTypes {
public:
    /// What the pupils' app is told for a vote of letters or of colours.
    static inline const QString MULTIPLE_CHOICE = QStringLiteral("multipleChoice");
    static inline const QString MULTIPLE_CHOICE_COLOR = QStringLiteral("multipleChoiceColor");
    /// The entries of the vote menu that open the letter and colour choices.
    static constexpr int MENU_MULTIPLE_CHOICE = 4, MENU_COLOR = 5;
    /// The kinds that the menu starts by their index.
    static constexpr int FIXED_TYPES = 4;

    /// The kinds by index: "jaNee", "waarNietWaar", "eensOneens", "goedFout", then "AB" up to "ABCDEF".
    static const QStringList& quizTypes();
    /// The labels of the answers of a kind, in answer order; none for an unknown key.
    static QStringList labels(const QString& key);
    /// The labels of the kind at that index; none outside the table.
    static QStringList labelsAt(int index);
    /// The six entries of the vote menu.
    static const QStringList& menuTexts();
    static const std::vector<QuizColor>& colors();
    /// "r,g,b" in decimal, as the pupils' app reads a colour.
    static QString rgbText(Rgb color);

    static void updateValues();

private:
    static void fill();
};

} // namespace vistrel
