/*
 * Runs a word cloud: a question goes out to the pupils, their answers are tallied in _words, and
 * the tally is shown as text or on a sphere. startTagcloud opens a cloud, live or from a saved
 * document, and onTaviroMessage filters answers and redraws the view in use. _collecting is the
 * gate for answers. Activation may come later than it was asked for, so _pendingStart and
 * _resumeCollecting hold the wish until onTaviroChanged acts on it. The cloud pages are built at
 * the first start, which is why many methods test _sphere or _cloudField.
 */
#include "tools/woordenwolk/WoordenwolkDocClass_534.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/StringUtils.h"
#include "platform/data/Values.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/TaviroMessageModel.h"
#include "toolFramework/taviro/TaviroUserModel.h"
#include "widgets/anim/Sphere.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

#include <algorithm>

namespace vistrel {

namespace {

// Placed within the app; the strip of 62 above it holds the picture and the title.
constexpr QRectF PANEL{0, 62, 850, 410};
constexpr double TITLE_SIZE = 40;
constexpr double PICTURE_HEIGHT = 52;
constexpr double PROMPT_SIZE = 25;
constexpr double QUESTION_WIDTH = 500;
constexpr double QUESTION_HEIGHT = 30;
constexpr double START_WIDTH = 150;
constexpr double START_HEIGHT = 30;
constexpr double AGAIN_WIDTH = 100;
constexpr double VIEW_BUTTON_WIDTH = 200;
constexpr double MENU_BUTTON_HEIGHT = 27;
/// The question above either cloud, and the cloud below it, within the panel.
constexpr QRectF QUESTION_BAR{39, 12, 772, 54};
constexpr double QUESTION_SIZE = 30;
constexpr double SMALLEST_QUESTION = 16;
constexpr QRectF CLOUD_WINDOW{39, 76, 772, 322};
constexpr double CLOUD_WIDTH = 770;
constexpr unsigned SPHERE_RADIUS = 130;
constexpr double SPHERE_SPEED = 0.3;
constexpr double SPHERE_BACK_ALPHA = 0.7;
constexpr double SPHERE_FRONT_ALPHA = 0.4;
/// The room round a word on the ball, on every side.
constexpr double LABEL_MARGIN = 4;

/// The question at 30 pt, smaller where it is too long for its bar.
void setQuestionText(TextField& field, const QString& question)
{
    field.setText(question);
    // Tries 30, 28 and so on down to 16 and stops at the first size that fits between the gutters.
    // A question too wide even at 16 keeps that size.
    for (double size = QUESTION_SIZE; size >= SMALLEST_QUESTION; size -= 2) {
        field.setTextFormat({.size = size});
        if (field.textWidth() <= field.width() - 2 * TextField::GUTTER)
            break;
    }
    // Centred after the loop, because the text height depends on the size it settled on.
    field.setY(QUESTION_BAR.center().y() - field.textHeight() / 2 - TextField::GUTTER);
}

void sizeLabel(TextField& label, int count)
{
    // The format comes first, as the measurements below depend on it. A text of 60 by 20 gives a
    // label of 68 by 28 at (-34, -14), so the middle of the word lies on its holder's origin.
    label.setTextFormat({.size = WordTally::fontSize(count), .color = WordTally::color(count)});
    label.setSize(label.textWidth() + 2 * LABEL_MARGIN, label.textHeight() + 2 * LABEL_MARGIN);
    label.setPosition(-label.width() / 2, -label.height() / 2);
}

} // namespace

void registerWoordenwolk()
{
    TabletToolLoader::add<WoordenwolkDocClass_534>(534);
}

WoordenwolkDocClass_534::WoordenwolkDocClass_534()
{
    _languageType = QStringLiteral("xml");
    _checkForInfo = true;
}

// Gives an empty reference without a bridge and after destroy, so callers have to test the result
// before using it.
Ref<ITaviroToolsBridge> WoordenwolkDocClass_534::classroom() const
{
    const Ref<IToolsIntface> bridge = toolBridge;
    return bridge && !_destroyed ? bridge->taviroToolsBridge() : Ref<ITaviroToolsBridge>();
}

void WoordenwolkDocClass_534::appInit()
{
    if (_setUp)
        return;
    // The model is made even without a classroom, because other methods read its taviroActive
    // without a test for null.
    _model = make<TaviroToolModel>(TaviroToolIds::GENERIC_INPUT, Ref<ITaviroTool>(this));
    if (const auto connection = classroom())
        connection->registerTool(_model);

    _menuRow = _menu->addChild(make<XRow>(0, 4));
    // The key serves as both the label's language key and the button's name. The buttons start
    // hidden, as they belong to a cloud and not to the question page.
    const auto menuButton = [this](const char* key, double width, Callback<void()> onClick) {
        auto button = _menuRow->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = width, .height = MENU_BUTTON_HEIGHT, .onClick = std::move(onClick)}));
        button->setName(key);
        button->setVisible(false);
        return button;
    };
    _againButton = menuButton("opnieuw", AGAIN_WIDTH, {this, &WoordenwolkDocClass_534::again});
    _textButton = menuButton("textwoordenwolk", VIEW_BUTTON_WIDTH, {this, &WoordenwolkDocClass_534::showTextView});
    _sphereButton = menuButton("driedwoordenwolk", VIEW_BUTTON_WIDTH, {this, &WoordenwolkDocClass_534::showSphereView});
    layOutMenu();

    const auto picture = _app->addChild(assetLibrary->instanceSprite("Woordenwolk_tagcloud_wolk"));
    // The height is read before scaling, so the picture ends up 52 high. That leaves (62 - 52) / 2
    // = 5 above it.
    picture->setScale(PICTURE_HEIGHT / picture->height());
    picture->setPosition(4, (PANEL.top() - PICTURE_HEIGHT) / 2);
    const auto title = _app->addChild(make<TextField>(TextField::Options{
        .text = lang->get("title"),
        .format = {.font = BaseStyles::defaultFont, .size = TITLE_SIZE, .color = BaseStyles::colorBlue, .bold = true},
        .autoSize = AutoSize::Left,
        .mouseEnabled = false}));
    title->setName("title");
    title->setPosition(picture->x() + picture->width() + 10, (PANEL.top() - title->height()) / 2);

    const auto panel = _app->addChild(make<Sprite>());
    panel->setName("panel");
    panel->setPosition(PANEL.topLeft());
    DrawRoundedBox::drawContentBox(panel->graphics(), {{}, PANEL.size()}, {.rounding = 6, .borderWidth = 2});
    _pages = make<ZdSimplePageManager>();
    // The loop runs over addresses, so that the assignment fills the members themselves and not
    // copies.
    for (auto* page : {&_questionPage, &_textPage, &_spherePage}) {
        *page = panel->addChild(make<Sprite>());
        _pages->registerPage(*page);
    }
    buildQuestionPage(_questionPage);
    _pages->setActivePage(WordCloudState::QUESTION);
    // Set last: startTagcloud and activateListeners do nothing until the pages and fields above
    // exist.
    _setUp = true;
}

