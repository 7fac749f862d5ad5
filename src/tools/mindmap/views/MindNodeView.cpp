/*
 * Displays one node as a card with text, an optional picture, buttons and a fold icon, and reports
 * what the user does through hooks that get the node's id. The view keeps no reference to its
 * node: render() is handed the node, measures the contents, writes the card's size back into it
 * and places the parts. Methods that change the picture or the buttons do no layout, so a render()
 * has to follow before the card fits them. The line to the parent is a separate object placed at
 * the node's own position, which drawLine() updates and destroy() detaches.
 */
#include "tools/mindmap/views/MindNodeView.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/mindmap/views/MindMapStyleManager.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

#include <algorithm>
#include <cmath>

namespace vistrel::mindmap {

namespace {
constexpr auto OWN_FONT = "RidaveRA_New";
}

MindNodeView::MindNodeView(int id, Ref<AssetLibraryLoader> assets, Hooks hooks)
    : _id(id), _hooks(std::move(hooks)), _assets(std::move(assets))
{
    _text =
        addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 16, .color = 0, .bold = false},
                                  .autoSize = AutoSize::Left,
                                  .multiline = true}));
    // Outside editing the text takes no mouse input, so a press on it counts as a press on the
    // card. setEditable() turns this round.
    _text->setMouseEnabled(false);
    _text->setSelectable(false);
    _text->addEventListener(Event::CHANGE, {this, &MindNodeView::changed});
    _text->addEventListener(KeyboardEvent::KEY_DOWN, {this, &MindNodeView::keyDown});
    // The edit frame shows only while the text takes the keys; a press on the card, as to drag it, takes them away.
    _text->addEventListener(FocusEvent::FOCUS_OUT, {this, [this] { setEditable(false); }});
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &MindNodeView::pressed});
}

void MindNodeView::makeCollapseIcon()
{
    // Over the card and its picture, under the text and the buttons.
    _collapse = addChildAt(_assets->instanceClip("mindmap_collapseIcon"), getChildIndex(_text));
    _collapse->setButtonMode(true);
    _collapse->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                             // Keeps the press on the icon from travelling on to
                                                             // the card, where it would count as a press on the
                                                             // node.
                                                             event.stopPropagation();
                                                             _hooks.onFold(_id);
                                                         }});
}

QString MindNodeView::faceFor(const QString& fontName)
{
    // The tool's own face is not looked up in the font list but used under its name.
    return fontName == QLatin1String(OWN_FONT) ? fontName : Fonts::getFontModel(fontName).internalName;
}

QString MindNodeView::savedFontName(const QString& fontName)
{
    // An empty name or one from the list, under either of its two names, becomes the internal face
    // name. An unknown name comes back unchanged and so is not lost.
    const bool ours = fontName.isEmpty() || fontName == QLatin1String(OWN_FONT) ||
                      std::ranges::any_of(Fonts::AVAILABLEFONTS, [&](const FontModel& model) {
                          return model.name == fontName || model.internalName == fontName;
                      });
    return ours ? faceFor(fontName) : fontName;
}

void MindNodeView::render(Node& node, const MindMapStyleManager& styles, Layout layout)
{
    // While the user types, the field is ahead of the node; setting the text then would overwrite
    // the input.
    if (_text->text() != node.text && !_editing)
        _text->setText(node.text);
    // Fitting measures the text again, so it runs only after a change of looks or text, not on
    // each move of the node.
    if (!_looksShown || _shownLooks != node.looks) {
        const TextFormat format{.font = faceFor(node.looks.fontName),
                                .size = node.looks.fontSize,
                                .color = node.looks.textColor,
                                .bold = false};
        // The default format serves text set or typed later, the second call the text already
        // there.
        _text->setDefaultTextFormat(format);
        _text->setTextFormat(format);
        _shownLooks = node.looks;
        _looksShown = true;
        _fittedText.clear();
        fitText();
    } else if (_text->text() != _fittedText) {
        fitText();
    }
    // The margin around the picture and the buttons, wider for the styles with thicker rims.
    const double m = styles.selectedStyle() == 0 ? 5 : 7;
    const bool empty = _picture->numChildren() == 0;
    const double p = empty ? 0 : _picture->width() + 5;
    // Only visible buttons take room, 32 each, so a hidden link button does not widen the card.
    const int buttons = int(_linkButton && _linkButton->visible()) + int(_soundButton && _soundButton->visible());
    const double w = p + _text->width() + 2 * MARGIN + 32.0 * buttons;
    // A picture 50 high needs a card of at least 60 in style 0 and 64 in the others, even beside a
    // single line of text.
    const double h = std::max(_text->height() + 2 * MARGIN, empty ? 0 : _picture->height() + 2 * m);
    // The size is an output of render() and must be stored before cardRect() is asked about this
    // node.
    node.card = {w, h};
    styles.drawCardStyle(_card->graphics(), w, h, node.looks.color);
    // Moved back by the node's position, because the view itself is placed there and its children
    // need local coordinates.
    const QRectF rect = MindMapTree::cardRect(node, layout).translated(-node.position);
    _card->setPosition(rect.topLeft());
    // Made when the first child appears, then kept and merely hidden if the node loses its
    // children.
    if (!_collapse && !node.children.empty())
        makeCollapseIcon();
    if (_collapse) {
        // In the tree to the right the icon overlaps the right edge by 9, centred on the node's
        // height; otherwise it straddles the bottom edge, centred on x = 0.
        if (layout == Layout::TreeLeftToRight)
            _collapse->setPosition(rect.right() - 9, -_collapse->height() / 2);
        else
            _collapse->setPosition(-_collapse->width() / 2, rect.bottom() - _collapse->height() / 2);
        _collapse->setVisible(!node.children.empty());
        _collapse->gotoAndStop(node.expanded ? "expanded" : "collapsed");
    }
    _text->setPosition(rect.left() + MARGIN + p, rect.top() + MARGIN);
    _picture->setPosition(rect.left() + m, rect.top() + m);
    double right = rect.right() - m;
    // Filled from the right corner: sound first, then link 30 further left. Without sound the link
    // button moves into the corner.
    for (const auto& button : {_soundButton, _linkButton}) {
        if (!button || !button->visible())
            continue;
        button->setPosition(right - 27, rect.bottom() - m - 27);
        right -= 27 + 3;
    }
    setPosition(node.position);
    setVisible(node.visible);
}

