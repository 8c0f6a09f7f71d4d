// The page around the game: its storage, its dialogs, new tabs and the
// canvas fitted to the window. Runs before the program (emcc --pre-js).
var QuiltoPage = (function () {
  var home = "/home/web_user";
  var saving = null;   // the sync under way
  var again = false;   // files changed while it ran

  // The home folder lives in IndexedDB: each change to it is written there
  // at once, since a page is closed without an end.
  var queued = null;    // a sync asked for in this turn of the page
  // One sync after the program's turn: a file written and renamed over the
  // old one in the same turn is stored once, as it ends up.
  function saveSoon() {
    if (!queued) queued = new Promise(function (done) {
      setTimeout(function () { queued = null; save().then(done); }, 0);
    });
    return queued;
  }
  function save() {
    if (saving) { again = true; return saving; }
    saving = new Promise(function (done) {
      FS.syncfs(false, function (error) {
        if (error) console.warn("Quilto: settings not saved: " + error);
        done();
      });
    }).then(function () {
      saving = null;
      if (again) { again = false; return save(); }
    });
    return saving;
  }
  function inHome(path) { return typeof path === "string" && path.indexOf(home + "/") === 0; }
  function watchHome() {
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      var written = stream && stream.path && inHome(stream.path) && (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (written) saveSoon();
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (inHome(from) || inHome(to)) saveSoon();
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(this, arguments);
      if (inHome(path)) saveSoon();
      return result;
    };
  }
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mount(IDBFS, {}, home);
    addRunDependency("quilto-home");
    FS.syncfs(true, function (error) {
      if (error) console.warn("Quilto: stored settings not read: " + error);
      watchHome();
      removeRunDependency("quilto-home");
    });
  });

  // The frame at its own pixels where it fits, else scaled down to fit.
  function fitCanvas() {
    var canvas = Module.canvas;
    if (!canvas || !canvas.width) return;
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.min(1 / ratio, window.innerWidth / canvas.width, window.innerHeight / canvas.height);
    canvas.style.width = Math.floor(canvas.width * scale) + "px";
    canvas.style.height = Math.floor(canvas.height * scale) + "px";
  }
  window.addEventListener("resize", fitCanvas);
  if (window.matchMedia) {
    // A move to a screen of another density changes the ratio, not the size.
    var watchRatio = function () {
      window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
        .addEventListener("change", function () { fitCanvas(); watchRatio(); }, { once: true });
    };
    watchRatio();
  }
  Module.postRun = (Module.postRun || []).concat(function () {
    new MutationObserver(fitCanvas).observe(Module.canvas, { attributes: true, attributeFilter: ["width", "height"] });
    fitCanvas();
  });

  // Browsers hold sound until the player first clicks or types.
  function wakeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  ["pointerdown", "keydown", "touchend"].forEach(function (type) {
    window.addEventListener(type, wakeAudio, true);
  });

  // A question in the page with the game's own button labels; resolves to
  // the index of the chosen button.
  function ask(title, text, labels, onReturn, onEscape) {
    return new Promise(function (answer) {
      var cover = document.createElement("div");
      cover.className = "quilto-cover";
      var box = document.createElement("div");
      box.className = "quilto-box";
      box.setAttribute("role", "dialog");
      box.setAttribute("aria-modal", "true");
      box.setAttribute("aria-label", title);
      var words = document.createElement("p");
      words.textContent = text;
      box.appendChild(words);
      var row = document.createElement("div");
      row.className = "quilto-buttons";
      var buttons = labels.map(function (label, i) {
        var button = document.createElement("button");
        button.type = "button";
        button.textContent = label;
        button.addEventListener("click", function () { finish(i); });
        row.appendChild(button);
        return button;
      });
      box.appendChild(row);
      cover.appendChild(box);
      document.body.appendChild(cover);
      // Keys answer the dialog and never reach the game behind it; their
      // releases do, so the game sees no key stuck down.
      function keys(event) {
        if (event.key === "Enter" && onReturn >= 0) finish(onReturn);
        else if (event.key === "Escape" && onEscape >= 0) finish(onEscape);
        else if (event.key === "Tab" || event.key === " ") return;
        event.stopPropagation();
        if (event.key !== "Tab" && event.key !== " ") event.preventDefault();
      }
      window.addEventListener("keydown", keys, true);
      window.addEventListener("keypress", keys, true);
      function finish(i) {
        window.removeEventListener("keydown", keys, true);
        window.removeEventListener("keypress", keys, true);
        cover.remove();
        if (Module.canvas) Module.canvas.focus();
        answer(i);
      }
      (buttons[onReturn] || buttons[0]).focus();
    });
  }

  // 0 shown, 1 no such file, 2 the browser refused the tab.
  function openFile(path) {
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return 1; }
    var type = /\.html?$/i.test(path) ? "text/html" : "application/octet-stream";
    var url = URL.createObjectURL(new Blob([bytes], { type: type }));
    var tab = window.open(url, "_blank");
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return tab ? 0 : 2;
  }

  // Full screen for the whole page, asked from the game's turn right after
  // the key or click (browsers allow it for a few seconds after one). When
  // the browser leaves it (Escape, or a refusal), the game is told by its own
  // full-screen key, so that it sizes the frame for the window again.
  var wanted = false;
  function pressFullScreenKey() {
    ["keydown", "keyup"].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, { key: "F11", code: "F11", keyCode: 122, which: 122 }));
    });
  }
  document.addEventListener("fullscreenchange", function () {
    if (!document.fullscreenElement && wanted) { wanted = false; pressFullScreenKey(); }
  });
  function fullScreen(on) {
    var root = document.documentElement;
    if (!root.requestFullscreen) return false;
    wanted = on;
    if (on) {
      if (!document.fullscreenElement) root.requestFullscreen().catch(function () {
        if (wanted) { wanted = false; pressFullScreenKey(); }
      });
    } else if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    }
    return true;
  }

  function fullScreenSettled(on) {
    return !document.documentElement.requestFullscreen || !!document.fullscreenElement === !!on;
  }

  // Quitting shows the title again once the settings are stored.
  function startAgain() {
    save().then(function () { location.reload(); });
  }

  return { ask: ask, openFile: openFile, startAgain: startAgain, save: save, fullScreen: fullScreen,
           fullScreenSettled: fullScreenSettled };
})();
