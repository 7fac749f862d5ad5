/*
 * Shows questions and notices over a stage or another container, and keeps a list of those that
 * are open. `show` builds the prompt from the options model, covers the area with an optional
 * veil, adds both to the container and only then lists the alert. A button runs its callback and
 * then closes the alert through removeAlert, as a timeout or a call from outside does. Alerts
 * lying directly on a stage are laid out again when it resizes; those in other containers are kept
 * on the page frame by frame instead.
 */
#include "widgets/ui/alerts/ZdAlert.h"

#include "core/util/text/TextUtils.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/Centring.h"

namespace vistrel {

namespace {

constexpr double VEIL_ALPHA = 0.5;
constexpr double MARGIN = 10;
constexpr double GAP = 5;
constexpr double GAP_ABOVE_BUTTONS = 15;
/// A longer title, such as one that names a lesson, wraps rather than running off the screen.
constexpr double MAX_TITLE_WIDTH = 760;

/// In the order of showing. An alert that has gone down with its container is dropped.
std::vector<Ref<AlertPair>>& openAlerts()
{
    static std::vector<Ref<AlertPair>> alerts;
    // The pruning runs at every call, so a call may remove entries and invalidate references or
    // iterators taken from the list earlier.
    std::erase_if(alerts, [](const auto& alert) { return !alert->sprite->parent(); });
    return alerts;
}

void answer(AlertPair& alert, std::size_t index)
{
    // The model is shared, so its button list is checked again at the click. The callback runs
    // while the alert is still open and listed; the alert closes afterwards.
    if (index < alert.options->buttons.size())
        guarded([&] { alert.options->buttons[index].callBack(); });
    ZdAlert::removeAlert(&alert);
}

/// The buttons side by side, all equally wide.
Ref<Sprite> createButtonRow(AlertPair& alert)
{
    const auto& models = alert.options->buttons;
    QStringList titles;
    for (const auto& model : models)
        titles << model.title;
    const double textWidth = std::ceil(TextUtils::getMaxTextWidth(titles, {.wordWrap = false}));
    // The longest title sets the width for all. With a text width of 40.2 and a smaller
    // MINBUTTONSIZE, each button is 41 + 20 = 61 wide, and they stand at x = 0, 66, 132.
    const double width = std::max<double>(textWidth, ZdAlert::MINBUTTONSIZE) + 2 * MARGIN;

    auto row = make<Sprite>();
    for (std::size_t index = 0; index < models.size(); ++index) {
        const auto button = row->addChild(
            make<ZdButton>({.label = models[index].title, .width = width, .onClick = {&alert, [&alert, index] {
                                                                                          answer(alert, index);
                                                                                      }}}));
        button->setButtonEnabled(models[index].enabled);
        button->setX(double(index) * (width + GAP));
    }
    return row;
}

/// Centres the title with its icon. Gives the height of the two.
double placeTitle(TextField& title, const Ref<DisplayObject>& icon, double promptWidth)
{
    // Icon and title are centred as one block. In a prompt 300 wide, an icon of 20 and a title of
    // 100 give iconRoom 25 and left 87.5, so the title starts at 112.5. The lower of the two is
    // centred against the taller.
    const double iconRoom = icon ? icon->width() + GAP : 0;
    const double height = std::max(title.height(), icon ? icon->height() : 0);
    const double left = (promptWidth - iconRoom - title.width()) / 2;
    if (icon)
        icon->setPosition(left, MARGIN + centredOnPixel(icon->height(), height));
    title.setPosition(left + iconRoom, MARGIN + centredOnPixel(title.height(), height));
    return height;
}

Ref<Sprite> createPrompt(AlertPair& alert)
{
    const AlertOptions& options = *alert.options;
    auto prompt = make<Sprite>();
    const auto row = createButtonRow(alert);
    // The icon belongs to the title: without a title it is left out, even if the options hold one.
    const auto icon = options.title.isEmpty() ? nullptr : options.titleIcon;
    Ref<TextField> title;
    if (!options.title.isEmpty()) {
        const TextFormat format = BaseStyles::uiTextFormat().with({.size = 16});
        title = prompt->addChild(make<TextField>(
            {.text = options.title, .format = format, .autoSize = AutoSize::Left, .mouseEnabled = false}));
        // The title is first measured on a single line. Only one that comes out too wide is
        // replaced by a wrapped field of fixed width.
        if (title->width() > MAX_TITLE_WIDTH) {
            prompt->removeChild(title);
            title = prompt->addChild(make<TextField>({.text = options.title,
                                                      .format = format.with({.align = TextAlign::Center}),
                                                      .width = MAX_TITLE_WIDTH,
                                                      .autoSize = AutoSize::Center,
                                                      .multiline = true,
                                                      .wordWrap = true,
                                                      .mouseEnabled = false}));
        }
    }
    const double descriptionWidth = options.description.isEmpty() ? 0 : options.descriptionWidth;
    // The widest of title, description and button row counts, then the margins, then the icon's
    // room. Title 100, description 240, row 130 and icon 20 give 240 + 20 + 25 = 285. The icon
    // also joins the prompt here, before placeTitle positions it.
    const double width = std::max({title ? title->width() : 0, descriptionWidth, row->width()}) + 2 * MARGIN +
                         (icon ? prompt->addChild(icon)->width() + GAP : 0);

    double height = 2 * MARGIN;
    // Stays empty until a text is placed, so whichever part comes first starts at MARGIN and later
    // parts follow the text above them.
    std::optional<double> textBottom;
    if (title) {
        height += placeTitle(*title, icon, width);
        textBottom = title->y() + title->textHeight();
    }
    if (!options.description.isEmpty()) {
        const auto label = prompt->addChild(make<ZdLabelSizeColor>({.text = options.description,
                                                                    .size = BaseStyles::fontSize12,
                                                                    .width = descriptionWidth,
                                                                    .multiline = true,
                                                                    .html = true,
                                                                    .align = TextAlign::Center}));
        label->setPosition((width - descriptionWidth) / 2, textBottom ? *textBottom + GAP : MARGIN);
        height += label->height() + (title ? GAP : 0);
        textBottom = label->y() + label->labelTextField()->textHeight();
    }
    if (!options.buttons.empty()) {
        row->setPosition((width - row->width()) / 2, textBottom ? *textBottom + GAP_ABOVE_BUTTONS : MARGIN);
        prompt->addChild(row);
        height += ZdButton::DEFAULT_HEIGHT + MARGIN;
    }
    // The box comes last because its size is known only now; as the prompt's own drawing it still
    // lies behind the children.
    DrawRoundedBox::drawContentBox(prompt->graphics(), {0, 0, width, height}, {.rounding = BaseStyles::cornerStyle4});
    return prompt;
}

void cover(AlertPair& alert, const QRectF& area, double promptScale)
{
    // This runs again at every resize, so the old veil has to go first or the veils would add up.
    alert.back->graphics().clear();
    if (alert.options->veil)
        alert.back->graphics().fillRect(area, BaseStyles::colorWhite, VEIL_ALPHA);
    // The scale is set before centring, because the prompt's width and height depend on it.
    alert.prompt->setScale(promptScale);
    alert.prompt->setPosition(centredOnPixel(alert.prompt->width(), area.width()),
                              centredOnPixel(alert.prompt->height(), area.height()));
}

void coverStage(AlertPair& alert, const Stage& stage)
{
    cover(alert, QRectF(0, 0, stage.stageWidth(), stage.stageHeight()), ZdAlert::scale);
}

} // namespace

Ref<AlertPair> ZdAlert::show(AlertOptions&& options)
{
    return show(make<ZdAlertOptionsModel>(std::as_const(options)));
}

Ref<AlertPair> ZdAlert::show(const Ref<ZdAlertOptionsModel>& options)
{
    DisplayObjectContainer& container = *options->stage;
    auto alert = make<AlertPair>();
    // createPrompt reads the options through the alert, so they must be set before it is called.
    // The back is added before the prompt and so lies beneath it.
    alert->options = options;
    alert->sprite = make<Sprite>();
    alert->back = alert->sprite->addChild(make<Sprite>());
    alert->back->setButtonMode(true);
    alert->back->setUseHandCursor(false);
    alert->prompt = alert->sprite->addChild(createPrompt(*alert));

    if (const auto stage = options->stage.as<Stage>()) {
        // The field that had the focus loses it, so typing no longer goes there while the alert is
        // up.
        stage->setFocus({});
        // After the application's own layout, which sets the scale.
        stage->addEventListener(Event::RESIZE, &ZdAlert::checkAlertSizes, {.priority = -1});
        coverStage(*alert, *stage);
    } else {
        cover(*alert, container.getBounds(), 1);
    }
    container.addChild(alert->sprite);
    // While a question is up the board holds back its keys, so the question of a tool lies over whatever was placed
    // on the page after that tool, where the teacher sees it.
    alert->sprite->setLifted(true);
    if (!options->stage.as<Stage>()) {
        // The question of a tool dragged partly over the page's edge stays whole on the page.
        const auto keep = [self = alert.get()] {
            self->onPage.keep(*self->prompt, self->prompt->getBounds(self->prompt));
        };
        alert->prompt->addEventListener(Event::ENTER_FRAME, {alert, keep});
        // Once right away, so that the prompt does not wait for the next frame to be moved.
        keep();
    }

    // With a time of zero the alert stays until it is answered or removed. Otherwise the first of
    // a mouse release on the alert and the timer closes it. The release does not cancel the timer.
    if (options->timeVisible > Duration::zero()) {
        const Callback<void()> close{alert, [self = alert.get()] { removeAlert(self); }};
        alert->sprite->addEventListener(MouseEvent::MOUSE_UP, {alert, [close] { close(); }});
        EventLoop::delayedCall(options->timeVisible, close);
    }
    // Must follow addChild: openAlerts drops every alert whose sprite has no parent, so one listed
    // earlier would be lost at the next call.
    openAlerts().push_back(alert);
    if (!options->stage.as<Stage>() && alert->sprite->stage() && shownWithin)
        shownWithin(alert->prompt);
    return alert;
}

bool ZdAlert::alertVisible()
{
    // An alert can be listed while its container is off the stage; it does not count as visible
    // then.
    return std::ranges::any_of(openAlerts(), [](const auto& alert) { return bool(alert->sprite->stage()); });
}

bool ZdAlert::holds(const Ref<const DisplayObject>& object)
{
    return object && std::ranges::any_of(openAlerts(), [&](const auto& alert) {
               return alert->sprite->stage() && alert->sprite->contains(object);
           });
}

void ZdAlert::checkAlertSizes()
{
    for (const auto& alert : openAlerts()) {
        // Alerts in other containers have a parent that is no Stage and are left as they are.
        if (const auto stage = alert->sprite->parent().as<Stage>())
            coverStage(*alert, *stage);
    }
}

void ZdAlert::removeAlert(const Ref<AlertPair>& alert)
{
    if (!alert)
        return;
    const auto closing = alert; // NOLINT(performance-unnecessary-copy-initialization): alert may lie in the list
    // Without a parent the alert is dropped by the next openAlerts call, which could destroy the
    // very Ref that the caller passed in. `closing` keeps the alert alive until the end.
    closing->sprite->removeFromParent();
    closing->sprite->setLifted(false);
    std::erase(openAlerts(), closing);
}

void ZdAlert::removeAlertWithOptionsModel(const Ref<ZdAlertOptionsModel>& model)
{
    const auto& alerts = openAlerts();
    // If the same model has been shown more than once, only the alert opened first is removed.
    const auto found = std::ranges::find_if(alerts, [&](const auto& alert) { return alert->options == model; });
    if (found != alerts.end())
        removeAlert(*found);
}

} // namespace vistrel
