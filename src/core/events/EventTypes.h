#pragma once

#include "core/events/EventCentral.h"

namespace vistrel {

class IPage;
struct CanvasChangedEvent;
struct LoadSaveEvent;
struct NavigatePageEvent;
struct NetworkChangedEvent;
struct PageManagerNewPageEvent;
struct PageManagerPageChangedEvent;
struct SelectAndTransformEvent;
struct StageScaleEvent;
struct ToolModeChangeChangedEvent;

/// Everything that travels through EventCentral. Each event class knows its own type.
namespace EventTypes {
inline constexpr EventType<StageScaleEvent> STAGESCALEDEVENT{"stageScaledEvent"};
inline constexpr EventType<Event> BEFORESWITCHTONEWTOOLMODE{"beforeSwitchToNewToolMode"};
inline constexpr EventType<ToolModeChangeChangedEvent> TOOLMODECHANGEDEVENT{"toolManagerChangedEvent"};
inline constexpr EventType<SelectAndTransformEvent> SELECTANDTRANSFORMEVENT{"SelectAndTransformEvent"};
inline constexpr EventType<NavigatePageEvent> PAGECHANGEDSECTOR{"PageChangedSectorEvent"};
inline constexpr EventType<PageManagerPageChangedEvent> PAGECHANGED{"pageChanged"};
inline constexpr EventType<PageManagerNewPageEvent> NEWPAGECREATED{"newPageCreated"};
inline constexpr EventType<Event> ALLPAGESREMOVED{"allpagesremoved"};
inline constexpr EventType<CanvasChangedEvent> CANVASCHANGEDEVENT{"CanvasChangedEvent"};
inline constexpr EventType<NetworkChangedEvent> NETOWRKCHANGED{"NetworkChanged"};
/// The pencil has a new colour.
inline constexpr EventType<Event> COLORCHANGED{"potloodColorChanged"};
inline constexpr EventType<LoadSaveEvent> LOADSAVEEVENT{"LoadSaveEvent"};
} // namespace EventTypes

namespace ZoomTypes {
inline constexpr EventType<Event> ZOOMINCANVAS{"zoomincanvas"};
inline constexpr EventType<Event> ZOOMOUTCANVAS{"zoomoutcanvas"};
} // namespace ZoomTypes

/// The factor by which menus are scaled has been worked out anew.
struct StageScaleEvent final : Event {
    explicit StageScaleEvent(double scale) : Event(EventTypes::STAGESCALEDEVENT), stageScale(scale) {}
    double stageScale;
};

/// A tool mode is fully set up.
struct ToolModeChangeChangedEvent final : Event {
    ToolModeChangeChangedEvent(QString tool, QString subTool)
        : Event(EventTypes::TOOLMODECHANGEDEVENT), activeTool(std::move(tool)), subTool(std::move(subTool))
    {}
    QString activeTool;
    /// For "tool_shape" the number of the shape.
    QString subTool;
};

/// The selection has a new target, or none any more.
struct SelectAndTransformEvent final : Event {
    SelectAndTransformEvent() : Event(EventTypes::SELECTANDTRANSFORMEVENT) {}
    QString toolEvent = "newTarget";
};

/// The view moves to a sector.
struct NavigatePageEvent final : Event {
    NavigatePageEvent(int sector, int width, int height, double scale, int pageNumber)
        : Event(EventTypes::PAGECHANGEDSECTOR),
          sector(sector),
          canvasWidth(width),
          canvasHeight(height),
          scaleFactor(scale),
          currentPageNumber(pageNumber)
    {}
    int sector;
    int canvasWidth, canvasHeight;
    double scaleFactor;
    int currentPageNumber;
};

struct CanvasChangedEvent final : Event {
    CanvasChangedEvent(double width, double height)
        : Event(EventTypes::CANVASCHANGEDEVENT), canvasWidth(width), canvasHeight(height)
    {}
    double canvasWidth, canvasHeight;
};

struct PageManagerPageChangedEvent final : Event {
    PageManagerPageChangedEvent(int currentPage, int totalPages)
        : Event(EventTypes::PAGECHANGED), currentPage(currentPage), totalPages(totalPages)
    {}
    /// Counted from 0.
    int currentPage;
    int totalPages;
};

struct PageManagerNewPageEvent final : Event {
    PageManagerNewPageEvent(Ref<IPage> page, int index)
        : Event(EventTypes::NEWPAGECREATED), page(std::move(page)), index(index)
    {}
    Ref<IPage> page;
    int index;
};

struct NetworkChangedEvent final : Event {
    explicit NetworkChangedEvent(bool reachable) : Event(EventTypes::NETOWRKCHANGED), state(reachable) {}
    bool state;
};

/// The file browser's window has opened or closed.
struct LoadSaveEvent final : Event {
    enum class Step { LoadingWindowOpened, LoadingWindowClosed };
    explicit LoadSaveEvent(Step step) : Event(EventTypes::LOADSAVEEVENT), step(step) {}
    Step step;
};

} // namespace vistrel
