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

    let race = null;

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
        race = { id: body.toolStateId, questions, at: 0, right: 0, judged: 0, started: 0, asking: null };
        page.publish(TOOL, { type: "questionsRecieved" });
        showNotice(texts.raceReady, texts.raceReadyInfo);
    }

    function start() {
        if (!race)
            return;
        race.started = performance.now();
        race.at = 0;
        race.judged = 0;
        race.asking = null;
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
        if (!race || !race.started || page.paused() || (race.asking && performance.now() - race.askedAt < ASK_WAIT))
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
        showQuestion();
        if (race.at >= 0 && race.at < race.questions.length)
            byId("race-state").textContent = body.right === true ? texts.raceRight : texts.raceWrong;
    }

    function ranking(body) {
        const places = body.client && typeof body.client === "object" ? body.client : {};
        const place = places[page.name()];
        if (race && Number.isInteger(place))
            byId("race-place").textContent = texts.racePlace + " " + (place + 1);
    }

    function finished(body) {
        const winners = body.quizWinners && typeof body.quizWinners === "object" ? body.quizWinners : {};
        race = null;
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
                start();
            else if (body.type === "answerChecked")
                checked(body);
            else if (body.type === "ranking")
                ranking(body);
            else if (body.type === "finishedRace")
                finished(body);
            else if (body.type === "raceInProgress") {
                // A device that is in this race and came back goes on with it.
                if (!race || race.id !== body.toolStateId)
                    showNotice(texts.raceInProgress, texts.raceInProgressInfo);
            } else if (body.type === "stopRace") {
                race = null;
                byId("race-place").textContent = "";
                page.show("waiting");
            }
        },
        end() {
            race = null;
        },
        /// The question shown, counted from 0, and the right answers so far; null outside a race.
        progress: () => (race ? { at: race.at, right: race.right } : null),
    });
})();
