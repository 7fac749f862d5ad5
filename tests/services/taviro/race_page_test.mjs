// The race screen of the pupils' page in Debian's Chromium: a teacher, played by a script in another tab on the same
// services, runs a race as the board does, and pupils answer it on a phone and a desktop.
//
// Usage: node race_page_test.mjs VISTREL_SERVICES [SCREENSHOT_FOLDER]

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

const QUESTIONS = [
    { question: "7 x 3  =", answers: [24, 21, 18, 27], solution: 21 },
    { question: "@ + 4  = 9", answers: [5, 4, 6, 3], solution: 5 },
];

test("pupils confirm the questions, answer with big buttons, see their place and the podium", async () => {
    const board = await teacher();
    const ann = await pupilPage("en_GB", true);
    const bo = await pupilPage("de_DE", false);
    await joinGroup(ann, board.code, "Ann");
    const annID = (await board.welcome("Ann")).subscription;
    await joinGroup(bo, board.code, "Bo");
    const boID = (await board.welcome("Bo")).subscription;
    const toolStateId = "582_1700000000000";
    const send = (ids, type, fields = {}) => Promise.all(ids.map((id) => board.toPupil(id, "tool", {
        type, ...fields, toolID: "genericRace", toolStateId, sessionID: board.session,
    })));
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

    await ann.click("#race-answers button >> nth=0");
    const wrong = await fromPupil("Ann", "answer");
    assert.equal(wrong.correctSolution, 0);
    assert.ok(await ann.$eval("#race-answers button", (b) => b.disabled));
    await ann.click("#race-answers button >> nth=1");
    const right = await fromPupil("Ann", "answer");
    assert.equal(right.correctSolution, 1);
    assert.ok(Number.isFinite(right.ticks) && right.ticks >= 0);
    await ann.waitForFunction(() => document.querySelector("#race-question").textContent === "▢ + 4 = 9");

    await send([annID, boID], "ranking", { nrOfClients: 2, client: { Ann: 0, Bo: 1 } });
    await bo.waitForFunction(() => document.querySelector("#race-place").textContent.endsWith("2"));
    assert.equal(await ann.textContent("#race-place"), "Your place: 1");
    await bo.screenshot({ path: join(shots, "desktop-race-question.png") });

    // A device that came back into its own race goes on; the notice is for others.
    await send([annID], "raceInProgress");
    await ann.waitForTimeout(300);
    assert.equal(await ann.textContent("#race-question"), "▢ + 4 = 9");

    await ann.click("#race-answers button >> nth=0");
    assert.equal((await fromPupil("Ann", "answer")).correctSolution, 1);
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