void MindNodeView::fitText()
{
    _fittedText = _text->text();
    // Back to one unwrapped line first; otherwise a text that has become shorter would keep the
    // width and height of its earlier fit.
    _text->setAutoSize(AutoSize::Left);
    _text->setWordWrap(false);
    if (_text->width() > MAX_TEXT_WIDTH) {
        _text->setWidth(MAX_TEXT_WIDTH);
        _text->setWordWrap(true);
    }
    if (_text->height() > MAX_TEXT_HEIGHT) {
        // Whole lines only, so that none shows cut through.
        const double line = _text->textHeight() / std::max(1, _text->numLines());
        const double lines = std::max(1.0, std::floor((MAX_TEXT_HEIGHT - 2 * TextField::GUTTER) / line));
        // Automatic sizing has to stop before the height is set, or the field would grow back to
        // its full text.
        _text->setAutoSize(AutoSize::None);
        _text->setHeight(lines * line + 2 * TextField::GUTTER);
    }
}

void MindNodeView::drawLine(const Node& node, const Node* parent, const MindMapStyleManager& styles, Layout layout)
{
    // The line lies at the node, so the parent's end is passed as a difference: a node at (300,
    // 200) with its parent at (100, 150) gives (-200, -50).
    _line->setPosition(node.position);
    _line->setVisible(parent && node.visible);
    // A node without a parent must lose its former line, since the style manager, which would
    // clear it, is not called.
    if (!parent) {
        _line->graphics().clear();
        return;
    }
    styles.drawConnectionLine(_line->graphics(), parent->position - node.position, node.looks.color, node.depth,
                              layout);
}

void MindNodeView::setEditable(bool on)
{
    // Makes repeated calls harmless, such as the one from the focus listener after editing has
    // already been ended by other means.
    if (_editing == on)
        return;
    _editing = on;
    _text->setType(on ? TextFieldType::Input : TextFieldType::Dynamic);
    _text->setSelectable(on);
    _text->setMouseEnabled(on);
    _text->setBorder(on);
    _text->setBorderColor(BaseStyles::colorBlue);
    // Without a stage the field turns editable but does not get the focus.
    if (on && stage())
        stage()->setFocus(_text);
    // A new card holds a single blank only to have a size; what is typed first takes its place.
    if (on && _text->text() == QStringLiteral(" "))
        _text->setSelection(0, 1);
}

void MindNodeView::showLoading(bool on, const Ref<IIconsIntFace>& icons)
{
    // Made on first use and kept after it is switched off, so the next load shows the same icon.
    if (on && !_loading)
        _loading = make<ZdLoadingIcon>(icons, 40);
    if (!_loading)
        return;
    _loading->animate(on);
    // The icon counts as content of the picture, so render() reserves room for it.
    if (on)
        _picture->addChild(_loading);
    else
        _loading->removeFromParent();
}

Ref<BitmapData> MindNodeView::thumbPixels() const
{
    return _thumb ? _thumb->bitmapData() : nullptr;
}

bool MindNodeView::loading() const
{
    // The icon's parent tells the state, which is why showPicture() ends the loading simply by
    // emptying the picture.
    return _loading && _loading->parent() == _picture;
}

