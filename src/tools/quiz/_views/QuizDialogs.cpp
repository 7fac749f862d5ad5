/*
 * Shows the quiz's dialogs and hands their answers on. showDialog clears the panel that stands,
 * stores the callback with its fallback number, and then either raises an alert or composes
 * content for the action and wraps it in a panel on the host. The buttons in both lead to answer,
 * which closes the panel and then calls the stored callback, while the close button drops that
 * callback unheard. Alerts and panels share the one stored callback, so a new request replaces
 * that of the request before it.
 */
#include "tools/quiz/_views/QuizDialogs.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::quiz {

namespace {
// Ten more each way than the 850 by 535 that showDialog centres on, which puts the panel at (-5,
// -5).
constexpr double AREA_WIDTH = 860, AREA_HEIGHT = 545;
constexpr double TITLE_SIZE = 25;
constexpr double GAP = 15;

Ref<ZdLabelSizeColor> heading(const QString& text, double width, bool bold = true, bool multiline = false)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text,
                                                            .size = TITLE_SIZE,
                                                            .color = BaseStyles::colorBlue,
                                                            .width = width,
                                                            .font = bold ? QString() : BaseStyles::defaultFontRegular,
                                                            .bold = bold,
                                                            .autoSize = AutoSize::Left,
                                                            .multiline = multiline,
                                                            .align = TextAlign::Center});
}

constexpr double MARGIN = 16;
constexpr double CLOSE_SIZE = 27;

/// The size that a panel of that kind has at least; its content stands in the middle.
QSizeF panelSize(const QString& action)
{
    namespace T = quizDialogTypes;
    if (action == T::SAVING || action == T::SAVINGRESULTS)
        return {440, 140};
    if (action == T::SAVED || action == T::SAVEDRESULTS)
        return {432, 130};
    if (action == T::CHOOSEPLAYMODE)
        return {600, 220};
    if (action == T::TAVIROCONNECT || action == T::TAVIROCONNECTCLIENTS)
        return {552, 127};
    // A default QSizeF is -1 by -1, so the maximum taken in showDialog leaves the size to the
    // content.
    return {};
}

/// Puts the item under the content so far, centred on `width`.
void stack(const Ref<Sprite>& content, const Ref<DisplayObject>& item, double width, double gap = GAP)
{
    // Measured before the item is added, so that the item lands under the earlier parts; the first
    // one gets no gap. On a width of 430 a button 150 wide stands at x 140. An item wider than
    // `width` gets a negative x, which showDialog evens out through the drawn bounds.
    const double top = content->numChildren() > 0 ? content->height() + gap : 0;
    content->addChild(item);
    item->setPosition((width - item->width()) / 2, top);
}
} // namespace

QuizDialogs::QuizDialogs(const Ref<QuizConfig>& config, const Ref<Sprite>& host) : _config(config), _host(host) {}

