/*
 * Leads a pupil through school, class and name to a password or picture login. _choices holds the
 * index picked at each step passed. choose() adds one, goBackTo() cuts the list, and both end in
 * showStep(), which replaces the view, breadcrumbs and title. The final view passes its password
 * to the shared login callback, and processResult() reports a refusal on that same view.
 */
#include "preloader/pupils/FormLoginStudent.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "preloader/pupils/PupilViews.h"

namespace vistrel::preloader {

using namespace BaseStyles;

namespace {

constexpr double LEFT = 86, TITLE_Y = 56;

} // namespace

FormLoginStudent::FormLoginStudent(const Ref<PreloaderSharedConfig>& shared)
    : BaseSplashScreenForm(shared, 900), _back(addButton(100, {this, [this] { goBackTo(step() - 1); }}))
{
    _crumbs->setPosition(LEFT, 16);
    _back->addIcon(PreloaderStyle::icon("ArrowLeft"), {.autoPositioning = false});
    _back->setPosition(LEFT, TITLE_Y);
    _errorIcon->setPosition(LEFT + 112, TITLE_Y + 4);
    _title->setWidth(580);
}

void FormLoginStudent::deactivate()
{
    BaseSplashScreenForm::deactivate();
    // The view is rebuilt by updateLang(), which therefore has to run before the form is used
    // again.
    _choices.clear();
    removeChild(_view);
    destroyAndReset(_view);
}

void FormLoginStudent::updateLang()
{
    _schools = _shared->studentGroups;
    _back->setText(text("btnBack"));
    // Cleared before goBackTo(), which would otherwise keep old indexes for steps below
    // firstStep(), although the list of schools may have changed. A language change thus starts
    // the selection anew.
    _choices.clear();
    goBackTo(SCHOOL);
}

// Expects that the steps before the given one have been chosen. Every step after the class gives
// the pupils.
std::vector<StudentModel> FormLoginStudent::entriesOf(Step step) const
{
    if (step == SCHOOL)
        return {_schools.begin(), _schools.end()};
    return step == CLASS ? std::vector<StudentModel>(school().classes.begin(), school().classes.end())
                         : schoolClass().students;
}

void FormLoginStudent::choose(int index)
{
    _choices.push_back(index);
    showStep();
}

void FormLoginStudent::goBackTo(std::size_t step)
{
    // Never goes below firstStep(). Where the list has to grow, resize() fills it with 0, which
    // picks the first entry of a skipped step.
    _choices.resize(std::max<std::size_t>(step, firstStep()));
    showStep();
}

void FormLoginStudent::showStep()
{
    // The focus may lie in the view that is about to be destroyed.
    releaseFocus();
    removeChild(_view);
    destroyAndReset(_view);
    _view = addChild(createView());
    _view->setPosition(LEFT, 95);
    // Disabled at the first step, where there is nothing to go back to.
    _back->setButtonEnabled(step() > firstStep());
    showCrumbs();
    showTitle(titleKey(), false);
}

void FormLoginStudent::showCrumbs()
{
    DestroyUtil::destroyChildren(*_crumbs);
    double x = 0;
    const auto add = [&](const QString& title, std::size_t leadsTo, const Ref<DisplayObject>& arrow) {
        // A title of 31 characters is cut to 25 plus three dots, while one of 30 stays whole.
        const auto crumb =
            _crumbs->addChild(make<ZdButton>({.label = title.size() > 30 ? title.left(25) + "..." : title,
                                              .leftImage = arrow,
                                              .onClick = {this, [this, leadsTo] { goBackTo(leadsTo); }},
                                              .style = {colorBlue_15, colorBlue, colorBlue_15, colorYellow},
                                              .autoSize = true,
                                              .autoSizePadding = arrow ? 36.0 : 12.0,
                                              .multiLine = false}));
        crumb->setX(x);
        x += crumb->buttonWidth() + 10;
    };
    add(text("tabLoginStudent"), SCHOOL, nullptr);
    // Skipped steps get no button. Each button shows what was picked at its step and leads back
    // there to pick again.
    for (std::size_t chosen = firstStep(); chosen < step(); ++chosen) {
        // The button puts its left picture at its top, so the arrow brings its own room to stand level with the text.
        const auto arrow = make<Sprite>();
        const auto icon = arrow->addChild(PreloaderStyle::icon("ArrowRight", colorBlue));
        icon->setY(std::round((ZdButton::DEFAULT_HEIGHT - icon->height()) / 2));
        add(entriesOf(Step(chosen)).at(_choices[chosen]).title, chosen, arrow);
    }
}

QString FormLoginStudent::titleKey() const
{
    switch (step()) {
    case SCHOOL:
        return "selectSchool";
    case CLASS:
        return school().targetGroup == "EDUP" ? "selectGroupEdup" : "selectGroup";
    case STUDENTS:
        return "selectName";
    default:
        return schoolClass().typesPassword ? "enterPassword" : "selectKeyPictures";
    }
}

Ref<Sprite> FormLoginStudent::createView()
{
    if (step() != STUDENTLOGIN)
        return make<FormLoginStudentSelectionView>(entriesOf(step()),
                                                   Callback<void(int)>(this, &FormLoginStudent::choose));
    const StudentModel pupil = schoolClass().students.at(_choices[STUDENTS]);
    const QString key = school().schoolKey;
    // Captures the id and key by value, so the callback does not depend on later changes to
    // _choices.
    const OnPassword login{this, [this, id = pupil.id, key](const QString& password) {
                               _shared->studentLoginClickedCallBack(id, password, key);
                           }};
    if (schoolClass().typesPassword)
        return make<FormLoginStudentPasswordView>(pupil, text("inputPassword"), login);
    // The key is encoded, so that characters such as & cannot break up the query.
    const QString list = _shared->address("/user/studentImageList?user_id=" + QString::number(pupil.id) +
                                          "&schoolkey=" + encodeURIComponent(key));
    return make<FormLoginStudentPictureView>(list, login);
}

void FormLoginStudent::showTitle(const QString& key, bool isError)
{
    _errorIcon->setVisible(isError);
    _title->setText(text(key));
    _title->setTextColor(isError ? colorWrong : colorBlue);
    // An error moves the title from x = 198 to 226, as the icon stands at 198. A title 21 high
    // gets y = 56 + 3 = 59.
    _title->setPosition(LEFT + (isError ? 140 : 112), TITLE_Y + (27 - _title->height()) / 2);
}

void FormLoginStudent::processResult(const QJsonObject& reply)
{
    constexpr int TOO_MANY_ATTEMPTS = 429;
    // A reply can arrive after the pupil has gone back; its error would then appear over another
    // step.
    if (reply.isEmpty() || toBool(reply["success"]) || step() != STUDENTLOGIN)
        return;
    // Null when the view asks for a typed password, which is how the messages below are chosen.
    const auto pictures = _view.as<FormLoginStudentPictureView>();
    if (toInt(reply["status"]) != TOO_MANY_ATTEMPTS) {
        showTitle(pictures ? "keyPictureCombinationIncorrect" : "passwordIncorrectTryAgain", true);
        if (pictures)
            pictures->clearSelection();
        return;
    }
    showTitle(pictures ? "incorrectPasswordFiveTimesImage" : "incorrectPasswordFiveTimes", true);
    // Takes the keyboard away from the view and lays a pale sheet over it, added last so that it
    // is on top. This lasts until showStep() or deactivate() destroys the view.
    stage()->setFocus(nullptr);
    _view->setTabChildren(false);
    _view->addChild(make<Sprite>())->graphics().fillRect(PUPIL_PANEL, colorWhite, 0.6);
}

} // namespace vistrel::preloader
