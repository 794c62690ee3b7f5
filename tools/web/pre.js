// Runs before the game starts: saved progress comes back from the browser's
// storage, and a play script named in the page's address is fetched.
//   cosmetics-workshop.html?script=tests/web/menu.play&max-seconds=60&lang=de
// The drawing buffer is the canvas's CSS size times the pixel ratio, but at
// most about 2.1 million pixels: the images are drawn at that resolution and
// the memory grows with it (a phone at ratio 3, 1755x1170, stays whole; a
// tablet at ratio 2 draws at 1.73). SDL reads the ratio from the page.
var cwPixelBudget = 2.1e6;
var cwRealRatio = (function () {
  var d = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
          Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  return d && d.get ? function () { return d.get.call(window); } : function () { return 1; };
})();
Module['cwPixelRatio'] = function () {
  var w = Math.floor(Math.min(innerWidth, innerHeight * 1.5)), h = Math.floor(w / 1.5);
  return Math.min(cwRealRatio() || 1, Math.sqrt(cwPixelBudget / Math.max(1, w * h)));
};
Module['cwPixelBudget'] = cwPixelBudget;
Module['cwRealRatio'] = cwRealRatio;
Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: Module['cwPixelRatio'] });

Module['arguments'] = Module['arguments'] || [];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var params = new URLSearchParams(location.search);
  // SDL's pref path lives under /libsdl; IndexedDB keeps it between visits.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('cw-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saved progress could not be read: ' + err);
    removeRunDependency('cw-storage');
  });
  var script = params.get('script');
  if (script) {
    addRunDependency('cw-script');
    fetch(script).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.text();
    }).then(function (text) {
      FS.writeFile('/tmp/page.play', text);
      Module['arguments'].push('--script', '/tmp/page.play');
      return scriptHeaders(text, script);
    }).then(function () {
      removeRunDependency('cw-script');
    }).catch(function (e) {
      console.error('the play script ' + script + ' could not be fetched: ' + e);
      if (Module['onGameEnded']) Module['onGameEnded'](2);  // the game never starts
    });
  }
  // The grown-ups' texts in another language than the browser's: ?lang=de.
  var lang = params.get('lang');
  if (lang) Module['arguments'].push('--lang', lang);
  // Every log line in the console, not only problems.
  if (params.has('verbose')) Module['arguments'].push('--verbose');
  var seconds = params.get('max-seconds');
  if (seconds) Module['arguments'].push('--max-seconds', seconds);
});

// A script's header lines as the desktop tests read them: "# scene: N",
// "# lang: CODE",
// "# state: FILE" and "# prefs: FILE" (saved progress to start from), with
// FILE from the folder above tests/ on the same server.
function scriptHeaders(text, scriptUrl) {
  var root = new URL(scriptUrl, location.href);
  root = new URL(root.pathname.replace(/\/tests\/.*$/, '/'), root);
  var header = function (name) {
    var m = text.match(new RegExp('^# ' + name + ': *(.+?) *$', 'm'));
    return m ? m[1] : null;
  };
  var fetched = function (file) {
    return fetch(new URL(file, root)).then(function (r) {
      if (!r.ok) throw new Error(file + ': ' + r.status);
      return r.text();
    });
  };
  var scene = header('scene');
  if (scene) Module['arguments'].push('--scene', scene);
  var lang = header('lang');
  if (lang) Module['arguments'].push('--lang', lang);
  var waits = [];
  var state = header('state');
  if (state) {
    waits.push(fetched(state).then(function (t) {
      FS.writeFile('/tmp/state.json', t);
      Module['arguments'].push('--state', '/tmp/state.json');
    }));
  }
  var prefs = header('prefs');
  if (prefs) {
    waits.push(fetched(prefs).then(function (t) {
      FS.mkdirTree('/tmp/prefs');
      FS.writeFile('/tmp/prefs/prefs.json', t);
      Module['arguments'].push('--prefs', '/tmp/prefs');
    }));
  }
  return Promise.all(waits);
}

// Called by the game after every save: the saved file goes to IndexedDB. A
// save while one is under way is stored once that one ends.
var cwPersist = { busy: false, again: false, stored: 0 };
Module['cwPersist'] = function () {
  if (cwPersist.busy) { cwPersist.again = true; return; }
  cwPersist.busy = true;
  FS.syncfs(false, function (err) {
    cwPersist.busy = false;
    if (err) console.warn('saved progress could not be stored: ' + err);
    else cwPersist.stored++;
    if (cwPersist.again) { cwPersist.again = false; Module['cwPersist'](); }
  });
};
Module['cwStoredSaves'] = function () { return cwPersist.busy || cwPersist.again ? -1 : cwPersist.stored; };

// The play script's mouse: a real DOM event on the canvas at the game's
// point (x, y in a w by h window); kind 0 moves, 1 presses, 2 releases. A
// press or release comes where the pointer is, so it moves there first.
Module['cwDispatchMouse'] = function (x, y, w, h, kind, held) {
  var c = Module['canvas'], r = c.getBoundingClientRect();
  var at = { clientX: r.left + (x + 0.5) * r.width / w, clientY: r.top + (y + 0.5) * r.height / h,
             button: 0, buttons: held, bubbles: true, cancelable: true, view: window };
  if (kind !== 0) {
    c.dispatchEvent(new MouseEvent('mousemove', Object.assign({}, at, { buttons: kind === 1 ? 0 : 1 })));
  }
  c.dispatchEvent(new MouseEvent(['mousemove', 'mousedown', 'mouseup'][kind], at));
};