void QuizDialogs::showDialog(const QString& action, const Answer& onClick, std::optional<int> onClickArguments)
{
    // Comes first because hideDialog also empties _buttons, which the content builders below fill
    // again.
    hideDialog();
    const Ref<QuizConfig> config = _config;
    // Stored before the cases part, as answer reads both for alerts and panels alike.
    _onClick = onClick;
    _arguments = onClickArguments;
    const auto text = [&](const char* key) { return config->text(key); };
    const auto leave = [&](const char* module) {
        alert(text("leavingModule") + " " + text(module) + ".", text("areYouSure"), {{"next", 0}, {"cancel", 1}});
    };
    namespace T = quizDialogTypes;
    if (action == T::MAKERLEAVEWARNING)
        return leave("maker");
    if (action == T::PLAYERLEAVEWARNING)
        return leave("player");
    if (action == T::RESULTSLEAVEWARNING)
        return leave("results");
    if (action == T::OPEN)
        return alert(text("openWarning"), {}, {{"openWhileQuizing", 0}, {"cancel", 1}});
    if (action == T::OPENRESULTS)
        return alert(text("openWarningResults"), {}, {{"openResultsWhileQuizing", 0}, {"cancel", 1}});
    // The number goes with the button's meaning and not with its place: "quit" sends 1 here, where
    // it stands alone, just as it does beside "results" below.
    if (action == T::COMPLETED)
        return alert(text("quizCompleted"), {}, {{"quit", 1}});
    if (action == T::COMPLETEDTAVIRO)
        return alert(text("quizCompleted"), {}, {{"results", 0}, {"quit", 1}});
    if (action == T::STOPQUIZ)
        return alert(text("areYouSure"), {}, {{"next", 0}, {"cancel", 1}});
    if (action == T::EXPORTEXCEL)
        return alert(text("resultsExport"), {}, {{"resultsOk", 0}, {"cancel", 1}});

    // An action without a branch leaves this empty, and the panel then goes up without a box.
    Ref<Sprite> content;
    if (action == T::SAVING || action == T::SAVINGRESULTS)
        content = titled(action == T::SAVING ? "quizSaving" : "quizSavingResults", 410, logoRow(true));
    else if (action == T::LOADING)
        content = titled("loadingQuiz", 380, logoRow(false));
    else if (action == T::LOADINGRESULTS)
        content = titled("resultsBeingLoaded", 380, logoRow(false));
    else if (action == T::SENDINGQUESTIONS)
        content = titled("sendingQuestions", 380, logoRow(false));
    else if (action == T::SAVED)
        content = savedContent("quizSaved", "openInQuizPlayer");
    else if (action == T::SAVEDRESULTS)
        content = savedContent("quizSavedResults", "openInResults");
    else if (action == T::CHOOSEPLAYMODE)
        content = playModeContent();
    else if (action == T::TAVIROCONNECT || action == T::TAVIROCONNECTCLIENTS)
        content = classroomContent(action == T::TAVIROCONNECT ? "connectToTaviro" : "connectToTaviroNoClients",
                                   action == T::TAVIROCONNECT);
    else if (action == T::INCOMPLETE)
        content = incompleteContent();
    else if (action == T::FAILED)
        content = titled("quizFailed", 380, {});

    _panel = make<ZdInfoDialog>(
        ZdInfoDialog::Options{.width = AREA_WIDTH, .height = AREA_HEIGHT, .autoSize = true, .modal = true});
    _panel->setName("quizDialog_" + action);
    _panel->setPadding(1);
    if (content) {
        const auto framed = make<Sprite>();
        framed->setName("panelBox");
        _box = framed;
        framed->addChild(content);
        // Contents centre their parts on a width of their own, so their drawing need not start at their origin.
        const QRectF drawn = content->getBounds(content);
        // SAVING, SAVINGRESULTS, LOADING and LOADINGRESULTS are left out, and their content has no
        // button either. The code that opened one has to end it, with hideDialog or with another
        // dialog.
        const bool closes = action == T::SAVED || action == T::SAVEDRESULTS || action == T::CHOOSEPLAYMODE ||
                            action == T::FAILED || action == T::TAVIROCONNECT || action == T::TAVIROCONNECTCLIENTS ||
                            action == T::INCOMPLETE || action == T::SENDINGQUESTIONS;
        // The close button keeps a column of its own on the right.
        const double room = closes ? CLOSE_SIZE + 4 : 0;
        const QSizeF least = panelSize(action);
        // With a close button `room` is 31. Content drawn 420 wide then needs 420 + 32 + 31 = 483,
        // more than the 432 of a saved panel; content drawn 300 wide needs 363, so the 432 stands.
        const QSizeF size(std::max(least.width(), drawn.width() + 2 * MARGIN + room),
                          std::max(least.height(), drawn.height() + 2 * MARGIN));
        // The column of the close button is left out of the centring. In the case of 483 this
        // gives (483 - 31 - 420) / 2 = 16, the margin, before the drawing's own offset is taken
        // off.
        content->setPosition((size.width() - room - drawn.width()) / 2 - drawn.left(),
                             (size.height() - drawn.height()) / 2 - drawn.top());
        // The panel draws the box; this only keeps the content in the middle of it.
        framed->graphics().fillRect({{0, 0}, size}, BaseStyles::colorWhite, 0);
        // Has to follow the fill, since addCloseButton finds the right edge from the width of the
        // box.
        if (closes)
            addCloseButton(framed);
        _panel->addMC(framed);
    }
    _panel->updateDisplayState(true);
    // Centred on the tool, whose dialogs cover a little more than the tool itself.
    _panel->setPosition((850 - AREA_WIDTH) / 2, (535 - AREA_HEIGHT) / 2);
    // Without a host the panel stays in _panel but is added nowhere.
    if (const Ref<Sprite> host = _host)
        host->addChild(_panel);
}

