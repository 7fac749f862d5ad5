#pragma once

#include "platform/data/Xml.h"

#include <QString>

#include <optional>

// How a sticky note writes and reads its state: its text in the escape encoding, and whether it is open.
namespace vistrel::NoteState {

struct Note {
    /// Empty while the placeholder shows, so that a document opened in another language shows that language's.
    QString text;
    bool maximized = true;
};

QString stateText(const Note& note);
/// Nothing unless the state holds the text; without whether the note is open, it is open.
std::optional<Note> read(const Xml& state);

} // namespace vistrel::NoteState
