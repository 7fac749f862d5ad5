#pragma once

#include "platform/library/SvgStyle.h"
#include "platform/library/Timeline.h"

#include <QStringList>

namespace vistrel::svg {

/// A parsed library file, which reads its symbols into timelines when they are first asked for.
class Document {
public:
    explicit Document(const QByteArray& bytes);

    pugi::xml_node root() const { return _xml.document_element(); }
    const QStringList& symbolNames() const { return _symbolNames; }
    /// An empty node for an unknown name.
    pugi::xml_node symbol(const QString& name) const;

    std::shared_ptr<const Timeline> timeline(pugi::xml_node element);

private:
    /// What an element takes over from the unnamed groups around it.
    struct Context {
        Style style;
        QTransform matrix;
        double opacity = 1;
        FrameRanges frames;
        int depth = 0;
    };

    std::shared_ptr<const Timeline> readTimeline(pugi::xml_node element, const Style& style, int depth);
    void readElement(pugi::xml_node element, Context context, Timeline& timeline);
    void readContent(pugi::xml_node element, const Context& context, Timeline& timeline);
    void readFigures(pugi::xml_node element, const Context& context, Timeline& timeline);
    void readPart(pugi::xml_node element, const Context& context, Timeline& timeline);
    QPainterPath readClip(pugi::xml_node clip) const;

    pugi::xml_document _xml;
    Index _index;
    QStringList _symbolNames;
    std::map<std::pair<pugi::xml_node, Style>, std::shared_ptr<const Timeline>> _timelines;
};

} // namespace vistrel::svg