void WoordenwolkDocClass_534::buildQuestionPage(const Ref<Sprite>& page)
{
    page->setName("questionPage");
    const auto prompt = page->addChild(make<TextField>(TextField::Options{.text = lang->get("vuleenwoordin"),
                                                                          .format = {.font = BaseStyles::defaultFont,
                                                                                     .size = PROMPT_SIZE,
                                                                                     .color = BaseStyles::colorBlue,
                                                                                     .bold = true,
                                                                                     .align = TextAlign::Center},
                                                                          .width = PANEL.width() - 40,
                                                                          .autoSize = AutoSize::Center,
                                                                          .multiline = true,
                                                                          .wordWrap = true,
                                                                          .mouseEnabled = false}));
    prompt->setPosition(20, 110);
    _questionField = page->addChild(make<ZdInputField>(QString(), QString(), QUESTION_WIDTH));
    _questionField->setName("question");
    _questionField->setInputHeight(QUESTION_HEIGHT);
    // Placed from the prompt's real height, since a longer translation may wrap onto more lines;
    // the start button follows from this field in turn.
    _questionField->setPosition((PANEL.width() - QUESTION_WIDTH) / 2, prompt->y() + prompt->height() + 16);
    _startButton = page->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("start"),
                                                                   .width = START_WIDTH,
                                                                   .height = START_HEIGHT,
                                                                   .onClick = {this, [this] { startTagcloud(true); }},
                                                                   .fontSize = BaseStyles::fontSize14}));
    _startButton->setName("start");
    _startButton->setPosition((PANEL.width() - START_WIDTH) / 2, _questionField->y() + QUESTION_HEIGHT + 20);
}

