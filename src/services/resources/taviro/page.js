"use strict";
// The pupils' side of the classroom connection: joins a board's group by its code and a name, follows what the
// teacher does with the pupil, and answers the teacher's activities. It speaks the board's dialect of WAMP.

(function () {
    const HELLO = 1, WELCOME = 2, ABORT = 3, ERROR = 8, PUBLISH = 16, SUBSCRIBE = 32, SUBSCRIBED = 33,
        UNSUBSCRIBE = 34, UNSUBSCRIBED = 35, EVENT = 36;
    const texts = JSON.parse(document.getElementById("texts").textContent);
    const byId = (id) => document.getElementById(id);

    const pupil = {
        code: "",
        name: "",
        masterID: "",
        toolStateId: "",
        publishId: 0,
        paused: false,
        joined: false,
        /// Given by the broker at the first join and kept, also over a reload: by it alone the pupil comes back to
        /// her seat, and no one else takes it under her name.
        key: storedKey(),
    };
    let socket = null;
    let retryTimer = 0;
    let retryDelay = 1000;

    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = texts[element.dataset.text];
    for (const element of document.querySelectorAll("[data-title]"))
        element.title = element.ariaLabel = texts[element.dataset.title];

    /// The activities that a script of their own adds, by tool id; each takes the teacher's tool messages.
    const modules = {};

    function storedKey() {
        try {
            return sessionStorage.getItem("pupilKey") || "";
        } catch (error) {
            return "";
        }
    }

    function keepKey(key) {
        if (typeof key !== "string" || !key)
            return;
        pupil.key = key;
        try {
            sessionStorage.setItem("pupilKey", key);
        } catch (error) {
            // Without storage the key lasts as long as the page.
        }
    }

    function requestId() {
        const bytes = new Uint8Array(12);
        crypto.getRandomValues(bytes);
        return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
    }

    function show(section) {
        for (const element of document.querySelectorAll("main > section"))
            element.hidden = element.id !== section;
    }

    function showMessage(title, text, icon, offerAgain) {
        byId("message-title").textContent = title;
        byId("message-text").textContent = text || "";
        byId("message-icon").textContent = icon;
        byId("message-icon").className = "icon " + (offerAgain ? "stop" : "info");
        byId("again").hidden = !offerAgain;
        show("message");
    }

    function setPaused(paused) {
        pupil.paused = paused;
        byId("paused").hidden = !paused;
        // Nothing behind the overlay takes input while the pupil is paused.
        document.querySelector("main").inert = paused;
        if (paused && document.activeElement)
            document.activeElement.blur();
    }

    function formatCode(digits) {
        return digits.slice(0, 4) + " " + digits.slice(4);
    }

    function send(message) {
        if (socket && socket.readyState === WebSocket.OPEN)
            socket.send(JSON.stringify(message));
    }

    /// Sends one of the pupil's tool messages to the teacher, who acknowledges its publish id.
    function publish(toolID, fields) {
        pupil.publishId += 1;
        const body = Object.assign({}, fields, { name: pupil.name, toolID: toolID, publish_id: pupil.publishId });
        const options = pupil.masterID ? { subscriptions: [pupil.masterID] } : {};
        send([PUBLISH, requestId(), options, "tool", [], body]);
        return pupil.publishId;
    }

    function connect() {
        clearTimeout(retryTimer);
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        const link = new WebSocket(scheme + location.host + "/");
        socket = link;
        link.onopen = () => {
            const details = { name: pupil.name };
            if (pupil.toolStateId)
                details.toolStateId = pupil.toolStateId;
            if (pupil.key)
                details.pupilKey = pupil.key;
            send([HELLO, "Taviro", details]);
        };
        link.onmessage = (event) => {
            if (link !== socket)
                return;
            let message;
            try {
                message = JSON.parse(event.data);
            } catch (error) {
                return;
            }
            if (Array.isArray(message))
                receive(message);
        };
        link.onclose = () => {
            if (link !== socket)
                return;
            socket = null;
            lost();
        };
    }

    function leave() {
        const link = socket;
        socket = null;
        clearTimeout(retryTimer);
        if (link)
            link.close(1000);
        byId("reconnecting").hidden = true;
        byId("status").hidden = true;
        setPaused(false);
        pupil.joined = false;
    }

    /// A drop while in the group: join again, with the name and the last tool state, until it works or ends.
    function lost() {
        if (!pupil.joined) {
            failJoin(texts.noConnection);
            return;
        }
        byId("reconnecting").hidden = false;
        retryTimer = setTimeout(connect, retryDelay);
        retryDelay = Math.min(retryDelay * 2, 8000);
    }

    function failJoin(text) {
        leave();
        byId("join-button").disabled = false;
        byId("join-button").textContent = texts.join;
        const error = byId("join-error");
        error.textContent = text;
        error.hidden = false;
        show("join");
    }

    function receive(message) {
        const type = message[0];
        if (type === WELCOME) {
            if (message[2] && typeof message[2] === "object")
                keepKey(message[2].pupilKey);
            send([SUBSCRIBE, requestId(), {}, pupil.code]);
        } else if (type === SUBSCRIBED) {
            const first = !pupil.joined;
            pupil.joined = true;
            retryDelay = 1000;
            byId("reconnecting").hidden = true;
            byId("status-code").textContent = formatCode(pupil.code);
            byId("status-name").textContent = pupil.name;
            byId("status").hidden = false;
            if (first)
                show("waiting");
        } else if (type === ERROR || type === ABORT) {
            refused(String(type === ERROR ? message[3] : message[2]));
        } else if (type === UNSUBSCRIBED) {
            end(texts.ended, "■");
        } else if (type === EVENT && message[5] && typeof message[5] === "object") {
            const body = message[5];
            if (body.event === "controller")
                controller(body);
            else if (body.event === "tool")
                tool(body);
            else if (body.event === "ack")
                for (const module of Object.values(modules))
                    if (module.acknowledged)
                        module.acknowledged(body);
        }
    }

    function refused(error) {
        if (pupil.joined) {
            // Joining again: the group may have ended meanwhile; else the teacher or the old link is not back yet.
            if (error === "error.broker.subscribe.no_subscription")
                end(texts.ended, "■");
            else if (socket)
                socket.close();
            return;
        }
        const reasons = {
            "error.broker.subscribe.no_subscription": texts.noSuchGroup,
            "error.router.no_master_connection": texts.teacherAway,
            "error.broker.subscribe.name_taken": texts.nameTaken,
            "error.broker.subscribe.too_many_attempts": texts.tooManyCodes,
            "error.broker.subscribe.too_many_joins": texts.tooManyJoins,
            "error.broker.subscribe.too_many_pupils": texts.tooManyPupils,
            "error.broker.subscribe.group_full": texts.groupFull,
            "error.broker.invalid_name": texts.badName,
        };
        failJoin(reasons[error] || texts.noConnection);
    }

    function end(title, icon) {
        leave();
        for (const module of Object.values(modules))
            module.end();
        showMessage(title, "", icon, true);
    }

    function controller(body) {
        if (body.action === "masterID" && typeof body.masterID === "string")
            pupil.masterID = body.masterID;
        else if (body.action === "pause")
            setPaused(true);
        else if (body.action === "unpause")
            setPaused(false);
        else if (body.action === "disconnect")
            end(texts.kicked, "✕");
        else if (body.action === "close")
            end(texts.ended, "■");
    }

    function tool(body) {
        if (typeof body.toolStateId === "string")
            pupil.toolStateId = body.toolStateId;
        const module = modules[body.toolID];
        if (module) {
            module.receive(body);
            return;
        }
        showMessage(texts.unsupported, texts.lookAtBoard, "i", false);
    }

    byId("code").addEventListener("input", (event) => {
        const digits = event.target.value.replace(/\D/g, "").slice(0, 8);
        event.target.value = digits.length > 4 ? formatCode(digits) : digits;
    });

    byId("join-form").addEventListener("submit", (event) => {
        event.preventDefault();
        const digits = byId("code").value.replace(/ /g, "");
        const name = byId("name").value.trim();
        const error = byId("join-error");
        error.hidden = true;
        if (!/^\d{8}$/.test(digits)) {
            failJoin(texts.badCode);
            byId("code").focus();
            return;
        }
        if (!name || Array.from(name).length > 40) {
            failJoin(texts.badName);
            byId("name").focus();
            return;
        }
        Object.assign(pupil, { code: digits, name: name, masterID: "", toolStateId: "", publishId: 0, joined: false });
        byId("join-button").disabled = true;
        byId("join-button").textContent = texts.joining;
        connect();
    });

    byId("again").addEventListener("click", () => {
        byId("join-button").disabled = false;
        byId("join-button").textContent = texts.join;
        byId("join-error").hidden = true;
        show("join");
        byId("code").focus();
    });

    /// What an activity's script may use of the page.
    window.taviroPage = {
        texts: texts,
        show: show,
        /// A screen of its own with a title, a line of text and an icon, as the end of a tool's question.
        message: (title, text, icon) => showMessage(title, text, icon, false),
        publish: publish,
        /// Whether the teacher has paused the pupil.
        paused: () => pupil.paused,
        /// The name the pupil joined under.
        name: () => pupil.name,
        /// The code of the group the pupil joined.
        group: () => pupil.code,
        register: (toolID, module) => {
            modules[toolID] = module;
        },
    };

    window.addEventListener("pagehide", () => {
        if (socket && pupil.joined)
            send([UNSUBSCRIBE, pupil.code]);
    });
})();
