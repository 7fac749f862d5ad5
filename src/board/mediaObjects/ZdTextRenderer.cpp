/*
 * Shows the text of an element in one text field and writes it out as an element again. The HTML
 * is kept beside the field, so that loading can leave the showing to a later render(). The factory
 * needs config() before create(), which makes a text on the configured parent and loads it.
 */
#include "board/mediaObjects/ZdTextRenderer.h"

#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/TextElement.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/data/Xml.h"

namespace vistrel {

ZdTextRenderer::ZdTextRenderer(const Ref<DisplayObjectContainer>& parent) : _field(addChild(TextElement::createField()))
{
    setMouseEnabled(false);
    setMouseChildren(false);
    parent->addChild(this);
}

Ref<DisplayObject> ZdTextRenderer::loadXML(const Xml& element, bool doRender)
{
    _id = element.number("objectID", _id);
    // A missing coordinate keeps the present one, while a missing scale goes back to 1.
    setPosition(element.number("posX", x()), element.number("posY", y()));
    setScaleX(element.number("scaleX", 1));
    setScaleY(element.number("scaleY", 1));
    _html = TextElement::read(element, *_field);
    if (doRender)
        render();
    return this;
}

void ZdTextRenderer::render()
{
    _field->setHtmlText(_html);
}

QString ZdTextRenderer::saveXML(int zOrder, double rotation) const
{
    ElementWriter element;
    element.add("objectID", _id)
        .add("objectType", StageObjectTypes::TEXTOBJECT_OBJECT)
        .add("posX", x())
        .add("posY", y());
    element.add("scaleX", scaleX()).add("scaleY", scaleY()).add("rotation", rotation).add("order", zOrder);
    TextElement::addField(element, *_field);
    // The HTML comes from the last load and not from the field, so it is there even if render()
    // has not run.
    return TextElement::finish(element, _html);
}

Ref<IMediaFactory> ZdTextRendererFactory::config(const Settings& settings)
{
    if (!settings.parentSprite)
        throw std::invalid_argument("Missing mandatory 'parentSprite' setting");
    // Held weakly, so the factory does not keep the parent alive.
    _parent = settings.parentSprite;
    return this;
}

Ref<IMediaObject> ZdTextRendererFactory::create(const Xml& element)
{
    const auto text = make<ZdTextRenderer>(_parent);
    text->loadXML(element);
    return text;
}

} // namespace vistrel