Ref<TextField> WoordenwolkDocClass_534::makeQuestionBar(const Ref<Sprite>& page, bool bold)
{
    // The bar is drawn on the page itself and the field is returned without a position:
    // buildCloudPages sets its x, and setQuestionText its y once the size is known.
    DrawRoundedBox::doDraw(page->graphics(), QUESTION_BAR,
                           {.borderWidth = 0, .fillColor = BaseStyles::colorBlue, .rounding = 8});
    return page->addChild(make<TextField>(
        TextField::Options{.format = {.font = bold ? BaseStyles::defaultFont : BaseStyles::defaultFontRegular,
                                      .size = QUESTION_SIZE,
                                      .color = BaseStyles::colorWhite,
                                      .bold = bold,
                                      .align = TextAlign::Center},
                           .width = QUESTION_BAR.width() - 20,
                           .height = QUESTION_BAR.height(),
                           .mouseEnabled = false}));
}

// Runs once, at the first start; from then on _sphere is set, which startTagcloud takes as the
// sign that both pages are built.
void WoordenwolkDocClass_534::buildCloudPages()
{
    _textPage->setName("textCloudPage");
    _textQuestion = makeQuestionBar(_textPage, true);
    _textQuestion->setX(QUESTION_BAR.left() + 10);
    _cloudHolder = make<Sprite>();
    _cloudField = _cloudHolder->addChild(make<TextField>(TextField::Options{
        .format = {.size = BaseStyles::fontSize12, .color = BaseStyles::colorBlack, .align = TextAlign::Center},
        .width = CLOUD_WIDTH,
        .autoSize = AutoSize::Left,
        .multiline = true,
        .wordWrap = true,
        .selectable = false}));
    _cloudField->setName("cloud");
    _cloudHolder->setPosition(CLOUD_WINDOW.topLeft());
    _textPage->addChild(_cloudHolder);
    _scroll = _textPage->addChild(
        make<ZdScrollWindow>(ZdScrollWindow::Options{.content = _cloudHolder, .view = CLOUD_WINDOW}));

    _spherePage->setName("sphereCloudPage");
    _sphereQuestion = makeQuestionBar(_spherePage, false);
    _sphereQuestion->setX(QUESTION_BAR.left() + 10);
    // The sphere is not added to its page here. activateListeners does that when the sphere view
    // is shown and takes it off again afterwards.
    _sphere = make<Sphere>(SPHERE_RADIUS, SPHERE_SPEED, SPHERE_BACK_ALPHA, SPHERE_FRONT_ALPHA);
    _sphere->setName("sphere");
    _sphere->setMouseChildren(false);
    _sphere->setPosition(PANEL.width() / 2, CLOUD_WINDOW.center().y());
}

