/*
 * Shows the terms of use and lets the user go on only step by step. setAgreeCallback() requests
 * the text, showTerms() puts it in the scroll area and enables the agree box, and ticking that box
 * enables the continue button. proceed() then runs the stored callback and reports the agreement
 * to the browser. The close and cancel buttons share one callback to the browser.
 */
#include "plugins/vistrelLoadSave/view/CreativeCommonsView.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

constexpr QSizeF SIZE(827, 455);
constexpr QRectF TERMS(13, 36, 773, 312);

} // namespace

CreativeCommonsView::CreativeCommonsView(VistrelLoadSaveDocClass& browser) : _browser(&browser)
{
    const Callback<void()> cancel{&browser, &VistrelLoadSaveDocClass::cancelCreativeCommons};
    // Fixes the view's size, whatever its content measures.
    setScrollRect(QRectF({}, SIZE));
    kit::drawBox(*this, {{}, SIZE}, BaseStyles::colorBlue_15);
    addChild(kit::label(kit::text("creativeCommonsLabel"), {TERMS.left() - TextField::GUTTER, 9}));
    kit::lineUpFromRight({SIZE.width() - kit::MARGIN, kit::MARGIN}, {addChild(makeCloseButton(cancel, kit::icons()))});

    _scroll =
        addChild(make<ZdThrowScroll>({.content = make<Sprite>(), .bounds = {{}, TERMS.size()}, .useScrollBar = true}));
    _scroll->setPosition(TERMS.topLeft());
    _scroll->activateListeners(true);
    // One pixel wider on each side than the scroll area, so that the border lies around the text
    // and not under it.
    kit::drawBox(*this, _scroll->getBounds(this).adjusted(-1, -1, 1, 1));
    const auto description = addChild(kit::label(kit::text("creativeCommonsDescription")));
    description->setPosition(centredOnPixel(description->width(), SIZE.width()), TERMS.bottom() + 10);

    // The callback uses _continue, which is made further down; that works because it runs only on
    // a click. Unticking the box disables the button again.
    _agree =
        addChild(make<ZdCheckbox>({.label = kit::text("creativeCommonsAgree"),
                                   .onClick = {this, [this] { _continue->setButtonEnabled(_agree->selected()); }}}));
    _agree->setPosition(TERMS.left(), 390);
    // There is nothing to agree to until the terms can be read.
    _agree->setCheckEnabled(false);
    _showNoMore = addChild(make<ZdCheckbox>(kit::text("creativeCommonsShowNoMore")));
    _showNoMore->setPosition(TERMS.left(), 420);
    _continue = addChild(kit::button(kit::text("creativeCommonsContinue"), Icons::ICONARROWFORWARD,
                                     {this, &CreativeCommonsView::proceed}));
    _continue->addIcon(kit::fittedIcon(Icons::ICONARROWFORWARD, BaseStyles::colorWhite, {0, 0, 21, 21}),
                       {.autoPositioning = false, .minIconWidth = kit::BUTTON, .rightAligned = true});
    _continue->setButtonEnabled(false);
    kit::lineUpFromRight({SIZE.width() - TERMS.left(), 417},
                         {_continue, addChild(kit::button(kit::mainText("afbreken"), {}, cancel))});
}

void CreativeCommonsView::setAgreeCallback(const Callback<void()>& onAgreed)
{
    _onAgreed = onAgreed;
    // An enabled agree box doubles as the sign that the terms are in place, so later showings only
    // replace the callback.
    if (_agree->checkEnabled())
        return;
    // The box is tested again when the reply comes, as two showings in a row can have two requests
    // under way; the second text would land on top of the first.
    _browser->dataController()->loadCreativeCommons({this, [this](const FileServiceReply& reply) {
                                                         if (reply.success && !_agree->checkEnabled())
                                                             showTerms(reply.result["html"].toString());
                                                     }});
}

void CreativeCommonsView::showTerms(const QString& html)
{
    // A reply may find the scroll area without content to fill.
    if (!_scroll->content())
        return;
    const auto text =
        _scroll->content()->addChild(BaseStyles::getKelvarnHtmlContainer(SIZE.width() - 80, TERMS.height()));
    text->setSelectable(false);
    text->setAutoSize(AutoSize::Left);
    text->setHtmlText(html);
    text->setPosition(10, 8);
    // Comes after the text is set and placed, as the text field takes its height from it.
    _scroll->positionContent();
    _agree->setCheckEnabled(true);
}

void CreativeCommonsView::proceed()
{
    // The choice is sent only on continuing; ticking the box and then cancelling stores nothing.
    if (_showNoMore->selected())
        _browser->dataController()->postCreativeCommons();
    _onAgreed();
    _browser->agreeCreativeCommons();
}

void CreativeCommonsView::destroy()
{
    // Lets go of whatever the callback holds.
    _onAgreed = {};
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
