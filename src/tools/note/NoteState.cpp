#include "tools/note/NoteState.h"

#include "platform/data/Values.h"

namespace vistrel::NoteState {

QString stateText(const Note& note)
{
    return QString(R"(<saveState><postit text="%1" /><maximized value="%2" /></saveState>)")
        .arg(escape(note.text), note.maximized ? "true" : "false");
}

std::optional<Note> read(const Xml& state)
{
    const Xml postit = state.child("postit");
    const Xml maximized = state.child("maximized");
    if (!postit || !maximized)
        return std::nullopt;
    return Note{.text = unescape(postit.attribute("text")), .maximized = maximized.attribute("value") == "true"};
}

} // namespace vistrel::NoteState