// With taviroEnabled the question goes out and answers are taken; without it, as for a saved
// document, the cloud is only shown. _words is left alone, because setLoadedData fills it just
// before calling.
void WoordenwolkDocClass_534::startTagcloud(bool taviroEnabled)
{
    if (!_setUp || _destroyed)
        return;
    if (taviroEnabled) {
        const auto connection = classroom();
        if (!connection)
            return;
        // A new id for each live start lets onTaviroMessage tell answers to this question from
        // those to an earlier one.
        _toolStateId = TaviroToolModel::newToolStateId(_model->toolID());
        _quota.reset();
        // Cleared before the activation, so that a call to onTaviroChanged in the midst of it
        // would not start a second time. If the model is not active afterwards, the flag is set
        // and onTaviroChanged comes back here.
        _pendingStart = false;
        connection->activateTaviro(_model);
        if (!_model->taviroActive) {
            _pendingStart = true;
            return;
        }
    }
    if (!_sphere)
        buildCloudPages();
    const QString question = _questionField->text();
    setQuestionText(*_textQuestion, question);
    setQuestionText(*_sphereQuestion, question);
    // The sphere's children and _labels are emptied together. A label left in the map would merely
    // be resized by drawSphereCloud and not put back on the sphere.
    _sphere->removeChildren();
    _labels.clear();
    _collecting = false;
    showCloud();
    if (taviroEnabled) {
        // Kept as a member, because members who connect later and a resumed round get the same
        // message again.
        _lastSendQuestions = {{"type", "newQuestion"}, {"question", question}};
        send(_lastSendQuestions);
        _collecting = true;
    }
}

void WoordenwolkDocClass_534::showCloud()
{
    _againButton->setVisible(true);
    if (_view == View::Sphere)
        showSphereView();
    else
        showTextView();
}

void WoordenwolkDocClass_534::showTextView()
{
    drawTextCloud();
    _pages->setActivePage(WordCloudState::TEXT_CLOUD);
    activateListeners(false);
    _textButton->setVisible(false);
    _sphereButton->setVisible(true);
    _view = View::Text;
    layOutMenu();
}

void WoordenwolkDocClass_534::showSphereView()
{
    // The page and _view have to be set before activateListeners(true), which checks both and
    // would otherwise take the sphere off.
    _pages->setActivePage(WordCloudState::SPHERE_CLOUD);
    _view = View::Sphere;
    activateListeners(true);
    drawSphereCloud();
    _sphereButton->setVisible(false);
    _textButton->setVisible(true);
    layOutMenu();
}

void WoordenwolkDocClass_534::layOutMenu()
{
    _menuRow->positionObjects();
}

void WoordenwolkDocClass_534::drawTextCloud()
{
    if (!_cloudField)
        return;
    // Sorts the shared tally itself, then writes the whole field anew, so changed counts and words
    // that gave way need no separate handling.
    _words.sortByCount();
    _cloudField->setText({});
    for (const WordTally::Word& word : _words.words()) {
        // The length before and after the append marks the range to format: with 12 before and 20
        // after, 12 to 20 gets this word's size and colour and earlier words keep theirs.
        const int begin = _cloudField->length();
        // One word cloud field holds every pupil's word: each is set apart, so that none turns the others around.
        _cloudField->appendText(StringUtils::isolate(word.text) + "  ");
        _cloudField->setTextFormat({.font = BaseStyles::defaultFont,
                                    .size = WordTally::fontSize(word.count),
                                    .color = WordTally::color(word.count)},
                                   begin, _cloudField->length());
    }
    _scroll->toTop();
    _scroll->positionContent();
}

void WoordenwolkDocClass_534::drawSphereCloud()
{
    if (!_sphere)
        return;
    for (const WordTally::Word& word : _words.words()) {
        // A new word gets an empty entry here, which is filled through the reference. A known word
        // keeps its label and holder, so a higher count changes its size and colour but not its
        // place in the sphere's children.
        Ref<TextField>& label = _labels[word.text];
        if (!label) {
            auto holder = make<Sprite>();
            holder->setMouseEnabled(false);
            label = holder->addChild(make<TextField>(TextField::Options{
                .text = word.text, .format = {.font = BaseStyles::defaultFont}, .selectable = false}));
            label->setFilters({GlowFilter{.color = BaseStyles::colorWhite, .blurX = 4, .blurY = 4, .strength = 3}});
            sizeLabel(*label, word.count);
            _sphere->addChild(holder);
        } else {
            sizeLabel(*label, word.count);
        }
    }
    // A word that gave way in a full cloud leaves the sphere too.
    std::erase_if(_labels, [&](const auto& shown) {
        if (std::ranges::find(_words.words(), shown.first, &WordTally::Word::text) != _words.words().end())
            return false;
        if (const auto holder = shown.second->parent())
            holder->removeFromParent();
        return true;
    });
}

