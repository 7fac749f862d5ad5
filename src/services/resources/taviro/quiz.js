"use strict";
// The pupils' side of the board's quiz: each question with its answers as big buttons in the board's shapes and
// colours. The pupil chooses as many as the question has right ones and sends them, with the time since the question
// came; until the teacher shows the answer the choice can still be changed and sent again.

(function () {
    const TOOL = "genericQuiz";
    const page = window.taviroPage;
    const texts = page.texts;
    const byId = (id) => document.getElementById(id);
    const MOST_OPTIONS = 4;
    const MOST_TEXT = 500;
    /// The board's answer shapes, in a 400 by 400 box, in option order.
    const SHAPES = [
        "M400 0 400 400 0 400 0 0Z",
        "M0 400 200 0 400 400Z",
        "M200 0A200 200 0 1 1 199.9 0Z",
        "M250 141 400 145 281 237 324 380 200 295 76 380 119 237 0 145 150 141 200 0Z",
    ];

    let question = null;

    function valid(body) {
        return Number.isInteger(body.index) && body.index >= 0 && typeof body.question === "string" &&
            Array.isArray(body.options) && body.options.length <= MOST_OPTIONS &&
            body.options.every((option) => typeof option === "string");
    }

    function shape(index) {
        const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
        svg.setAttribute("viewBox", "-20 -20 440 440");
        svg.setAttribute("aria-hidden", "true");
        svg.classList.add("quiz-shape");
        const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
        path.setAttribute("d", SHAPES[index]);
        svg.append(path);
        return svg;
    }

    function show(body) {
        if (!valid(body))
            return;
        question = { index: body.index, choose: Math.max(1, Math.min(MOST_OPTIONS, body.choose | 0)),
            shownAt: performance.now(), chosen: new Set(), sent: false, open: body.category !== "multipleChoice" };
        byId("quiz-counter").textContent = texts.quizQuestion + " " + (body.index + 1) +
            (Number.isInteger(body.count) ? " / " + body.count : "");
        byId("quiz-question").textContent = body.question.slice(0, MOST_TEXT);
        const answers = byId("quiz-answers");
        answers.replaceChildren();
        body.options.forEach((text, index) => {
            const button = document.createElement("button");
            button.type = "button";
            button.className = "quiz-answer quiz-answer-" + index;
            button.setAttribute("aria-pressed", "false");
            button.append(shape(index));
            const label = document.createElement("span");
            label.textContent = text.slice(0, MOST_TEXT);
            button.append(label);
            button.addEventListener("click", () => choose(index));
            answers.append(button);
        });
        byId("quiz-send").hidden = question.open;
        byId("quiz-send").disabled = true;
        byId("quiz-state").textContent = question.open ? texts.quizTalk
            : question.choose > 1 ? texts.quizChooseMany.replace("%1", question.choose) : texts.quizChooseOne;
        page.show("quiz");
    }

    function choose(index) {
        if (!question || question.open || question.revealed || page.paused())
            return;
        if (question.choose === 1)
            question.chosen = new Set([index]);
        else if (question.chosen.has(index))
            question.chosen.delete(index);
        else if (question.chosen.size < question.choose)
            question.chosen.add(index);
        document.querySelectorAll(".quiz-answer").forEach((button, at) => {
            button.classList.toggle("chosen", question.chosen.has(at));
            button.setAttribute("aria-pressed", String(question.chosen.has(at)));
        });
        byId("quiz-send").disabled = question.chosen.size === 0;
    }

    function send() {
        if (!question || question.revealed || question.chosen.size === 0 || page.paused())
            return;
        page.publish(TOOL, { type: "quizAnswer", index: question.index, answer: Array.from(question.chosen).sort(),
            time: Math.round(performance.now() - question.shownAt) });
        question.sent = true;
        byId("quiz-state").textContent = texts.quizSent;
    }

    function reveal(body) {
        if (!question || body.index !== question.index)
            return;
        question.revealed = true;
        document.querySelectorAll(".quiz-answer").forEach((button) => { button.disabled = true; });
        byId("quiz-send").hidden = true;
        byId("quiz-state").textContent = question.sent || question.open ? texts.quizLook : texts.quizTooLate;
    }

    function notice(title, text) {
        question = null;
        byId("quiz-counter").textContent = "";
        byId("quiz-question").textContent = title;
        byId("quiz-answers").replaceChildren();
        byId("quiz-send").hidden = true;
        byId("quiz-state").textContent = text;
        page.show("quiz");
    }

    byId("quiz-send").addEventListener("click", send);

    page.register(TOOL, {
        receive(body) {
            if (body.type === "quizQuestion")
                show(body);
            else if (body.type === "quizReveal")
                reveal(body);
            else if (body.type === "quizDone")
                notice(texts.quizOver, texts.quizOverInfo);
            else if (body.type === "quizStop") {
                question = null;
                page.show("waiting");
            }
        },
        end() {
            question = null;
        },
        /// The question shown and what is chosen; null outside a question.
        progress: () => (question ? { index: question.index, chosen: Array.from(question.chosen), sent: question.sent }
            : null),
    });
})();