// The buttons of an alert are not entered in _buttons, so panelButton finds those of panels alone.
void QuizDialogs::alert(const QString& title, const QString& description,
                        const std::vector<std::pair<QString, int>>& buttons)
{
    const Ref<QuizConfig> config = _config;
    AlertOptions options{.stage = Ref<Sprite>(_host), .title = title, .description = description};
    for (const auto& [key, given] : buttons) {
        // A module's name is kept in lower case for the sentences it stands in; on a button it starts with a capital.
        QString label = config->text(key);
        // Keeps label[0] off an empty text.
        if (!label.isEmpty())
            label[0] = label[0].toUpper();
        // The number is captured by value, because the loop's binding is gone by the time of the
        // click.
        options.buttons.push_back({label, Callback<void()>{this, [this, given] { answer(given); }}});
    }
    ZdAlert::show(std::move(options));
}

// A number given by the button wins over the one stored with the request. A button without its
// own, such as "send", leaves _arguments as showDialog set it.
void QuizDialogs::answer(std::optional<int> given)
{
    if (given)
        _arguments = given;
    hideDialog();
    // Both members are emptied before the call, so a callback runs at most once for a request. It
    // may itself open the next dialog: what showDialog stores then is not cleared here afterwards,
    // and the local copy keeps the running callback alive.
    const Answer onClick = std::exchange(_onClick, nullptr);
    const auto arguments = std::exchange(_arguments, std::nullopt);
    // A request made with 7 and answered by "send" reports 7; one made without a number reports
    // -1.
    if (onClick)
        onClick(arguments.value_or(-1));
}

void QuizDialogs::hideDialog()
{
    _buttons.clear();
    // The member is emptied before the panel is taken down, so nothing that runs meanwhile finds a
    // half destroyed panel in it, and a second call has nothing left to do.
    if (const auto panel = std::exchange(_panel, {})) {
        panel->removeFromParent();
        panel->destroy();
    }
}

QRectF QuizDialogs::panelBox(const Ref<const DisplayObject>& space) const
{
    const Ref<Sprite> box = _box;
    // _panel is tested as well, because hideDialog leaves _box as it is.
    return _panel && box ? box->getBounds(space) : QRectF();
}

Ref<ZdButton> QuizDialogs::panelButton(const QString& key) const
{
    for (const auto& [name, found] : _buttons) {
        if (name == key)
            return found;
    }
    return {};
}

Ref<Sprite> QuizDialogs::logoRow(bool toCloud)
{
    const Ref<QuizConfig> config = _config;
    const auto row = make<Sprite>();
    const auto quiz = config->assetLibrary->instanceClip("quizModule_graphicQuizLogo");
    const auto loading = config->assetLibrary->instanceClip("quizModule_animationLoading");
    const auto cloud = config->assetLibrary->instanceClip("quizModule_graphicQuizCloudLogo");
    // Started by hand, so that the clip moves while the dialog waits.
    loading->play();
    double x = 0;
    // The same three clips serve both directions, towards the cloud or away from it. With widths
    // of 80, 40 and 60 they would stand at x 0, 100 and 160.
    for (const Ref<MovieClip>& item : toCloud ? std::vector{quiz, loading, cloud} : std::vector{cloud, loading, quiz}) {
        row->addChild(item);
        item->setPosition(x, 0);
        x += item->width() + 20;
    }
    // A second pass, because the row's height is known once the tallest item is in. That item
    // stays at y 0, so the height does not change while the others are moved.
    for (int index = 0; index < row->numChildren(); ++index) {
        const auto item = row->getChildAt(index);
        item->setY((row->height() - item->height()) / 2);
    }
    return row;
}

