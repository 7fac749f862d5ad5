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
    // A text without the open or folded state is still the teacher's text: the note opens with it.
    if (!postit)
        return std::nullopt;
    return Note{.text = unescape(postit.attribute("text")),
                .maximized = !maximized || maximized.attribute("value") == "true"};
}

} // namespace vistrel::NoteState
