#pragma once

// The real board that the benchmarks share, with real pointer events, from the event to painted pixels.
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/BoardTest.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/graphics/Outline.h"
#include "platform/render/Renderer.h"
#include "support/InkPage.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vistrel::bench {

constexpr QSize SCREEN(1920, 1080);
constexpr QPointF MIDDLE(960, 520);

struct Board : BoardDriver {
    Board() : BoardDriver(SCREEN) { startBoard(); }

    /// A process has one board. It gives that with a fresh page of so many strokes, and the tool active.
    static Board& with(int strokes, const QString& tool)
    {
        static std::unique_ptr<Board> board;
        if (!board) {
            board = std::make_unique<Board>();
            qAddPostRoutine([] { board.reset(); });
        }
        board->app->myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
        board->app->myDocumentManager->closeAndDestroyAllDocuments();
        board->app->myZoomPan->zoomToBounds();
        board->advance(2s);
        Random::seed(1);
        for (int count = 0; count < strokes; ++count)
            board->addScribble();
        board->app->myToolManager->setActiveToolTo(tool);
        board->advance(2s);
        board->screenshot();
        return *board;
    }

    void addScribble()
    {
        const auto stroke = make<DrawingModel>();
        stroke->toolMode = DrawPathSubTypes::POTLOOD;
        stroke->brushProperties.lineColor = 0x203060;
        for (const Segment& segment : segmentsOf(randomScribble(QRectF({}, SCREEN)))) {
            if (segment.kind == Segment::Kind::Move)
                stroke->moveTo(segment.to);
            else
                stroke->curveTo(segment.from + (segment.control1 - segment.from) * 1.5, segment.to);
        }
        StrokePlacement::moveOriginToPage(*app, *stroke);
        StrokePlacement::addToPage(*app, stroke)->setScale(1 / app->mainSystemHolder->scaleY());
    }

    void paint() { stage->renderer().paint(); }

    /// Lets the requests and background work under way end, in real time, so that a case finds the page complete
    /// whatever ran before it: a map's tiles or a game's sounds may otherwise come from an earlier case's cache, or
    /// not at all. False if they never end.
    [[nodiscard]] bool settleWork()
    {
        return waitFor([] { return EventLoop::pendingWork() == 0; });
    }

    /// The whole file of the document, collected as a save does before it sends.
    QString collectFile()
    {
        QString collected;
        bool done = false;
        QString file =
            app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString({unowned, [&](const QString& text) {
                                                                                       done = true;
                                                                                       collected = text;
                                                                                   }});
        if (!file.isEmpty())
            return file;
        while (!done)
            advanceFrames();
        return collected;
    }

    /// Times the moves of drags that go round a widening circle, each with the paint that follows it.
    void measureDrag(benchmark::State& state, QPointF center, double radius, double turnPerMove)
    {
        constexpr int MOVES_PER_DRAG = 300;
        int move = 0;
        const auto point = [&] {
            return center +
                   QPointF(std::cos(move * turnPerMove), std::sin(move * turnPerMove)) * (radius + move % 1500 / 10.0);
        };
        press(point());
        for (auto _ : state) {
            if (++move % MOVES_PER_DRAG == 0) {
                state.PauseTiming();
                release(point());
                press(point());
                paint();
                state.ResumeTiming();
            }
            moveTo(point());
            paint();
        }
        release(point());
    }
};

} // namespace vistrel::bench