Ref<Sprite> QuizDialogs::titled(const QString& key, double width, const Ref<DisplayObject>& below)
{
    const Ref<QuizConfig> config = _config;
    const auto content = make<Sprite>();
    const auto title = heading(config->text(key), width);
    // The widest part sets the width for both, so they share one centre line. With 380 asked for
    // and a row of 420, the title is centred on 420. `below` may be null, and then counts as 0.
    const double wide = std::max({width, title->width(), below ? below->width() : 0.0});
    stack(content, title, wide);
    if (below)
        stack(content, below, wide);
    return content;
}

Ref<ZdButton> QuizDialogs::button(const QString& key, std::optional<int> given, double width, double height,
                                  double fontSize)
{
    const Ref<QuizConfig> config = _config;
    const auto made = make<ZdButton>(ZdButton::Options{.label = config->text(key),
                                                       .width = width,
                                                       .height = height,
                                                       .onClick = {this, [this, given] { answer(given); }},
                                                       .multiLine = false,
                                                       .fontSize = fontSize});
    made->setName(key);
    // Entered under the text key for panelButton; the entry lasts until the next hideDialog.
    _buttons.emplace_back(key, made);
    return made;
}

Ref<Sprite> QuizDialogs::savedContent(const QString& titleKey, const QString& openKey)
{
    const Ref<QuizConfig> config = _config;
    const auto content = make<Sprite>();
    const auto picture = content->addChild(config->assetLibrary->instanceClip("quizModule_saveDialogCompletedGraphic"));
    const auto title = content->addChild(heading(config->text(titleKey), 300));
    // The title and the two buttons under it stand beside the picture, which keeps the panel low.
    const double left = picture->width() + GAP;
    title->setPosition(left, 0);
    // The longer of the two labels sets the width of both buttons, so that their edges line up.
    const double wide =
        TextUtils::getMaxTextWidth({config->text(openKey), config->text("homeScreen")}, {.wordWrap = false}) + 20;
    double y = title->height() + 8;
    // The receiver relies on these numbers: the maker's savedAnswer goes to the player on 0 and to
    // the module choice on 1.
    for (const auto& [key, given] : {std::pair{openKey, 0}, std::pair{QStringLiteral("homeScreen"), 1}}) {
        const auto made = content->addChild(button(key, given, wide));
        made->setPosition(left, y);
        y += made->height() + 5;
    }
    return content;
}

Ref<Sprite> QuizDialogs::playModeContent()
{
    const Ref<QuizConfig> config = _config;
    const auto content = make<Sprite>();
    const auto row = make<Sprite>();
    double x = 0;
    // The numbers run down from left to right, so a button's place in the row is not its answer.
    // Changing the order of the row must leave each key with its number.
    for (const auto& [picture, key, given] : {std::tuple{"quizModule_quizModeIndividual", "quizModeIndividual", 2},
                                              std::tuple{"quizModule_quizModeGroupTaviro", "quizModeGroupTaviro", 1},
                                              std::tuple{"quizModule_quizModeGroup", "quizModeGroup", 0}}) {
        const auto made = row->addChild(button(key, given, 145, 145));
        // The button keeps the key as its name, but its own one-line label gives way to the
        // picture and the wrapping label added below.
        made->setLabelText({});
        const auto icon = made->addChild(config->assetLibrary->instanceClip(picture));
        // Leaves the pointer to the button under the picture.
        icon->setMouseEnabled(false);
        icon->setPosition((145 - icon->width()) / 2, 10);
        const auto label =
            made->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = config->text(key),
                                                                            .size = 15,
                                                                            .color = BaseStyles::colorWhite,
                                                                            .width = 130,
                                                                            .autoSize = AutoSize::Left,
                                                                            .multiline = true,
                                                                            .align = TextAlign::Center}));
        // 7.5 centres the 130 wide label on the 145 of the button. Its height is centred in the 60
        // below y 80: a label 40 high stands at y 90.
        label->setPosition(7.5, 80 + (60 - label->height()) / 2);
        made->setX(x);
        x += 145 + 20;
    }
    // Three buttons of 145 with gaps of 20 make 475, so 560 holds unless the row is drawn wider
    // than that.
    const double wide = std::max(560.0, row->width());
    stack(content, heading(config->text("quizPlayMode"), 500), wide);
    stack(content, row, wide, 10);
    return content;
}

