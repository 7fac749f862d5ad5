#pragma once

#include "platform/events/Event.h"
#include "platform/object/Callback.h"

#include <optional>

namespace vistrel::quiz {

/// A module shows a title of its own, or gives the title line back to the module's name with an empty one.
struct quizTitleUpdateEvent final : Event {
    static constexpr auto POSITIONLEFT = "left", POSITIONCENTER = "center";
    quizTitleUpdateEvent(EventName type, QString title, QString position = {})
        : Event(type), title(std::move(title)), position(std::move(position))
    {}
    QString title;
    QString position;
};

/// A quiz and its pictures are in.
struct quizLoadCompleteEvent final : Event {
    quizLoadCompleteEvent(EventName type, int id) : Event(type), id(id) {}
    int id = 0;
};

/// The module manager goes over to a module.
struct quizModuleChangedEvent final : Event {
    quizModuleChangedEvent(EventName type, QString module) : Event(type), module(std::move(module)) {}
    QString module;
};

/// A module asks for another quiz; `warning` asks before the open one is replaced.
struct quizLoadNewEvent final : Event {
    quizLoadNewEvent(EventName type, QString module, bool warning)
        : Event(type), module(std::move(module)), warning(warning)
    {}
    QString module;
    bool warning = true;
};

/// Shows a dialog of the quiz, or hides the one shown. The answer is the pressed button's number, or the request's
/// own arguments for a button without one.
struct quizDialogEvent final : Event {
    quizDialogEvent(EventName type, QString dialog, bool show, Callback<void(int)> callBack = {},
                    std::optional<int> callBackArguments = std::nullopt)
        : Event(type),
          dialog(std::move(dialog)),
          show(show),
          callBack(std::move(callBack)),
          callBackArguments(callBackArguments)
    {}
    QString dialog;
    bool show = true;
    Callback<void(int)> callBack;
    std::optional<int> callBackArguments;
};

/// The events on the quiz's own hub; nothing of the quiz goes over the application's hub.
namespace quizEventTypes {
inline constexpr EventType<quizLoadNewEvent> QUIZLOADSELECTEDEVENT{"QuizLoadSelectEvent"};
inline constexpr EventType<quizLoadCompleteEvent> QUIZLOADEDEVENT{"QuizLoadedEvent"};
inline constexpr EventType<quizDialogEvent> QUIZDIALOGEVENT{"QuizDialogEvent"};
inline constexpr EventType<Event> QUIZQUESTIONCHANGEDEVENT{"QuizQuestionChangedEvent"};
inline constexpr EventType<quizModuleChangedEvent> QUIZMODULECHANGEDEVENT{"QuizModuleChangedEvent"};
inline constexpr EventType<quizTitleUpdateEvent> QUIZMODULETITLEUPDATEEVENT{"QuizModuleTitleUpdateEvent"};
inline constexpr EventType<Event> QUIZQUESTIONSELECTED{"QuizQuestionSelected"};
} // namespace quizEventTypes

} // namespace vistrel::quiz
