// The pupils' page of vistrel-services in Debian's Chromium: a teacher, played by a script in another tab on the same
// services, runs a group, and pupils join it from the page at phone and desktop size.
//
// Usage: node page_test.mjs VISTREL_SERVICES [SCREENSHOT_FOLDER]

import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { createRequire } from "node:module";

const { chromium } = createRequire(import.meta.url)("playwright-core");
const [program, shots = mkdtempSync(join(tmpdir(), "taviro-shots-"))] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });

let services, origin, browser, dataDir;

before(async () => {
    dataDir = mkdtempSync(join(tmpdir(), "taviro-page-"));
    const accounts = join(dataDir, "accounts.json");
    writeFileSync(accounts, JSON.stringify({ users: [{ email: "ann@school.test", name: "Ann", password: "ann-secret",
        type: "TEACHER", active: true, acceptedTerms: true }] }));
    services = spawn(program, ["--data-dir", join(dataDir, "data"), "--port", "0", "--import", accounts],
        { stdio: ["ignore", "pipe", "inherit"] });
    let output = "";
    const line = await new Promise((resolve, reject) => {
        services.stdout.on("data", (data) => {
            output += data;
            if (output.includes("\n"))
                resolve(output.split("\n")[0]);
        });
        services.once("exit", () => reject(new Error("the services did not start")));
    });
    origin = line.split("/preloader/")[0];
    browser = await chromium.launch({
        executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
        args: process.getuid() === 0 ? ["--no-sandbox"] : [],
    });
});

after(async () => {
    await browser?.close();
    services?.kill("SIGTERM");
    rmSync(dataDir, { recursive: true, force: true });
});

/// A teacher's board on the wire, run inside a tab of the services' own origin.
async function teacher() {
    const page = await browser.newPage();
    await page.goto(origin + "/preloader/desktop/");
    await page.evaluate(() => {
        window.inbox = [];
        window.board = new WebSocket("ws://" + location.host + "/");
        window.board.onmessage = (event) => window.inbox.push(JSON.parse(event.data));
        window.say = (message) => window.board.send(JSON.stringify(message));
    });
    await page.waitForFunction(() => window.board.readyState === 1);
    const board = {
        page,
        say: (message) => page.evaluate((m) => window.say(m), message),
        /// Waits for the first unread message that passes the test, and takes it.
        async next(wanted = () => true) {
            const handle = await page.waitForFunction((source) => {
                const test = eval(source);
                const index = window.inbox.findIndex(test);
                return index >= 0 && window.inbox.splice(index, 1)[0];
            }, wanted.toString());
            return handle.jsonValue();
        },
        async toPupil(session, topic, body) {
            await board.say([16, "r" + Math.random(), { subscriptions: [session] }, topic, [],
                { ...body, event: topic }]);
        },
    };
    // Only a signed-in teacher's board opens a room.
    const login = await (await fetch(origin + "/user/login", {
        method: "POST", body: new URLSearchParams({ username: "ann@school.test", password: "ann-secret" }),
    })).json();
    await board.say([1, "Taviro", { name: "ZendrikVistrel", assumedMaster: true, user_id: login.result.id,
        user_key: login.result.key }]);
    board.session = (await board.next((m) => m[0] === 2))[1];
    await board.say([32, "new-room", {}, ""]);
    board.code = (await board.next((m) => m[0] === 33))[2];
    /// As the board welcomes a pupil who entered.
    board.welcome = async (name) => {
        const entered = await board.next((m) => m[0] === 36 && m[5].event === "subscribed");
        assert.equal(entered[5].name, name);
        const pupil = entered[5].subscription;
        await board.toPupil(pupil, "controller", { action: "masterID", masterID: board.session });
        await board.toPupil(pupil, "controller", { action: "unpause" });
        return entered[5];
    };
    return board;
}

