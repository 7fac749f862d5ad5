// The pupils' page of vistrel-services in Debian's Chromium: a teacher, played by a script in another tab on the same
// services, runs a group, and pupils join it from the page at phone and desktop size.
//
// Usage: node page_test.mjs VISTREL_SERVICES [SCREENSHOT_FOLDER]

import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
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
    services = spawn(program, ["--data-dir", dataDir, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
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
    await board.say([1, "Taviro", { name: "ZendrikVistrel", assumedMaster: true }]);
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
    await page.goto(`${origin}/${locale}/taviro`);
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
