"use strict";
// The pupils' side of the board's race games: the device takes the questions and confirms them, shows one question
// at a time with four big buttons once the race starts, reports the choice to the board, which judges and times it
// and says which question comes next (one answered wrong comes again after the others), and shows the pupil's place
// and, at the end, the podium.

(function () {
    const TOOL = "genericRace";
    const page = window.taviroPage;
    const texts = page.texts;
    const byId = (id) => document.getElementById(id);
    /// The board sends questions and answers as the pupils read them; anything else is not shown.
    const MOST_QUESTIONS = 100;
    /// How long a choice waits for the board's judgement before another may go, in milliseconds.
    const ASK_WAIT = 5000;
    /// Where the page keeps the race it confirmed, so that a pupil whose page was left or reloaded goes on with it.
    const KEPT = "race";

    let race = null;

    /// The race as it is kept: its id, the group and name it was confirmed under, its questions and the progress.
    function keep() {
        try {
            if (!race) {
                sessionStorage.removeItem(KEPT);
                return;
            }
            sessionStorage.setItem(KEPT, JSON.stringify({ id: race.id, group: page.group(), name: page.name(),
                questions: race.questions, at: race.at, right: race.right, judged: race.judged,
                startedAt: race.startedAt }));
        } catch (error) {
            // Without storage the race lasts as long as the page.
        }
    }

    /// The kept race when it is the one with that id, confirmed in this group under this name; else null.
    function kept(id) {
        let stored = null;
        try {
            stored = JSON.parse(sessionStorage.getItem(KEPT) || "null");
        } catch (error) {
            return null;
        }
        if (!stored || typeof id !== "string" || stored.id !== id || stored.group !== page.group() ||
            stored.name !== page.name() || !Array.isArray(stored.questions) || stored.questions.length === 0 ||
            stored.questions.length > MOST_QUESTIONS || !stored.questions.every(validQuestion) ||
            !Number.isInteger(stored.at) || !Number.isInteger(stored.right) || !Number.isInteger(stored.judged))
            return null;
        return stored;
    }

    /// Takes up the kept race of that id again, where the pupil was; false when there is none.
    function resume(id) {
        const stored = kept(id);
        if (!stored)
            return false;
        const startedAt = Number.isFinite(stored.startedAt) ? stored.startedAt : 0;
        race = { id, questions: stored.questions, at: stored.at, right: stored.right, judged: stored.judged,
            startedAt, started: startedAt ? performance.now() - Math.max(0, Date.now() - startedAt) : 0,
            asking: null };
        if (startedAt)
            showQuestion();
        else
            showNotice(texts.raceReady, texts.raceReadyInfo);
        return true;
    }

    function validQuestion(item) {
        return item && typeof item.question === "string" && Array.isArray(item.answers) &&
            item.answers.length > 0 && item.answers.length <= 8 && item.answers.every((a) => Number.isFinite(a));
    }

    function readable(line) {
        // The board's line ends in two blanks and "=", and a blot stands for the hidden number.
        return line.replace(/\s+/g, " ").replace(/@/g, "▢").trim();
    }

    function showNotice(title, text) {
        byId("race-question").hidden = true;
        byId("race-answers").replaceChildren();
        byId("race-podium").hidden = true;
        byId("race-title").textContent = title;
        byId("race-state").textContent = text || "";
        page.show("race");
    }

    function receiveQuestions(body) {
        const questions = Array.isArray(body.questions) ? body.questions.slice(0, MOST_QUESTIONS) : [];
        if (!questions.every(validQuestion) || questions.length === 0)
            return;
        race = { id: body.toolStateId, questions, at: 0, right: 0, judged: 0, started: 0, startedAt: 0, asking: null };
        keep();
        page.publish(TOOL, { type: "questionsRecieved" });
        showNotice(texts.raceReady, texts.raceReadyInfo);
    }

    /// Whether the page holds the race of that id, taking up the kept one when it does not yet.
    function holds(id) {
        return (race && race.id === id) || resume(id);
    }

    function start(body) {
        if (!holds(body.toolStateId))
            return;
        race.started = performance.now();
        race.startedAt = Date.now();
        race.at = 0;
        race.judged = 0;
        race.asking = null;
        keep();
        byId("race-state").textContent = "";
        showQuestion();
    }

    function showQuestion() {
        const answers = byId("race-answers");
        answers.replaceChildren();
        byId("race-podium").hidden = true;
        if (race.at < 0 || race.at >= race.questions.length) {
            byId("race-question").hidden = true;
            byId("race-title").textContent = texts.raceFinished;
            byId("race-state").textContent = texts.raceFinishedInfo;
            page.show("race");
            return;
        }
        const question = race.questions[race.at];
        byId("race-title").textContent =
            texts.raceQuestion + " " + Math.min(race.right + 1, race.questions.length) + " / " + race.questions.length;
        byId("race-question").hidden = false;
        byId("race-question").textContent = readable(question.question);
        question.answers.forEach((value) => {
            const element = document.createElement("button");
            element.type = "button";
            element.className = "race-answer";
            element.textContent = String(value);
            element.addEventListener("click", () => choose(value, element));
            answers.append(element);
        });
        page.show("race");
    }

    function choose(value, element) {
        // One choice for each question asked: the board says whether it was right before the next one goes, and a
        // choice sent again, its word lost on the way, only asks for that word again.
        if (!race || !race.startedAt || page.paused() || (race.asking && performance.now() - race.askedAt < ASK_WAIT))
            return;
        race.asking = element;
        race.askedAt = performance.now();
        page.publish(TOOL, { type: "answer", question: race.at, ask: race.judged, answer: value,
            ticks: Math.round(performance.now() - race.started) });
    }

    function checked(body) {
        if (!race || !race.asking || body.question !== race.at)
            return;
        if (!Number.isInteger(body.next) || !Number.isInteger(body.ask))
            return;
        race.asking = null;
        race.judged = body.ask;
        race.at = body.next;
        if (body.right === true)
            race.right += 1;
        keep();
        showQuestion();
        if (race.at >= 0 && race.at < race.questions.length)
            byId("race-state").textContent = body.right === true ? texts.raceRight : texts.raceWrong;
    }

    function ranking(body) {
        const places = body.client && typeof body.client === "object" ? body.client : {};
        const place = places[page.name()];
        if (!Number.isInteger(place))
            return;
        // A ranking that names the pupil says that her race still runs with her in it: one whose page was left
        // goes on where she was.
        if (!holds(body.toolStateId))
            return;
        if (!race.startedAt)
            start(body);
        byId("race-place").textContent = texts.racePlace + " " + (place + 1);
    }

    function finished(body) {
        const winners = body.quizWinners && typeof body.quizWinners === "object" ? body.quizWinners : {};
        race = null;
        keep();
        showNotice(texts.raceOver, "");
        byId("race-place").textContent = "";
        byId("race-podium").hidden = false;
        ["winner1", "winner2", "winner3"].forEach((key, index) => {
            byId("race-" + key).textContent = typeof winners[key] === "string" ? winners[key] : "";
            byId("race-step" + (index + 1)).hidden = !winners[key];
        });
    }

    page.register(TOOL, {
        receive(body) {
            if (body.type === "processQuestions")
                receiveQuestions(body);
            else if (body.type === "startRace")
                start(body);
            else if (body.type === "answerChecked")
                checked(body);
            else if (body.type === "ranking")
                ranking(body);
            else if (body.type === "finishedRace")
                finished(body);
            else if (body.type === "raceInProgress") {
                // A device that is in this race goes on with it, one that came back as soon as a ranking names it
                // (the race may have ended while it was away); the notice is for the others.
                if ((!race || race.id !== body.toolStateId) && !kept(body.toolStateId)) {
                    race = null;
                    showNotice(texts.raceInProgress, texts.raceInProgressInfo);
                } else if (!race) {
                    const stored = kept(body.toolStateId);
                    if (!stored.startedAt)
                        resume(body.toolStateId);
                }
            } else if (body.type === "stopRace") {
                race = null;
                keep();
                byId("race-place").textContent = "";
                page.show("waiting");
            }
        },
        end() {
            race = null;
            keep();
        },
        /// The question shown, counted from 0, and the right answers so far; null outside a race.
        progress: () => (race ? { at: race.at, right: race.right } : null),
    });
})();
