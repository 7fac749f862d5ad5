#pragma once

#include "platform/data/Xml.h"

#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// The rules of the surprise draw: how the typed names become the names in play, where their presents lie, and the
/// saved state. They need no stage.
namespace vistrel::SurpriseRules {

struct Row {
    double width;
    double yOffset;
    double scale;
};

/// Back to front.
inline constexpr std::array<Row, 4> ROWS{{{553, 65, 0.9}, {619, 80, 1}, {679, 100, 1.2}, {749, 128, 1.5}}};
inline constexpr int WRAPPINGS = 3;

/// The text split at every comma, each name without the white space round it. Empty names stay in the list.
QStringList namesInPlay(const QString& text);
/// Whether Start may lay out the presents: not for a text that gives a single empty name.
bool hasNames(const QStringList& names);
/// How much smaller the presents are drawn as more names are in play.
double crowdFactor(int count);
/// Presents per row.
int perRow(int count);

struct Present {
    int row;
    int frame;
    QPointF position;
    double scale;
    QString name;
};

/// One present for every name, each name in exactly one at random, the back rows filled first.
std::vector<Present> place(const QStringList& names);

QString stateText(const QString& namesText);
/// The names text of a saved state; none when it holds no names element.
std::optional<QString> readState(const Xml& state);

} // namespace vistrel::SurpriseRules