Ref<TextField> WoordenwolkDocClass_534::sphereLabel(const QString& word) const
{
    // Uses find, as the index operator would add an empty label for an unknown word.
    const auto found = _labels.find(word);
    return found == _labels.end() ? Ref<TextField>() : found->second;
}

int WoordenwolkDocClass_534::shownPage() const
{
    // Without a page manager this is the question page, and a negative page number is read as 0,
    // so saveState has a usable page at any time.
    return _pages ? std::max(_pages->activePage(), 0) : WordCloudState::QUESTION;
}

void WoordenwolkDocClass_534::again()
{
    // The pupils hear that the question is over, but the classroom stays active, so the next start
    // need not wait for it.
    if (_model->taviroActive)
        send({{"type", "noQuestion"}});
    // Answers still on their way are dropped from here on, and an activation that comes late no
    // longer opens a cloud.
    _collecting = false;
    _pendingStart = false;
    if (_cloudField)
        _cloudField->setText({});
    _questionField->setText({});
    _words.clear();
    _quota.reset();
    if (_sphere)
        _sphere->removeChildren();
    _labels.clear();
    for (const auto& button : {_againButton, _textButton, _sphereButton})
        button->setVisible(false);
    layOutMenu();
    _pages->setActivePage(WordCloudState::QUESTION);
    activateListeners(false);
}

void WoordenwolkDocClass_534::send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to)
{
    // Without a classroom the message is dropped, not kept for later.
    if (const auto connection = classroom())
        connection->sendToolMessage(_model->toolID(), _toolStateId, message, to);
}

void WoordenwolkDocClass_534::onTaviroChanged()
{
    if (_destroyed || !_model)
        return;
    if (!_model->taviroActive) {
        _collecting = false;
        return;
    }
    // A waiting start goes before a resumed round. The exchange clears the flag before the call,
    // because resumeCollecting sets it again if the model is still not active.
    if (_pendingStart)
        startTagcloud(true);
    else if (std::exchange(_resumeCollecting, false))
        resumeCollecting();
}

void WoordenwolkDocClass_534::onTaviroMessage(const TaviroMessageModel& message)
{
    if (_destroyed || !_collecting || !_model->taviroActive || !message.sessionID)
        return;
    const QJsonObject body = message.body();
    const QJsonValue tag = body.value("tag");
    if (!tag.isString())
        return;
    // An answer to an earlier question is not one to this.
    if (body.contains("toolStateId") && toText(body.value("toolStateId")) != _toolStateId)
        return;
    const auto connection = classroom();
    const auto users = connection ? connection->users() : nullptr;
    const auto sender = users ? users->getUser(*message.sessionID) : nullptr;
    // Only the group's own pupils are heard, each under the name the broker knows.
    if (!sender || (body.contains("name") && toText(body.value("name")) != sender->name))
        return;
    // The quota is asked first, under the name the classroom knows, and the tally is reached only
    // if it agrees. A refusal by either leaves the view as it was.
    if (!_quota.take(sender->name, tag.toString()) || !_words.add(tag.toString(), _quota.taken(sender->name)))
        return;
    // Only the view in use is redrawn; the other one catches up when showTextView or
    // showSphereView draws it.
    if (_view == View::Sphere)
        drawSphereCloud();
    else
        drawTextCloud();
}

void WoordenwolkDocClass_534::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    if (_destroyed || !user || !user->connected || !_model->taviroActive)
        return;
    // A member who connects outside a round is told that there is no question. During a round the
    // question goes to those whose last id differs, so a member who already has it does not get it
    // twice.
    if (!_collecting)
        send({{"type", "noQuestion"}}, {user});
    else if (user->lastToolStateId != _toolStateId)
        send(_lastSendQuestions, {user});
}

