"use strict";
// The pupils' side of the words that the mind map and the word cloud collect: the teacher's question arrives, and
// the pupil sends one word of at most twenty characters at a time. A pause holds the field; the end of the question
// thanks the pupil on a screen of its own.

(function () {
    const TOOL = "genericInput";
    const MAX_WORD = 20;
    const page = window.taviroPage;
    const texts = page.texts;
    const byId = (id) => document.getElementById(id);
    /// The question being answered, and the publish id of the word that waits for its ack.
    let question = null;
    let answerWaiting = 0;

    function setAnswerState(text, sent) {
        const state = byId("answer-state");
        state.textContent = text;
        state.className = "hint" + (sent ? " sent" : "");
    }

    function setWaiting(waiting) {
        byId("answer").disabled = waiting;
        byId("answer-button").disabled = waiting;
        setAnswerState(waiting ? texts.answersPaused : "", false);
    }

    byId("answer").maxLength = MAX_WORD;
    byId("answer-form").addEventListener("submit", (event) => {
        event.preventDefault();
        const word = Array.from(byId("answer").value.trim()).slice(0, MAX_WORD).join("");
        if (!word || page.paused() || question === null)
            return;
        answerWaiting = page.publish(TOOL, { tag: word });
        byId("answer").value = "";
        setAnswerState(texts.sending, false);
    });

    page.register(TOOL, {
        receive(body) {
            if (body.type === "newQuestion") {
                question = String(body.question || "");
                byId("question-text").textContent = question || texts.noQuestionText;
                byId("answer").value = "";
                setWaiting(false);
                page.show("question");
            } else if (body.type === "waitScreen" && question !== null) {
                setWaiting(body.active === true);
            } else if (body.type === "noQuestion") {
                question = null;
                page.message(texts.wordsClosed, texts.wordsClosedInfo, "✓");
            }
        },
        acknowledged(body) {
            if (answerWaiting && body.publish_id === answerWaiting) {
                answerWaiting = 0;
                setAnswerState(texts.sent, true);
            }
        },
        end() {
            question = null;
            answerWaiting = 0;
        },
    });
})();
