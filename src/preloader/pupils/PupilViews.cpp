/*
 * Builds the three panels on which a pupil picks a tile, types a password or picks two key
 * pictures. Each panel reports through a callback given to its constructor and settles nothing
 * about the login itself. The picture panel joins its two numbers into one string, so it can
 * answer through the same callback type as the typed password. Its slots change only through
 * fill(), which keeps number, picture, bin button and login button in step.
 */
#include "preloader/pupils/PupilViews.h"

#include "core/loaders/LoaderPool.h"
#include "platform/time/Clock.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"
#include "widgets/ui/tiles/ZdMediaGridTileUser.h"

namespace vistrel::preloader {

namespace {

void drawPanel(Sprite& view, const QRectF& box = PUPIL_PANEL)
{
    DrawRoundedBox::drawContentBox(view.graphics(), box, {.outlineColor = BaseStyles::colorBlue_25});
}

// May return null when there is no picture for the number, so a caller with an unchecked number
// has to test the result.
Ref<Sprite> keyPicture(int number)
{
    auto picture = PreloaderStyle::picture("PreloaderKeyPicture" + QString::number(number));
    if (picture)
        picture->setName("keyPicture" + QString::number(number));
    return picture;
}

} // namespace

FormLoginStudentSelectionView::FormLoginStudentSelectionView(const std::vector<StudentModel>& entries,
                                                             const Callback<void(int)>& onChosen)
{
    drawPanel(*this);
    const auto grid = make<ZdGridLayout>({.size = 700, .forceWidth = 110, .forceHeight = 140});
    grid->setMargin(0, 4, 4, 0);
    for (const StudentModel& entry : entries) {
        // The index is read before the tile is added, so it equals the tile's place in entries: 0
        // for the first, 1 for the second.
        grid->addChild(make<ZdMediaGridTileUser>(
            {.title = entry.title,
             .id = entry.id,
             .avatar = entry.avatar,
             .onTileClick = {this, [onChosen, index = grid->numChildren()] { onChosen(index); }}}));
    }
    grid->positionItems();
    _scroll = addChild(make<ZdThrowScroll>({.content = grid, .bounds = {0, 0, 686, 303}, .useScrollBar = true}));
    _scroll->setPosition(5, 5);
    _scroll->activateListeners(true);
}

FormLoginStudentPasswordView::FormLoginStudentPasswordView(const StudentModel& pupil, const QString& placeholder,
                                                           OnPassword onPassword)
    : _password(addChild(make<ZdInputField>(QString(), placeholder, 220))),
      _submit(addChild(make<ZdButton>(
          {.width = 25,
           .height = 23,
           .icon = PreloaderStyle::icon("ArrowRight"),
           .onClick = {this, [this, onPassword = std::move(onPassword)] { onPassword(_password->text()); }}})))
{
    drawPanel(*this);
    // The centre of 727 is 363.5, rounded to 364 so that children sit on whole points. The avatar
    // then spans 312 to 416.
    const double middle = std::round(PUPIL_PANEL.center().x());
    const auto avatar = addChild(make<ZdAvatarHolder>(104, 104));
    avatar->setPosition(middle - 52, 50);
    avatar->updateAvatar(pupil.title, pupil.id, pupil.avatar);
    const auto name = addChild(make<ZdLabelSizeColor>(pupil.title, 16));
    name->setPosition(middle - name->width() / 2, 166);
    // Field, gap and button are centred as one group 250 wide: the field covers 239 to 459 and the
    // button 464 to 489.
    _password->setPosition(middle - 125, 205);
    _password->setDisplayAsPassword(true);
    _password->setUseDelayedChangeCall(false);
    // The button follows the field's content, and starts disabled below because the field is empty
    // and has reported no change yet.
    _password->setOnChange({this, [this] { _submit->setButtonEnabled(!_password->text().isEmpty()); }});
    _submit->setName("pupilLogin");
    _submit->setPosition(middle + 100, 207);
    _submit->setButtonEnabled(false);
}

FormLoginStudentPictureView::FormLoginStudentPictureView(const QString& listAddress, OnPassword onPassword)
{
    // The two panels, 608 and 110 wide with a gap of 9, fill the same 727 as the shared panel.
    // Boxes 90 wide at 627 leave 10 on either side of the right one.
    constexpr double KEY_X = 627;
    drawPanel(*this, {0, 0, 608, 315});
    drawPanel(*this, {617, 0, 110, 315});
    _grid->setPosition(12, 12);
    _grid->setMargin(0, 6, 6, 0);
    // Slots holding 7 and 12 send "7 12", in slot order. value() throws on an empty slot, so this
    // relies on fill() enabling the button only when both are set.
    const auto send = [this, onPassword = std::move(onPassword)] {
        onPassword(QString("%1 %2").arg(_slots[0].number.value()).arg(_slots[1].number.value()));
    };
    _login =
        addChild(make<ZdButton>({.width = 90, .icon = PreloaderStyle::icon("ArrowRight"), .onClick = {this, send}}));
    _login->setName("pupilLogin");
    _login->setPosition(KEY_X, 277);
    // The boxes start at y 11 and 111. The bin's handler keeps a reference to its slot, which
    // stays bound after the loop because _slots is a fixed array in this view.
    for (double y = 11; Slot & slot : _slots) {
        graphics().fillRect({KEY_X, y, 90, 90}, BaseStyles::colorBlue_50);
        slot.picture = addChild(make<Sprite>());
        slot.picture->setPosition(KEY_X + 1, y + 1);
        slot.picture->setScale(88.0 / 68);
        slot.remove = addChild(make<ZdButton>({.width = 27,
                                               .icon = PreloaderStyle::icon("Trash"),
                                               .onClick = {this, [this, &slot] { fill(slot, {}); }}}));
        slot.remove->setPosition(KEY_X + 63, y + 63);
        y += 100;
    }
    // Has to come after the loop and the login button, since fill() uses both.
    clearSelection();
    LoaderPool::getInstance()->loadData(listAddress, LoaderPool::JSON,
                                        {this, &FormLoginStudentPictureView::showPictures});
}

// A reply without a list reads as an empty array and leaves the grid empty. Numbers that have no
// picture are skipped, so choose() gets only numbers that can be drawn.
void FormLoginStudentPictureView::showPictures(const QJsonValue& reply)
{
    for (const QJsonValue entry : reply["result"]["list"].toArray()) {
        const int number = toInt(entry);
        const auto picture = keyPicture(number);
        if (!picture)
            continue;
        picture->setButtonMode(true);
        picture->addEventListener(MouseEvent::MOUSE_UP, {this, [this, number] { choose(number); }});
        // Each picture goes in at a random place among those already there, so the grid does not
        // show the order of the list. Positions are worked out once, after the last insertion.
        _grid->addChildAt(picture, Random::between(0, _grid->numChildren()));
    }
    _grid->positionItems();
}

// Takes the first free slot, so after the upper one is emptied the next choice goes there even if
// the lower is full. With both full the click does nothing.
void FormLoginStudentPictureView::choose(int number)
{
    const auto empty = std::ranges::find(_slots, std::optional<int>(), &Slot::number);
    if (empty != _slots.end())
        fill(*empty, number);
}

void FormLoginStudentPictureView::fill(Slot& slot, std::optional<int> number)
{
    slot.number = number;
    slot.picture->removeChildren();
    // The slot gets a picture of its own, with its name cleared so that "keyPicture7" still means
    // the one in the grid.
    if (number)
        slot.picture->addChild(keyPicture(*number))->setName({});
    slot.remove->setVisible(number.has_value());
    _login->setButtonEnabled(_slots[0].number && _slots[1].number);
}

void FormLoginStudentPictureView::clearSelection()
{
    for (Slot& slot : _slots)
        fill(slot, {});
}

} // namespace vistrel::preloader
