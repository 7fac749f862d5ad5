#pragma once

namespace vistrel::quiz {

/// The quiz's modules by name; the module choice numbers the first three 0, 1 and 2.
namespace quizModuleTypes {
inline constexpr auto MAKER = "quizMaker", PLAYER = "quizPlayer", RESULTS = "quizResults", VIEW = "quizView",
                      MODULECHOICE = "quizModuleChoice";
}

/// The dialogs of the quiz.
namespace quizDialogTypes {
inline constexpr auto MAKERLEAVEWARNING = "makerLeaveWarning", PLAYERLEAVEWARNING = "playerLeaveWarning",
                      RESULTSLEAVEWARNING = "resultsLeaveWarning", INCOMPLETE = "incomplete", FAILED = "failed",
                      SAVING = "saving", SAVINGRESULTS = "savingResults", OPEN = "openNewQuiz",
                      OPENRESULTS = "openNewQuizResults", SAVED = "saved", SAVEDRESULTS = "savedResults",
                      LOADING = "loading", LOADINGRESULTS = "loadingResults", CHOOSEPLAYMODE = "playmode",
                      COMPLETED = "completed", COMPLETEDTAVIRO = "completedTaviro", TAVIROCONNECT = "TaviroConnect",
                      TAVIROCONNECTCLIENTS = "TaviroConnectClients", STOPQUIZ = "stopQuiz",
                      SENDINGQUESTIONS = "sendingQuiz", EXPORTEXCEL = "exportExcel";
}

/// The file kinds of quizzes and their results in the store.
namespace quizFileTypes {
inline constexpr int QUIZ = 2, RESULTS = 3;
}

/// How the player plays, as the play-mode dialog answers.
enum class PlayMode { Group = 0, GroupClassroom = 1, Individual = 2 };

} // namespace vistrel::quiz
