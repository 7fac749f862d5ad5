#pragma once

#include "board/commands/Command.h"

#include <QPointF>

namespace vistrel {

class Document;
class Page;
class Vistrel;

/// Shows another page.
class CommandMovePage final : public Command {
public:
    CommandMovePage(const Ref<Document>& document, const Ref<Page>& oldPage, const Ref<Page>& newPage);
    QString getType() const override { return "CommandMovePage"; }
    bool changesLesson() const override { return false; }

private:
    void apply() override;
    void revert() override;

    Weak<Document> _document;
    Weak<Page> _oldPage;
    Weak<Page> _newPage;
};

/// Moves the view between two positions of the canvas holder.
class CommandPan final : public Command {
public:
    CommandPan(Vistrel& mainApp, QPointF start, QPointF end, bool executeNow = false);
    QString getType() const override { return "CommandPan"; }
    bool changesLesson() const override { return false; }

private:
    void apply() override;
    void revert() override;

    Vistrel& _mainApp;
    QPointF _start;
    QPointF _end;
};

/// Multiplies the zoom level by one plus the step.
class CommandZoom final : public Command {
public:
    CommandZoom(Vistrel& mainApp, double zoomStep, bool executeNow = false);
    QString getType() const override { return "CommandZoom"; }
    bool changesLesson() const override { return false; }

private:
    void apply() override;
    void revert() override;

    Vistrel& _mainApp;
    double _zoomStep;
};

/// Glides from one view of the canvas to another.
class CommandZoomPan final : public Command {
public:
    struct View {
        double scale = 1;
        QPointF position;
        /// With a sector's name, scale and position are worked out anew for the window as it is then.
        QString sector;
    };

    CommandZoomPan(Vistrel& mainApp, View to, View from);
    QString getType() const override { return "CommandZoomPan"; }
    bool changesLesson() const override { return false; }

private:
    void apply() override;
    void revert() override;
    void show(const View& view);

    Vistrel& _mainApp;
    View _to;
    View _from;
};

} // namespace vistrel