void MindNodeView::showPicture(const Picture& picture, const Ref<DisplayObject>& playIcon)
{
    if (_loading)
        _loading->animate(false);
    _picture->removeChildren();
    _picture->graphics().clear();
    _icon = picture.icon;
    // Dropped before the new content is known, so thumbPixels() returns null unless this picture
    // brings pixels.
    _thumb.reset();
    if (picture.icon) {
        picture.icon->setScale(50 / std::max(1.0, picture.icon->height()));
        _picture->addChild(picture.icon);
    }
    if (!picture.pixels)
        return;
    const auto thumb = _thumb = _picture->addChild(make<Bitmap>(picture.pixels));
    // The bitmap is new and unscaled, so this brings it to a height of 50: 200 by 100 becomes 100
    // by 50. The lower bound of 1 prevents a division by zero.
    thumb->setScale(50 / std::max(1.0, thumb->height()));
    if (!picture.video)
        return;
    const auto overlay = _picture->addChild(make<Shape>());
    overlay->graphics().beginFill(0x000000, 0.35);
    overlay->graphics().drawRect(0, 0, thumb->width(), thumb->height());
    overlay->graphics().endFill();
    // The play icon's longer side becomes half the thumb's shorter one: 25 for a thumb of 100 by
    // 50.
    const double side = std::min(thumb->width(), thumb->height()) / 2;
    // The icon may still carry the scale of an earlier showing; dividing by it gives the natural
    // size, so repeated use does not shrink or enlarge it. A video with pixels needs a play icon
    // that is not null.
    playIcon->setScale(side / std::max(1.0, std::max(playIcon->width() / playIcon->scaleX(),
                                                     playIcon->height() / playIcon->scaleY())));
    playIcon->setPosition((thumb->width() - playIcon->width()) / 2, (thumb->height() - playIcon->height()) / 2);
    _picture->addChild(playIcon);
}

void MindNodeView::showButtons(bool link, bool sound, const IIconsIntFace& icons)
{
    auto& bridge = const_cast<IIconsIntFace&>(icons);
    if (link && !_linkButton)
        _linkButton = addChild(make<ZdButton>(ZdButton::Options{
            .width = 27, .height = 27, .icon = bridge.getIcon("mcIconLink"), .onClick = {this, [this] {
                                                                                             _hooks.onLink(_id);
                                                                                         }}}));
    if (sound && !_soundButton)
        _soundButton = addChild(make<ZdButton>(ZdButton::Options{
            .width = 27, .height = 27, .icon = bridge.getIcon("mcIconPlay"), .onClick = {this, [this] {
                                                                                             _hooks.onSound(_id);
                                                                                         }}}));
    // The link button stays for reuse, hidden, while the sound button is destroyed below; a new
    // sound button therefore starts with the play icon again.
    if (_linkButton)
        _linkButton->setVisible(link);
    if (!sound && _soundButton) {
        _soundButton->destroy();
        _soundButton->removeFromParent();
        _soundButton.reset();
    }
}

void MindNodeView::setSoundPlaying(bool playing, IIconsIntFace& icons)
{
    if (_soundButton)
        _soundButton->addIcon(icons.getIcon(playing ? "mcIcoStop" : "mcIconPlay"));
}

void MindNodeView::pressed(MouseEvent& event)
{
    const auto target = event.targetAs<DisplayObject>();
    // Presses on the fold icon and the buttons, or on anything inside them, belong to their own
    // handlers and are not reported as presses on the node.
    for (const auto& own : {Ref<DisplayObjectContainer>(_collapse), Ref<DisplayObjectContainer>(_linkButton),
                            Ref<DisplayObjectContainer>(_soundButton)})
        if (own && (target == own || own->contains(target)))
            return;
    event.stopPropagation();
    // During editing a press inside the text is left to the field, and the node is not reported as
    // pressed.
    if (_editing && event.target == _text)
        return;
    // The picture shows itself large; the card is pressed on its text or its edge.
    if ((target == _picture || _picture->contains(target)) && (_thumb || _icon) && !loading()) {
        _hooks.onPicture(_id);
        return;
    }
    _hooks.onPress(_id, event);
}

void MindNodeView::changed(Event&)
{
    // Only the id is passed on. The hook's owner has to take the text into the node, because the
    // first render() after editing puts the node's text back into the field.
    _hooks.onTextChanged(_id);
}

void MindNodeView::keyDown(KeyboardEvent& event)
{
    _hooks.onKey(_id, event);
}

void MindNodeView::destroy()
{
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &MindNodeView::pressed});
    _text->removeEventListener(Event::CHANGE, {this, &MindNodeView::changed});
    _text->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &MindNodeView::keyDown});
    // The line is taken from its own parent here, as removing this view's children would not reach
    // it.
    _line->removeFromParent();
    // A loading icon that has been switched off has no parent, so it is destroyed through the
    // member and not by way of the children.
    if (_loading)
        _loading->destroy();
    _loading.reset();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