void WoordenwolkDocClass_534::activateListeners(bool on)
{
    if (!_setUp || !_sphere)
        return;
    // A request to switch on counts only while the sphere page is really shown; otherwise it ends
    // in the branch that switches off and removes the sphere.
    if (on && !_destroyed && _view == View::Sphere && shownPage() == WordCloudState::SPHERE_CLOUD) {
        _spherePage->addChild(_sphere);
        _sphere->activateListeners(true);
    } else {
        _sphere->activateListeners(false);
        _sphere->removeFromParent();
    }
}

void WoordenwolkDocClass_534::closeTool()
{
    ToolAppBase::closeTool();
    // Closed while it took answers, as when its page is left, it takes them again once it is back.
    _resumeCollecting = _resumeCollecting || (_collecting && _model && _model->taviroActive);
    _collecting = false;
    _pendingStart = false;
    // The pupils are told that the question is over, and the board hears them no more.
    if (_model && _model->taviroActive) {
        // Sent before the deactivation, while the model is still active.
        send({{"type", "noQuestion"}});
        if (const auto connection = classroom())
            connection->deactivateTaviro(_model);
    }
}

void WoordenwolkDocClass_534::resumeTool()
{
    ToolAppBase::resumeTool();
    if (std::exchange(_resumeCollecting, false))
        resumeCollecting();
}

void WoordenwolkDocClass_534::resumeCollecting()
{
    const auto connection = classroom();
    if (_destroyed || !connection)
        return;
    // If the classroom does not become active at once, the flag is set again and onTaviroChanged
    // calls back here. The quota is not reset, so words taken before the pause still count for
    // each pupil.
    connection->activateTaviro(_model);
    if (!_model->taviroActive) {
        _resumeCollecting = true;
        return;
    }
    // The same question under the same id: the pupils go on answering it, and their words join those already in.
    _collecting = true;
    send(_lastSendQuestions);
}

QString WoordenwolkDocClass_534::saveState()
{
    // The question is read from the input field, so one that was typed but not yet started is
    // saved too. The round's id and the quota are not saved.
    WordCloudState state{.words = _words, .question = _questionField->text(), .page = shownPage()};
    return jsonObjectToXMLstring(state.toJson());
}

void WoordenwolkDocClass_534::setLoadedData(const Xml& state)
{
    const WordCloudState read = WordCloudState::fromJson(XMLtoJsonObject(state));
    if (!read.holdsAnything())
        return;
    if (read.question)
        _questionField->setText(*read.question);
    // A document saved on the question page gives back its question and nothing more. For a cloud,
    // _words and _view have to be set before startTagcloud, which draws from them; false keeps it
    // from sending the question out again.
    if (read.words && read.page && *read.page != WordCloudState::QUESTION) {
        _words = *read.words;
        _view = *read.page == WordCloudState::SPHERE_CLOUD ? View::Sphere : View::Text;
        startTagcloud(false);
    }
}

void WoordenwolkDocClass_534::destroy()
{
    // closeTool and the unregistering come before _destroyed is set, since classroom() gives
    // nothing afterwards and the pupils would not hear that the question is over. A second destroy
    // skips this part.
    if (!_destroyed && _model) {
        closeTool();
        if (const auto connection = classroom())
            connection->unRegisterTool(_model);
    }
    _destroyed = true;
    _collecting = false;
    // The tests for null are needed because a tool may go before its first start, when the sphere
    // and the scroll window do not exist yet.
    if (_sphere) {
        _sphere->destroy();
        _sphere->removeChildren();
    }
    _labels.clear();
    for (const auto& button : {_againButton, _textButton, _sphereButton, _startButton}) {
        if (button)
            button->destroy();
    }
    if (_questionField)
        _questionField->destroy();
    if (_scroll)
        _scroll->destroy();
    if (_pages)
        _pages->destroy();
    if (_menuRow)
        _menuRow->destroy();
    _words.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
