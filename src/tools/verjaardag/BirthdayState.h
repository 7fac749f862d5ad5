#pragma once

#include "platform/data/Xml.h"

#include <QStringList>
#include <optional>

/// What the birthday party keeps in a document: the message, the age and the looks chosen. Read from outside, every
/// index is held to its list.
namespace vistrel::BirthdayState {

inline constexpr int AGES = 18;
inline constexpr int BACKGROUNDS = 4;
inline constexpr int PIES = 3;
/// The index of the age "7".
inline constexpr int DEFAULT_AGE = 4;

/// "3" to "20".
QStringList ages();

struct State {
    /// None while the teacher has written nothing, so that the greeting speaks the language of whoever opens it.
    std::optional<QString> text;
    int age = DEFAULT_AGE;
    int background = 0;
    int pie = 0;
};

QString write(const State& state);
/// A missing or unreadable number gives 0; every index is clamped to its list. A missing text gives none.
State read(const Xml& root);

} // namespace vistrel::BirthdayState
