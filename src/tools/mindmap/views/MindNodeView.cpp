#include "tools/mindmap/views/MindNodeView.h"

#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/mindmap/views/MindMapStyleManager.h"

namespace vistrel::mindmap {

namespace {
constexpr auto OWN_FONT = "RidaveRA_New";
}

MindNodeView::MindNodeView(int id, const Ref<MovieClip>& collapseIcon, Hooks hooks)
    : _id(id), _hooks(std::move(hooks)), _collapse(collapseIcon)
{
    addChild(_collapse);
    _collapse->setVisible(false);
    _collapse->setButtonMode(true);
    _collapse->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                             event.stopPropagation();
                                                             _hooks.onFold(_id);
                                                         }});
    _text =
        addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 16, .color = 0, .bold = false},
                                  .autoSize = AutoSize::Left,
                                  .multiline = true}));
    _text->setMouseEnabled(false);
    _text->setSelectable(false);
    _text->addEventListener(Event::CHANGE, {this, &MindNodeView::changed});
    _text->addEventListener(KeyboardEvent::KEY_DOWN, {this, &MindNodeView::keyDown});
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &MindNodeView::pressed});
}

QString MindNodeView::faceFor(const QString& fontName)
{
    return fontName == QLatin1String(OWN_FONT) ? fontName : Fonts::getFontModel(fontName).internalName;
}

void MindNodeView::render(Node& node, const MindMapStyleManager& styles, Layout layout)
{
    if (_text->text() != node.text && !_editing)
        _text->setText(node.text);
    if (!_looksShown || _shownLooks != node.looks) {
        const TextFormat format{.font = faceFor(node.looks.fontName),
                                .size = node.looks.fontSize,
                                .color = node.looks.textColor,
                                .bold = false};
        _text->setDefaultTextFormat(format);
        _text->setTextFormat(format);
        _shownLooks = node.looks;
        _looksShown = true;
    }
    const double w = _text->width() + 2 * MARGIN;
    const double h = _text->height() + 2 * MARGIN;
    node.card = {w, h};
    styles.drawCardStyle(_card->graphics(), w, h, node.looks.color);
    const QRectF rect = MindMapTree::cardRect(node, layout).translated(-node.position);
    _card->setPosition(rect.topLeft());
    if (layout == Layout::TreeLeftToRight)
        _collapse->setPosition(rect.right() - 9, -_collapse->height() / 2);
    else
        _collapse->setPosition(-_collapse->width() / 2, rect.bottom() - _collapse->height() / 2);
    _text->setPosition(rect.left() + MARGIN, rect.top() + MARGIN);
    _collapse->setVisible(!node.children.empty());
    _collapse->gotoAndStop(node.expanded ? "expanded" : "collapsed");
    setPosition(node.position);
    setVisible(node.visible);
}

void MindNodeView::drawLine(const Node& node, const Node* parent, const MindMapStyleManager& styles, Layout layout)
{
    _line->setPosition(node.position);
    _line->setVisible(parent && node.visible);
    if (!parent) {
        _line->graphics().clear();
        return;
    }
    styles.drawConnectionLine(_line->graphics(), parent->position - node.position, node.looks.color, node.depth,
                              layout);
}

void MindNodeView::setEditable(bool on)
{
    if (_editing == on)
        return;
    _editing = on;
    _text->setType(on ? TextFieldType::Input : TextFieldType::Dynamic);
    _text->setSelectable(on);
    _text->setMouseEnabled(on);
    _text->setBorder(on);
    _text->setBorderColor(BaseStyles::colorBlue);
    if (on && stage())
        stage()->setFocus(_text);
}

void MindNodeView::pressed(MouseEvent& event)
{
    if (event.target == _collapse || _collapse->contains(event.targetAs<DisplayObject>()))
        return;
    event.stopPropagation();
    if (_editing && event.target == _text)
        return;
    _hooks.onPress(_id, event);
}

void MindNodeView::changed(Event&)
{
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
    _line->removeFromParent();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
