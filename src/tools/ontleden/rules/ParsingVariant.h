#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

/// The two sentence parsing tools are one machinery; these are the points in which they differ.
namespace vistrel::ontleden {

struct ParsingVariant {
    int toolId;
    /// Starts the names of the library's pictures.
    QString prefix;
    /// The sign that draws two bars, carries the word-move handle and may push words onto a new line.
    int barType;
    int typeCount;
    /// A release on the text opens the tablet text editor; otherwise every change of the field is checked.
    bool typesInEditor;
    /// The left margin of a sentence when it is first split.
    double firstMargin;
    /// Words shorter than five characters, but the last, are widened to 50 so that a sign fits over them.
    bool widensShortWords;
    TextAlign wordAlign;
    std::optional<double> wordLeading;
    /// The right edge of the line number, at first and after renumbering.
    double lineNumberRight, renumberedLineNumberRight;
    bool hidesIconsAfterWordMove;
    /// The delete icon of a sign hides while the sign is stretched.
    bool hidesDeleteWhileStretching;
    /// The selection icons go to a sign as soon as it is laid.
    bool placesIconsOnLaidSign;
    /// Brackets may lie on the words themselves, and bars conflict with nothing.
    bool bracketsOnWords;
    /// The line marks lie this much lower in their row.
    double lineMarkDrop;
    /// Of the signs on the panel.
    int panelBrushSize;
    /// Whether the shell and its blocks switch their own listeners on close and resume.
    bool switchesListeners;
    /// Whether the information button shows the library's own picture.
    bool libraryInfoButton;
    int settingsCount;
};

inline const ParsingVariant PRIMARY{.toolId = 573,
                                    .prefix = QStringLiteral("ontledenPO"),
                                    .barType = 1,
                                    .typeCount = 28,
                                    .typesInEditor = true,
                                    .firstMargin = 35,
                                    .widensShortWords = true,
                                    .wordAlign = TextAlign::Center,
                                    .wordLeading = {},
                                    .lineNumberRight = 36,
                                    .renumberedLineNumberRight = 34,
                                    .hidesIconsAfterWordMove = false,
                                    .hidesDeleteWhileStretching = true,
                                    .placesIconsOnLaidSign = false,
                                    .bracketsOnWords = false,
                                    .lineMarkDrop = 0,
                                    .panelBrushSize = 3,
                                    .switchesListeners = false,
                                    .libraryInfoButton = false,
                                    .settingsCount = 30};

inline const ParsingVariant SECONDARY{.toolId = 571,
                                      .prefix = QStringLiteral("ontledenVO"),
                                      .barType = 2,
                                      .typeCount = 22,
                                      .typesInEditor = false,
                                      .firstMargin = 30,
                                      .widensShortWords = false,
                                      .wordAlign = TextAlign::Left,
                                      .wordLeading = 80,
                                      .lineNumberRight = 34,
                                      .renumberedLineNumberRight = 36,
                                      .hidesIconsAfterWordMove = true,
                                      .hidesDeleteWhileStretching = false,
                                      .placesIconsOnLaidSign = true,
                                      .bracketsOnWords = true,
                                      .lineMarkDrop = 15,
                                      .panelBrushSize = 2,
                                      .switchesListeners = true,
                                      .libraryInfoButton = true,
                                      .settingsCount = 22};

} // namespace vistrel::ontleden
