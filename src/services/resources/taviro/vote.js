"use strict";
// The pupils' side of the board's vote: the teacher's question arrives as a kind of answer, and the pupil taps one
// of its big buttons. The last tap counts; the pupil may change it until the teacher stops the vote.

(function () {
    const TOOL = "voteApp";
    const page = window.taviroPage;
    const texts = page.texts;
    const byId = (id) => document.getElementById(id);
    const answers = byId("vote-answers");
    const state = byId("vote-state");

    /// The labels of the two-answer kinds, in answer order.
    const TWO_ANSWERS = {
        jaNee: ["VoteJa", "VoteNee"],
        waarNietWaar: ["VoteWaar", "VoteNietWaar"],
        eensOneens: ["VoteEens", "VoteOnees"],
        goedFout: ["VoteGoed", "VoteFout"],
    };
    /// The names of the board's answer colours.
    const COLOUR_NAMES = {
        "0,177,190": "colorBlue",
        "131,220,0": "colorGreen",
        "255,170,0": "colorOrange",
        "207,0,0": "colorRed",
        "98,37,184": "colorPurple",
        "252,65,238": "colorPink",
    };
    /// More answers than a vote can have are not shown.
    const MOST_ANSWERS = 26;

    let chosen = -1;

    function clear() {
        chosen = -1;
        answers.replaceChildren();
        state.textContent = "";
    }

    function button(index, className) {
        const element = document.createElement("button");
        element.type = "button";
        element.className = "vote-answer " + className;
        element.setAttribute("aria-pressed", "false");
        element.addEventListener("click", () => choose(index, element));
        answers.append(element);
        return element;
    }

    /// "r,g,b" in decimal, or null.
    function colour(text) {
        const parts = String(text).split(",").map((part) => Number(part.trim()));
        if (parts.length !== 3 || !parts.every((part) => Number.isInteger(part) && part >= 0 && part <= 255))
            return null;
        return parts;
    }

    function start(body) {
        clear();
        const data = typeof body.quizTypeData === "string" ? body.quizTypeData : "";
        if (TWO_ANSWERS[body.quizType]) {
            answers.className = "vote-answers two";
            TWO_ANSWERS[body.quizType].forEach((key, index) => {
                button(index, "word").textContent = texts[key];
            });
        } else if (body.quizType === "multipleChoice") {
            const letters = data.split(",").slice(0, MOST_ANSWERS);
            answers.className = "vote-answers letters";
            letters.forEach((letter, index) => {
                button(index, "letter").textContent = letter;
            });
        } else if (body.quizType === "multipleChoiceColor") {
            answers.className = "vote-answers colours";
            data.split("_").slice(0, MOST_ANSWERS).forEach((text, index) => {
                const element = button(index, "colour");
                const rgb = colour(text);
                const name = rgb && COLOUR_NAMES[rgb.join(",")];
                element.style.setProperty("--swatch", rgb ? `rgb(${rgb.join(",")})` : "#cccccc");
                element.setAttribute("aria-label", name ? texts[name] : texts.voteColour + " " + (index + 1));
                element.title = element.getAttribute("aria-label");
            });
        } else {
            return false;
        }
        byId("vote-question").textContent = texts.voteQuestion;
        page.show("vote");
        return true;
    }

    function choose(index, element) {
        if (page.paused())
            return;
        chosen = index;
        for (const other of answers.children)
            other.setAttribute("aria-pressed", other === element ? "true" : "false");
        page.publish(TOOL, { type: "quizAnswer", voteIndex: index });
        state.textContent = texts.voteSent;
    }

    page.register(TOOL, {
        receive(body) {
            if (body.type === "voteReady") {
                if (!start(body))
                    page.show("waiting");
            } else if (body.type === "voteDone") {
                clear();
                page.show("waiting");
            }
        },
        end() {
            clear();
        },
        /// The answer tapped last, -1 for none.
        chosen: () => chosen,
    });
})();