async function pupilPage(locale, phone) {
    const context = await browser.newContext(phone
        ? { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }
        : { viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    // The page must come whole in its one response: a pupil's device whose further fetches fail still joins.
    await page.route(/\/taviro\/[^/]*\.(js|css)$/, (route) => route.abort("connectionfailed"));
    const refused = [];
    page.on("console", (message) => {
        if (/Content Security Policy/.test(message.text()))
            refused.push(message.text());
    });
    await page.goto(`${origin}/${locale}/taviro`);
    assert.deepEqual(refused, [], "the page's policy lets its own styles and scripts apply and run");
    return page;
}

async function joinGroup(page, code, name) {
    await page.fill("#code", code);
    await page.fill("#name", name);
    await page.click("#join-button");
}

test("a pupil joins on a phone, is paused, answers, drops and comes back, and is disconnected", async () => {
    const board = await teacher();
    const page = await pupilPage("en_GB", true);
    await page.screenshot({ path: join(shots, "phone-join.png") });

    await joinGroup(page, "12345678", "Ann");
    await page.waitForSelector("#join-error:not([hidden])");
    assert.match(await page.textContent("#join-error"), /no such group/);
    await page.screenshot({ path: join(shots, "phone-no-such-group.png") });

    // The code as the board shows it, and a name with markup, which is text everywhere.
    let route = null;
    await page.routeWebSocket(/.*/, (socket) => {
        route = socket;
        socket.connectToServer();
    });
    await page.fill("#code", "");
    await page.type("#code", board.code);
    assert.equal(await page.inputValue("#code"), board.code.slice(0, 4) + " " + board.code.slice(4));
    await joinGroup(page, await page.inputValue("#code"), "<b>Ann</b>");
    const entered = await board.welcome("<b>Ann</b>");
    await page.waitForSelector("#waiting:not([hidden])");
    assert.equal(await page.textContent("#status-name"), "<b>Ann</b>");
    await page.screenshot({ path: join(shots, "phone-waiting.png") });

    await board.toPupil(entered.subscription, "controller", { action: "pause" });
    await page.waitForSelector("#paused:not([hidden])");
    assert.equal(await page.evaluate(() => document.querySelector("main").inert), true);
    await page.screenshot({ path: join(shots, "phone-paused.png") });
    await board.toPupil(entered.subscription, "controller", { action: "unpause" });
    await page.waitForSelector("#paused", { state: "hidden" });

    await board.toPupil(entered.subscription, "tool", {
        type: "newQuestion", question: "What grows in spring?", toolID: "genericInput",
        toolStateId: "genericInput_1700000000000", sessionID: board.session,
    });
    await page.waitForSelector("#question:not([hidden])");
    await page.fill("#answer", "Tulips");
    await page.click("#answer-button");
    const answer = await board.next((m) => m[0] === 36 && m[5].event === "tool");
    assert.deepEqual(answer[5], {
        tag: "Tulips", name: "<b>Ann</b>", toolID: "genericInput", publish_id: 1, event: "tool",
        sessionID: entered.subscription,
    });
    await board.toPupil(entered.subscription, "ack", { publish_id: 1 });
    await page.waitForSelector("#answer-state.sent");
    await page.screenshot({ path: join(shots, "phone-answered.png") });

    // The mind map's words: at most twenty characters, held while paused, and the question ends on the board's word.
    await page.fill("#answer", "abcdefghijklmnopqrstuvwxyz");
    assert.equal((await page.inputValue("#answer")).length, 20);
    await board.toPupil(entered.subscription, "tool", { type: "waitScreen", active: true, toolID: "genericInput" });
    await page.waitForSelector("#answer:disabled");
    await board.toPupil(entered.subscription, "tool", { type: "waitScreen", active: false, toolID: "genericInput" });
    await page.waitForSelector("#answer:enabled");
    await board.toPupil(entered.subscription, "tool", { type: "noQuestion", toolID: "genericInput" });
    await page.waitForSelector("#message:not([hidden])");
    assert.equal(await page.textContent("#message-title"), "The question is closed.");
    assert.equal(await page.isHidden("#again"), true);
    await page.screenshot({ path: join(shots, "phone-words-closed.png") });
    await board.toPupil(entered.subscription, "tool", {
        type: "newQuestion", question: "<b>Spring</b>", toolID: "genericInput",
        toolStateId: "genericInput_1700000000000", sessionID: board.session,
    });
    await page.waitForSelector("#question:not([hidden])");
    assert.equal(await page.textContent("#question-text"), "<b>Spring</b>");

    // A drop: the page joins again by itself with its name and the last tool state.
    await route.close();
    await page.waitForSelector("#reconnecting:not([hidden])");
    await page.screenshot({ path: join(shots, "phone-reconnecting.png") });
    const again = await board.welcome("<b>Ann</b>");
    assert.equal(again.toolStateId, "genericInput_1700000000000");
    assert.notEqual(again.subscription, entered.subscription);
    await page.waitForSelector("#reconnecting", { state: "hidden" });
    await page.fill("#answer", "Daffodils");
    await page.click("#answer-button");
    assert.equal((await board.next((m) => m[0] === 36 && m[5].event === "tool"))[5].publish_id, 2);

    await board.toPupil(again.subscription, "controller", { action: "disconnect" });
    await page.waitForSelector("#message:not([hidden])");
    assert.equal(await page.textContent("#message-title"), "You were disconnected by the teacher.");
    await page.screenshot({ path: join(shots, "phone-disconnected.png") });
    await board.page.close();
});

test("pupils learn that the group ended, that the teacher is away, or that there is no connection", async () => {
    const board = await teacher();
    const page = await pupilPage("de_DE", false);
    await joinGroup(page, board.code, "Bodil");
    await board.welcome("Bodil");
    await page.waitForSelector("#waiting:not([hidden])");
    await page.screenshot({ path: join(shots, "desktop-waiting.png") });
    await board.say([16, "close", {}, "controller", [], { action: "close", event: "controller" }]);
    await board.say([34, board.code]);
    await page.waitForSelector("#message:not([hidden])");
    assert.equal(await page.textContent("#message-title"), "Die Gruppe ist beendet.");
    await page.screenshot({ path: join(shots, "desktop-ended.png") });

    const away = await teacher();
    await away.page.close();
    await page.click("#again");
    await joinGroup(page, away.code, "Bodil");
    await page.waitForSelector("#join-error:not([hidden])");
    assert.match(await page.textContent("#join-error"), /nicht in der Gruppe/);

    await page.routeWebSocket(/.*/, (socket) => socket.close());
    await page.click("#join-button");
    await page.waitForFunction(() => /Keine Verbindung/.test(document.querySelector("#join-error").textContent));
    await page.screenshot({ path: join(shots, "desktop-no-connection.png") });
    await board.page.close();
});

/// A page of the board as the board sends it: a JPEG of the canvas with a blue band.
async function boardPicture(board, height) {
    return board.page.evaluate((high) => {
        const canvas = document.createElement("canvas");
        canvas.width = 1024;
        canvas.height = high;
        const context = canvas.getContext("2d");
        context.fillStyle = "#fff";
        context.fillRect(0, 0, 1024, high);
        context.fillStyle = "#2266af";
        context.fillRect(0, 0, 1024, 60);
        return canvas.toDataURL("image/jpeg", 0.8).split(",")[1];
    }, height);
}

/// The drawn lines of a screen's value: [commands, paths] for each.
function drawnLines(value) {
    const xml = Buffer.from(value, "base64").toString("utf8");
    assert.match(xml, /^<xml>.*<\/xml>$/s);
    return [...xml.matchAll(/<object objectID="(\d+)" objectType="drawPath" [^>]*brushSize="\d+" lineColor="\d+" lineAlpha="1" fillOn="false" capsStyle="round" canvasOffsetX="0" canvasOffsetY="0"><drawingData><commands>([\d ]*)<\/commands><paths>([-\d. ]*)<\/paths><\/drawingData><\/object>/g)]
        .map((match) => ({ id: Number(match[1]), commands: match[2].split(" ").map(Number), paths: match[3].split(" ").map(Number) }));
}

async function stroke(page, from, to) {
    const box = await page.locator("#screen-canvas").boundingBox();
    const at = ([x, y]) => [box.x + box.width * x, box.y + box.height * y];
    await page.mouse.move(...at(from));
    await page.mouse.down();
    for (let step = 1; step <= 8; ++step)
        await page.mouse.move(...at([from[0] + (to[0] - from[0]) * step / 8, from[1] + (to[1] - from[1]) * step / 8]));
    await page.mouse.up();
}

test("a pupil draws on the teacher's page, sends it back, waits, and is followed live", async () => {
    const board = await teacher();
    const page = await pupilPage("en_GB", false);
    await joinGroup(page, board.code, "Ann");
    const ann = (await board.welcome("Ann")).subscription;
    const tool = (type, fields = {}) => board.toPupil(ann, "tool", {
        type, ...fields, toolID: "sendScreenApp", toolStateId: "sendScreenApp_1700000000000", sessionID: board.session,
    });
    // The test runs in the teacher's tab, so it is handed over as source.
    const fromPupil = async (type) => (await board.next({
        toString: () => `(m) => m[0] === 36 && m[5].event === "tool" && m[5].toolID === "sendScreenApp" && ` +
            `m[5].type === ${JSON.stringify(type)}`,
    }))[5];

    await tool("startSendingScreen", { bitmapData: await boardPicture(board, 768) });
    await page.waitForSelector("#screen:not([hidden])");
    await page.waitForFunction(() => document.querySelector("#screen-canvas").height === 768);
    await page.click("#screen-colour-2");
    await page.click("#screen-size-1");
    await stroke(page, [0.1, 0.5], [0.5, 0.5]);
    await stroke(page, [0.6, 0.2], [0.6, 0.9]);
    await page.click("#screen-undo");
    await stroke(page, [0.7, 0.2], [0.9, 0.4]);
    await page.screenshot({ path: join(shots, "desktop-screen.png") });
    await page.click("#screen-send");
    let lines = drawnLines((await fromPupil("data")).value);
    assert.equal(lines.length, 2);
    assert.deepEqual(lines[0].commands.slice(0, 2), [1, 2]);
    assert.ok(lines[0].commands.every((command, index) => command === (index === 0 ? 1 : 2)));
    assert.equal(lines[0].paths.length, 2 * lines[0].commands.length);
    assert.ok(Math.abs(lines[0].paths[0] - 102.4) < 3 && Math.abs(lines[0].paths[1] - 384) < 3, lines[0].paths);
    assert.ok(Math.abs(lines[1].paths.at(-2) - 921.6) < 3, "in canvas units, 1024 by 768");

    await tool("waitScreen", { active: true });
    await page.waitForSelector("#screen-wait:not([hidden])");
    assert.equal(await page.evaluate(() => document.querySelector("#screen").inert), true);
    await page.screenshot({ path: join(shots, "desktop-screen-wait.png") });
    await tool("waitScreen", { active: false });
    await page.waitForSelector("#screen-wait", { state: "hidden" });

    await tool("liveMode", { active: true });
    assert.equal(drawnLines((await fromPupil("liveModeData")).value).length, 2);
    await stroke(page, [0.2, 0.8], [0.4, 0.8]);
    const begun = await fromPupil("drawingData");
    assert.equal(begun.action, "newObject");
    const [line] = drawnLines(begun.value);
    assert.deepEqual(line.commands, [1]);
    const update = await fromPupil("drawingData");
    assert.equal(update.action, "updateObject");
    assert.equal(update.objectID, line.id);
    assert.ok(update.pathCommands.split(" ").every((command) => command === "2"));
    assert.equal(update.pathCoords.split(" ").length, 2 * update.pathCommands.split(" ").length);
    await page.click("#screen-clear");
    assert.equal((await fromPupil("appendData")).action, "deleteAllObjects");
    await tool("liveMode", { active: false });
    await tool("retrieveData");
    assert.equal(drawnLines((await fromPupil("data")).value).length, 0);

    await tool("sendScreenDone");
    await page.waitForSelector("#waiting:not([hidden])");
    await board.page.close();
});

test("pupils answer each kind of vote with big buttons, change their answer, and are closed when it stops", async () => {
    const board = await teacher();
    const ann = await pupilPage("de_DE", true);
    const bo = await pupilPage("en_GB", false);
    await joinGroup(ann, board.code, "Ann");
    const annID = (await board.welcome("Ann")).subscription;
    await joinGroup(bo, board.code, "Bo");
    const boID = (await board.welcome("Bo")).subscription;
    const toAll = (type, fields = {}) => Promise.all([annID, boID].map((id) => board.toPupil(id, "tool", {
        type, ...fields, toolID: "voteApp", toolStateId: "voteApp_1700000000000", sessionID: board.session,
    })));
    const answer = async () => (await board.next({
        toString: () => `(m) => m[0] === 36 && m[5].event === "tool" && m[5].toolID === "voteApp"`,
    }))[5];
    const labels = (page) => page.$$eval("#vote-answers button", (buttons) => buttons.map((b) => b.textContent));

    await toAll("voteReady", { quizType: "jaNee" });
    await ann.waitForSelector("#vote:not([hidden])");
    await bo.waitForSelector("#vote:not([hidden])");
    assert.deepEqual(await labels(ann), ["Ja", "Nein"]);
    assert.deepEqual(await labels(bo), ["Yes", "No"]);
    await ann.screenshot({ path: join(shots, "phone-vote.png") });
    await ann.click("#vote-answers button >> nth=0");
    let sent = await answer();
    assert.equal(sent.type, "quizAnswer");
    assert.equal(sent.voteIndex, 0);
    assert.equal(sent.name, "Ann");
    await ann.click("#vote-answers button >> nth=1");
    assert.equal((await answer()).voteIndex, 1);
    assert.deepEqual(await ann.$$eval("#vote-answers button", (b) => b.map((x) => x.getAttribute("aria-pressed"))),
        ["false", "true"]);
    await ann.screenshot({ path: join(shots, "phone-vote-changed.png") });

    for (const [kind, words] of [["waarNietWaar", ["True", "Not true"]], ["eensOneens", ["Agree", "Disagree"]],
        ["goedFout", ["Right", "Wrong"]]]) {
        await toAll("voteReady", { quizType: kind });
        await bo.waitForFunction((first) => document.querySelector("#vote-answers button")?.textContent === first,
            words[0]);
        assert.deepEqual(await labels(bo), words);
    }

    await toAll("voteReady", { quizType: "multipleChoice", quizTypeData: "A,C,D" });
    await bo.waitForFunction(() => document.querySelectorAll("#vote-answers button.letter").length === 3);
    assert.deepEqual(await labels(bo), ["A", "C", "D"]);
    await bo.click("#vote-answers button >> nth=1");
    assert.equal((await answer()).voteIndex, 1);

    await toAll("voteReady", { quizType: "multipleChoiceColor", quizTypeData: "0,177,190_255,170,0_207,0,0" });
    await bo.waitForFunction(() => document.querySelectorAll("#vote-answers button.colour").length === 3);
    assert.deepEqual(await bo.$$eval("#vote-answers button", (b) => b.map((x) => x.getAttribute("aria-label"))),
        ["Blue", "Orange", "Red"]);
    assert.equal(await bo.$eval("#vote-answers button", (b) => getComputedStyle(b).backgroundColor),
        "rgb(0, 177, 190)");
    await bo.click("#vote-answers button >> nth=2");
    assert.equal((await answer()).voteIndex, 2);
    await bo.screenshot({ path: join(shots, "desktop-vote-colours.png") });
    const box = await ann.locator("#vote-answers button >> nth=0").boundingBox();
    assert.ok(box.width >= 80 && box.height >= 90, "a child can hit it");

    await toAll("voteDone");
    await ann.waitForSelector("#waiting:not([hidden])");
    await bo.waitForSelector("#waiting:not([hidden])");
    assert.equal(await bo.$$eval("#vote-answers button", (b) => b.length), 0);
    await board.page.close();
});

/// A teacher with Ann on an English phone and Bo on a German desktop in the group, and a sender of the tool's
/// messages to pupils by their subscriptions.
async function annAndBo(toolID, toolStateId) {
    const board = await teacher();
    const ann = await pupilPage("en_GB", true);
    const bo = await pupilPage("de_DE", false);
    await joinGroup(ann, board.code, "Ann");
    const annID = (await board.welcome("Ann")).subscription;
    await joinGroup(bo, board.code, "Bo");
    const boID = (await board.welcome("Bo")).subscription;
    const send = (ids, type, fields = {}) => Promise.all(ids.map((id) => board.toPupil(id, "tool", {
        type, ...fields, toolID, toolStateId, sessionID: board.session,
    })));
    return { board, ann, bo, annID, boID, send };
}

// The board keeps the solutions and judges every choice itself.
const QUESTIONS = [
    { question: "7 x 3  =", answers: [24, 21, 18, 27] },
    { question: "@ + 4  = 9", answers: [5, 4, 6, 3] },
];

test("pupils confirm the questions, answer with big buttons, see their place and the podium", async () => {
    const toolStateId = "582_1700000000000";
    const { board, ann, bo, annID, boID, send } = await annAndBo("genericRace", toolStateId);
    const fromPupil = async (name, type) => (await board.next({
        toString: () => `(m) => m[0] === 36 && m[5].toolID === "genericRace" && m[5].name === ${JSON.stringify(name)}
            && m[5].type === ${JSON.stringify(type)}`,
    }))[5];

    await send([annID, boID], "processQuestions", { questions: QUESTIONS, quizeType: "multipleChoice" });
    await fromPupil("Ann", "questionsRecieved");
    await fromPupil("Bo", "questionsRecieved");
    await ann.waitForSelector("#race:not([hidden])");
    assert.equal(await ann.textContent("#race-title"), "Ready for the race!");

    await send([annID, boID], "startRace", { startTime: 5 });
    await ann.waitForSelector("#race-answers button");
    assert.equal(await ann.textContent("#race-question"), "7 x 3 =");
    assert.deepEqual(await ann.$$eval("#race-answers button", (b) => b.map((x) => x.textContent)),
        ["24", "21", "18", "27"]);
    const box = await ann.locator("#race-answers button >> nth=0").boundingBox();
    assert.ok(box.width >= 120 && box.height >= 90, "a child can hit it");
    await ann.screenshot({ path: join(shots, "phone-race-question.png") });

    // The page names the question, how many of its answers were judged and the choice, and waits for the board's
    // judgement, which names the question that comes next: one answered wrong comes again after the others.
    await ann.click("#race-answers button >> nth=0");
    const wrong = await fromPupil("Ann", "answer");
    assert.deepEqual([wrong.question, wrong.ask, wrong.answer, wrong.correctSolution], [0, 0, 24, undefined]);
    // A second choice before the judgement goes nowhere.
    await ann.click("#race-answers button >> nth=2");
    await ann.waitForTimeout(300);
    await send([annID], "answerChecked", { question: 0, right: false, ask: 1, next: 1 });
    await ann.waitForFunction(() => document.querySelector("#race-question").textContent === "▢ + 4 = 9");
    assert.equal(await ann.textContent("#race-state"), "Not quite: that sum comes back later.");

    await send([annID, boID], "ranking", { nrOfClients: 2, client: { Ann: 0, Bo: 1 } });
    await bo.waitForFunction(() => document.querySelector("#race-place").textContent.endsWith("2"));
    assert.equal(await ann.textContent("#race-place"), "Your place: 1");
    await bo.screenshot({ path: join(shots, "desktop-race-question.png") });

    // A device that came back into its own race goes on; the notice is for others.
    await send([annID], "raceInProgress");
    await ann.waitForTimeout(300);
    assert.equal(await ann.textContent("#race-question"), "▢ + 4 = 9");

    await ann.click("#race-answers button >> nth=0");
    const next = await fromPupil("Ann", "answer");
    assert.deepEqual([next.question, next.ask, next.answer], [1, 1, 5]);
    await send([annID], "answerChecked", { question: 1, right: true, ask: 2, next: 0 });
    await ann.waitForFunction(() => document.querySelector("#race-question").textContent === "7 x 3 =");
    assert.equal(await ann.textContent("#race-state"), "Right!");
    await ann.click("#race-answers button >> nth=1");
    const again = await fromPupil("Ann", "answer");
    assert.deepEqual([again.question, again.ask, again.answer], [0, 2, 21]);
    await send([annID], "answerChecked", { question: 0, right: true, ask: 3, next: -1 });
    await ann.waitForFunction(() => document.querySelector("#race-title").textContent === "You reached the finish!");

    await send([annID, boID], "finishedRace", { quizWinners: { winner1: "Ann", winner2: "Bo", winner3: "" } });
    await bo.waitForSelector("#race-podium:not([hidden])");
    assert.equal(await bo.textContent("#race-winner1"), "Ann");
    assert.ok(await bo.$eval("#race-step3", (step) => step.hidden));
    await bo.screenshot({ path: join(shots, "desktop-race-podium.png") });
    await ann.screenshot({ path: join(shots, "phone-race-podium.png") });

    await send([annID, boID], "stopRace");
    await ann.waitForSelector("#waiting:not([hidden])");
    await board.page.close();
});

test("a pupil who left mid-race and joined again goes on with that race, never with a restarted one", async () => {
    const race = "582_1700000000002", restarted = "582_1700000000003";
    const ranking = { nrOfClients: 2, client: { Ann: 0, Bo: 1 } };
    // What the board says to her after she joined again, and where she then stands: the question shown and the
    // answer her first choice sends, or the notice for those who wait for the next race.
    const cases = [
        { left: "answered", back: [["raceInProgress", race], ["ranking", race, ranking]],
            question: "▢ + 4 = 9", title: "Sum 1 / 2", sent: [1, 1, 5] },
        { left: "confirmed", back: [["raceInProgress", race]], title: "Ready for the race!" },
        { left: "confirmed", back: [["raceInProgress", race], ["startRace", race, { startTime: 5 }]],
            question: "7 x 3 =", title: "Sum 1 / 2", sent: [0, 0, 24] },
        { left: "confirmed", back: [["raceInProgress", race], ["ranking", race, ranking]],
            question: "7 x 3 =", title: "Sum 1 / 2", sent: [0, 0, 24] },
        { left: "answered", back: [["raceInProgress", restarted], ["ranking", restarted, ranking]],
            title: "A race is under way" },
    ];
    for (const { left, back, question, title, sent } of cases) {
        const { board, ann, bo, annID, boID, send } = await annAndBo("genericRace", race);
        const fromAnn = async () => (await board.next({
            toString: () => `(m) => m[0] === 36 && m[5].toolID === "genericRace" && m[5].name === "Ann"
                && m[5].type === "answer"`,
        }))[5];
        await send([annID, boID], "processQuestions", { questions: QUESTIONS, quizeType: "multipleChoice" });
        await ann.waitForFunction(() => document.querySelector("#race-title").textContent === "Ready for the race!");
        if (left === "answered") {
            await send([annID, boID], "startRace", { startTime: 5 });
            await ann.click("#race-answers button >> nth=0");
            await fromAnn();
            await send([annID], "answerChecked", { question: 0, right: false, ask: 1, next: 1 });
            await ann.waitForFunction(() => document.querySelector("#race-question").textContent === "▢ + 4 = 9");
        }

        await ann.reload();
        await joinGroup(ann, board.code, "Ann");
        const annAgain = (await board.welcome("Ann")).subscription;
        await ann.waitForSelector("#waiting:not([hidden])");
        for (const [type, toolStateId, fields = {}] of back) {
            await board.toPupil(annAgain, "tool", { type, ...fields, toolID: "genericRace", toolStateId,
                sessionID: board.session });
        }
        const what = `left when ${left}, then ${back.map(([type, id]) => type + " " + id).join(", ")}`;
        await ann.waitForFunction((text) => document.querySelector("#race-title").textContent === text
            && !document.querySelector("#race").hidden, title, { timeout: 30000 }).catch(() => {});
        assert.equal(await ann.textContent("#race-title"), title, what);
        if (!question) {
            assert.equal(await ann.$$eval("#race-answers button", (b) => b.length), 0, what);
        } else {
            assert.equal(await ann.textContent("#race-question"), question, what);
            await ann.click("#race-answers button >> nth=0");
            const answer = await fromAnn();
            assert.deepEqual([answer.question, answer.ask, answer.answer], sent, what);
        }
        await Promise.all([ann.context().close(), bo.context().close(), board.page.close()]);
    }
});

test("a pupil who joins while a race runs is told so and answers nothing", async () => {
    const board = await teacher();
    const cy = await pupilPage("nl_NL", true);
    await joinGroup(cy, board.code, "Cy");
    const cyID = (await board.welcome("Cy")).subscription;
    await board.toPupil(cyID, "tool", { type: "raceInProgress", toolID: "genericRace",
        toolStateId: "582_1700000000001", sessionID: board.session });
    await cy.waitForSelector("#race:not([hidden])");
    assert.equal(await cy.textContent("#race-title"), "Er loopt een race");
    assert.equal(await cy.$$eval("#race-answers button", (b) => b.length), 0);
    await cy.screenshot({ path: join(shots, "phone-race-in-progress.png") });
    await board.page.close();
});

test("pupils answer the quiz's questions in its shapes, change their answer until it is shown, and wait at the end", async () => {
    const toolStateId = "genericQuiz_1700000000000";
    const { board, ann, bo, annID, boID, send } = await annAndBo("genericQuiz", toolStateId);
    const fromPupil = async (name) => (await board.next({
        toString: () => `(m) => m[0] === 36 && m[5].toolID === "genericQuiz" && m[5].name === ${JSON.stringify(name)}
            && m[5].type === "quizAnswer"`,
    }))[5];

    await send([annID, boID], "quizQuestion", { index: 0, count: 2, category: "multipleChoice",
        question: "Which bird cannot fly?", options: ["Robin", "Penguin", "Swallow", "Owl"], choose: 1, time: 0 });
    await ann.waitForSelector("#quiz-answers button");
    assert.equal(await ann.textContent("#quiz-question"), "Which bird cannot fly?");
    assert.equal(await ann.textContent("#quiz-counter"), "Question 1 / 2");
    assert.deepEqual(await ann.$$eval("#quiz-answers button", (b) => b.map((x) => x.textContent)),
        ["Robin", "Penguin", "Swallow", "Owl"]);
    assert.equal(await ann.$$eval("#quiz-answers svg", (shapes) => shapes.length), 4);
    const box = await ann.locator("#quiz-answers button >> nth=0").boundingBox();
    assert.ok(box.width >= 120 && box.height >= 90, "a child can hit it");
    assert.ok(await ann.$eval("#quiz-send", (b) => b.disabled), "nothing to send before a choice");
    await ann.click("#quiz-answers button >> nth=0");
    await ann.click("#quiz-answers button >> nth=1");
    assert.deepEqual(await ann.$$eval("#quiz-answers button.chosen", (b) => b.map((x) => x.textContent)),
        ["Penguin"], "one answer to choose: the last one counts");
    await ann.screenshot({ path: join(shots, "phone-quiz-question.png") });
    await ann.click("#quiz-send");
    const first = await fromPupil("Ann");
    assert.deepEqual(first.answer, [1]);
    assert.equal(first.index, 0);
    assert.ok(Number.isFinite(first.time) && first.time >= 0);
    assert.equal(await ann.textContent("#quiz-state"), "Answer sent. You can still change it.");
    await ann.click("#quiz-answers button >> nth=3");
    await ann.click("#quiz-send");
    assert.deepEqual((await fromPupil("Ann")).answer, [3]);

    await send([annID, boID], "quizReveal", { index: 0 });
    await bo.waitForFunction(() => document.querySelector("#quiz-state").textContent === "Zu spät – schau auf die Tafel.");
    assert.ok(await ann.$eval("#quiz-answers button", (b) => b.disabled));
    await bo.screenshot({ path: join(shots, "desktop-quiz-revealed.png") });

    await send([annID, boID], "quizQuestion", { index: 1, count: 2, category: "multipleChoice",
        question: "Welche legen Eier?", options: ["Huhn", "Katze", "Ente"], choose: 2, time: 20 });
    await bo.waitForFunction(() => document.querySelector("#quiz-question").textContent === "Welche legen Eier?");
    assert.equal(await bo.textContent("#quiz-state"), "Wähle 2 Antworten.");
    for (const nth of [0, 1, 2])
        await bo.click(`#quiz-answers button >> nth=${nth}`);
    assert.equal(await bo.$$eval("#quiz-answers button.chosen", (b) => b.length), 2, "no more than the right ones");
    await bo.click("#quiz-answers button >> nth=1");
    await bo.click("#quiz-answers button >> nth=2");
    await bo.screenshot({ path: join(shots, "desktop-quiz-question.png") });
    await bo.click("#quiz-send");
    assert.deepEqual((await fromPupil("Bo")).answer, [0, 2]);

    await send([annID, boID], "quizDone");
    await ann.waitForFunction(() => document.querySelector("#quiz-question").textContent === "The quiz is over!");
    await ann.screenshot({ path: join(shots, "phone-quiz-done.png") });
    await send([annID, boID], "quizStop", { waitScreen: true });
    await ann.waitForSelector("#waiting:not([hidden])");
    await bo.waitForSelector("#waiting:not([hidden])");
    await board.page.close();
});
