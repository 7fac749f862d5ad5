"use strict";
// The pupils' side of the board's send-screen activity: the teacher's page arrives as a picture, the pupil draws on it
// with a pen and sends the drawing back, or, while the teacher follows live, every stroke as it is drawn.

(function () {
    const TOOL = "sendScreenApp";
    const page = window.taviroPage;
    const texts = page.texts;
    const byId = (id) => document.getElementById(id);
    const canvas = byId("screen-canvas");
    const context = canvas.getContext("2d");
    const picture = byId("screen-picture");
    /// The board's commands of a drawn line.
    const MOVE = 1, LINE = 2;
    const COLOURS = [0x1a2b40, 0x2266af, 0xe50000];
    const SIZES = [4, 12];
    /// A stroke's new part goes to the teacher at most this often while live.
    const LIVE_INTERVAL = 100;

    const state = {
        width: 1024,
        height: 576,
        strokes: [],
        drawing: null,
        nextID: 1,
        colour: COLOURS[0],
        size: SIZES[0],
        live: false,
        waiting: false,
        active: false,
    };
    /// The part of the live stroke that the teacher has not had yet.
    let unsent = { commands: [], coords: [] };
    let liveTimer = 0;

    function hex(colour) {
        return "#" + colour.toString(16).padStart(6, "0");
    }

    function round(number) {
        return Math.round(number * 100) / 100;
    }

    /// One line as the board reads a drawn path, in the canvas's units.
    function objectXml(stroke) {
        return `<object objectID="${stroke.id}" objectType="drawPath" x="0" y="0" brushSize="${stroke.size}" ` +
            `lineColor="${stroke.colour}" lineAlpha="1" fillOn="false" capsStyle="round" canvasOffsetX="0" ` +
            `canvasOffsetY="0"><drawingData><commands>${stroke.commands.join(" ")}</commands>` +
            `<paths>${stroke.coords.map(round).join(" ")}</paths></drawingData></object>`;
    }

    function base64(text) {
        const bytes = new TextEncoder().encode(text);
        let binary = "";
        for (let start = 0; start < bytes.length; start += 0x8000)
            binary += String.fromCharCode.apply(null, bytes.subarray(start, start + 0x8000));
        return btoa(binary);
    }

    function value(strokes) {
        return base64("<xml>" + strokes.map(objectXml).join("") + "</xml>");
    }

    function send(type, fields) {
        page.publish(TOOL, Object.assign({ type: type }, fields));
    }

    function setStatus(text) {
        byId("screen-state").textContent = text || "";
    }

    function redraw() {
        context.clearRect(0, 0, canvas.width, canvas.height);
        for (const stroke of state.strokes)
            paint(stroke, 0);
    }

    /// Draws the stroke from its point `from` on.
    function paint(stroke, from) {
        context.strokeStyle = hex(stroke.colour);
        context.lineWidth = stroke.size;
        context.lineCap = "round";
        context.lineJoin = "round";
        context.beginPath();
        const start = Math.max(0, from - 1);
        context.moveTo(stroke.coords[2 * start], stroke.coords[2 * start + 1]);
        for (let index = start + 1; index < stroke.commands.length; ++index)
            context.lineTo(stroke.coords[2 * index], stroke.coords[2 * index + 1]);
        if (stroke.commands.length === 1)
            context.lineTo(stroke.coords[0] + 0.01, stroke.coords[1]);
        context.stroke();
    }

    function point(event) {
        const box = canvas.getBoundingClientRect();
        return [
            Math.min(Math.max((event.clientX - box.left) * state.width / box.width, 0), state.width),
            Math.min(Math.max((event.clientY - box.top) * state.height / box.height, 0), state.height),
        ];
    }

    function blocked() {
        return !state.active || state.waiting || page.paused();
    }

    canvas.addEventListener("pointerdown", (event) => {
        if (blocked() || state.drawing)
            return;
        event.preventDefault();
        canvas.setPointerCapture(event.pointerId);
        const [x, y] = point(event);
        const stroke = { id: state.nextID++, colour: state.colour, size: state.size, commands: [MOVE], coords: [x, y] };
        state.drawing = { stroke: stroke, pointer: event.pointerId };
        state.strokes.push(stroke);
        paint(stroke, 0);
        updateButtons();
        if (state.live) {
            unsent = { commands: [], coords: [] };
            send("drawingData", { action: "newObject", value: value([stroke]) });
        }
    });

    canvas.addEventListener("pointermove", (event) => {
        const drawing = state.drawing;
        if (!drawing || drawing.pointer !== event.pointerId)
            return;
        const stroke = drawing.stroke;
        for (const each of event.getCoalescedEvents ? event.getCoalescedEvents() : [event]) {
            const [x, y] = point(each);
            stroke.commands.push(LINE);
            stroke.coords.push(x, y);
            unsent.commands.push(LINE);
            unsent.coords.push(x, y);
        }
        paint(stroke, stroke.commands.length - 1 - (event.getCoalescedEvents ? event.getCoalescedEvents().length : 1));
        if (state.live && !liveTimer)
            liveTimer = setTimeout(flushLive, LIVE_INTERVAL);
    });

    function finishStroke(event) {
        if (!state.drawing || state.drawing.pointer !== event.pointerId)
            return;
        state.drawing = null;
        flushLive();
    }
    canvas.addEventListener("pointerup", finishStroke);
    canvas.addEventListener("pointercancel", finishStroke);

    /// The new part of the live stroke goes to the teacher.
    function flushLive() {
        clearTimeout(liveTimer);
        liveTimer = 0;
        const stroke = state.strokes[state.strokes.length - 1];
        if (!state.live || !stroke || unsent.commands.length === 0) {
            unsent = { commands: [], coords: [] };
            return;
        }
        send("drawingData", {
            action: "updateObject", objectID: stroke.id, pathCommands: unsent.commands.join(" "),
            pathCoords: unsent.coords.map(round).join(" "),
        });
        unsent = { commands: [], coords: [] };
    }

    function updateButtons() {
        const empty = state.strokes.length === 0;
        byId("screen-undo").disabled = empty;
        byId("screen-clear").disabled = empty;
        for (const button of document.querySelectorAll("[data-colour]"))
            button.setAttribute("aria-pressed", String(Number(button.dataset.colour) === state.colour));
        for (const button of document.querySelectorAll("[data-size]"))
            button.setAttribute("aria-pressed", String(Number(button.dataset.size) === state.size));
    }

    for (const [index, colour] of COLOURS.entries()) {
        const button = byId("screen-colour-" + index);
        button.dataset.colour = String(colour);
        button.style.setProperty("--swatch", hex(colour));
        button.addEventListener("click", () => {
            state.colour = colour;
            updateButtons();
        });
    }
    for (const [index, size] of SIZES.entries()) {
        const button = byId("screen-size-" + index);
        button.dataset.size = String(size);
        button.addEventListener("click", () => {
            state.size = size;
            updateButtons();
        });
    }

    byId("screen-undo").addEventListener("click", () => {
        if (blocked() || state.drawing)
            return;
        const stroke = state.strokes.pop();
        if (!stroke)
            return;
        redraw();
        updateButtons();
        if (state.live)
            send("appendData", { action: "deleteObject", objectID: stroke.id });
    });

    byId("screen-clear").addEventListener("click", () => {
        if (blocked() || state.drawing)
            return;
        state.strokes = [];
        redraw();
        updateButtons();
        if (state.live)
            send("appendData", { action: "deleteAllObjects" });
    });

    byId("screen-send").addEventListener("click", () => {
        if (blocked())
            return;
        send("data", { value: value(state.strokes) });
        setStatus(texts.screenSent);
    });

    function setWaiting(waiting) {
        state.waiting = waiting;
        byId("screen-wait").hidden = !waiting;
        byId("screen").inert = waiting;
        if (waiting && state.drawing)
            state.drawing = null;
    }

    function start(body) {
        const source = typeof body.url === "string" && body.url
            ? body.url
            : typeof body.bitmapData === "string" && body.bitmapData ? "data:image/jpeg;base64," + body.bitmapData : "";
        if (!source)
            return;
        state.active = true;
        state.strokes = [];
        state.drawing = null;
        state.nextID = 1;
        setStatus("");
        picture.onload = () => {
            // The page comes at the canvas's size, 1024 wide and 576 or 768 high.
            state.width = picture.naturalWidth || 1024;
            state.height = picture.naturalHeight || 576;
            canvas.width = state.width;
            canvas.height = state.height;
            const stage = byId("screen-stage");
            stage.style.aspectRatio = state.width + " / " + state.height;
            // The whole page stays in sight below the tools.
            stage.style.maxWidth = `calc((100vh - 170px) * ${state.width / state.height})`;
            redraw();
        };
        picture.src = source;
        updateButtons();
        page.show("screen");
    }

    function stop() {
        state.active = false;
        state.live = false;
        state.strokes = [];
        state.drawing = null;
        clearTimeout(liveTimer);
        liveTimer = 0;
        setWaiting(false);
        picture.removeAttribute("src");
        redraw();
    }

    page.register(TOOL, {
        receive(body) {
            if (body.type === "startSendingScreen") {
                start(body);
            } else if (body.type === "waitScreen") {
                setWaiting(body.active === true);
            } else if (body.type === "liveMode") {
                state.live = body.active === true && state.active;
                byId("screen-live").hidden = !state.live;
                if (state.live)
                    send("liveModeData", { value: value(state.strokes) });
            } else if (body.type === "retrieveData") {
                if (state.active)
                    send("data", { value: value(state.strokes) });
            } else if (body.type === "sendScreenDone") {
                stop();
                byId("screen-live").hidden = true;
                page.show("waiting");
            }
        },
        end() {
            stop();
            byId("screen-live").hidden = true;
        },
    });
    updateButtons();
})();