Ref<Sprite> QuizDialogs::classroomContent(const QString& key, bool canSend)
{
    const Ref<QuizConfig> config = _config;
    const auto content = make<Sprite>();
    const auto message = make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = config->text(key),
                                                                          .size = 23,
                                                                          .color = BaseStyles::colorBlue,
                                                                          .width = 500,
                                                                          .autoSize = AutoSize::Left,
                                                                          .multiline = true,
                                                                          .align = TextAlign::Center});
    stack(content, message, 510);
    // Has no number of its own, so the answer is the one stored with the request. When nothing can
    // be sent the button stays in sight but disabled, and the close button is the way out.
    const auto send = button("send", std::nullopt, 160, 44, 20);
    send->setButtonEnabled(canSend);
    stack(content, send, 510);
    return content;
}

Ref<Sprite> QuizDialogs::incompleteContent()
{
    const Ref<QuizConfig> config = _config;
    const auto content = make<Sprite>();
    const auto picture = make<Sprite>();
    picture->addChild(config->assetLibrary->instanceClip("quizModule_saveDialogGraphic"));
    picture->addChild(config->assetLibrary->instanceClip("quizModule_saveDialogErrorGraphic"));
    stack(content, picture, 430);
    stack(content, heading(config->text("saveIncompleteQuestionsTitle"), 430), 430);
    // The description ends in the numbers of the questions to finish.
    QStringList numbers;
    // The numbers are read once, while the dialog is built, so the maker writes its fields back
    // before it asks for this dialog. Without a manager the description ends without numbers.
    if (const Ref<QuizModuleManager> manager = config->moduleManager) {
        for (const int number : manager->questionManager()->incompleteQuestions())
            numbers << QString::number(number);
    }
    stack(content,
          heading(config->text("saveIncompleteQuestionsDescription") + " " + numbers.join(", "), 430, false, true), 430,
          5);
    // Answers with the request's own number and so lets the save go on; the close button ends the
    // request instead.
    stack(content, button("saveIncompleteQuestionsButton", std::nullopt, 150), 430);
    return content;
}

void QuizDialogs::addCloseButton(const Ref<Sprite>& content)
{
    const Ref<QuizConfig> config = _config;
    const auto close = content->addChild(
        make<ZdButton>(ZdButton::Options{.width = CLOSE_SIZE,
                                         .height = CLOSE_SIZE,
                                         .icon = config->toolBridge->getIcon(Icons::ICONCLOSE, BaseStyles::colorWhite),
                                         .onClick = {this, [this] {
                                                         // Closing is not an answer: the callback and its
                                                         // number are dropped before the panel goes, so
                                                         // whoever asked hears nothing.
                                                         _onClick = nullptr;
                                                         _arguments.reset();
                                                         hideDialog();
                                                     }}}));
    close->setName("close");
    close->setPosition(content->width() - CLOSE_SIZE - 4, 4);
}

void QuizDialogs::destroy()
{
    // The callback goes before the panel, so taking the panel down cannot lead to an answer.
    _onClick = nullptr;
    _arguments.reset();
    hideDialog();
    _config.reset();
    _host.reset();
}

} // namespace vistrel::quiz
