// The page around the game: turns the query into the game's command line,
// keeps the data folder in the browser's storage (storage.js), and reports
// to the console.
//   ?lang=CODE     the language, as --lang
//   ?script=NAME   plays scripts/NAME.script on the manual clock, then prints
//                  "script passed" or "script failed: <reason>"
'use strict';
(function () {
  const query = new URLSearchParams(location.search);
  const args = [];
  const lang = query.get('lang');
  if (lang !== null) {
    if (/^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$/.test(lang)) args.push('--lang', lang);
    else console.error('Ignored the language "' + lang + '": not a language code');
  }
  // Only a plain name: the script comes from this site's scripts/ folder.
  const script = query.get('script');
  const scriptName = script !== null && /^[A-Za-z0-9_-]{1,64}$/.test(script) ? script : null;
  if (script !== null && scriptName === null) console.log('script failed: "' + script + '" is not a script name');

  // Each committed save is copied to IndexedDB (storage.js); a page being
  // hidden may be closed next, so what is pending goes at once.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') DataFolder.keepNow();
  });
  window.addEventListener('pagehide', DataFolder.keepNow);

  // The services' settings ship beside the page, and replace what the data
  // folder holds at each start; without them (offline, no copy) the last
  // ones stay.
  async function placeServices() {
    try {
      const answer = await fetch('services.json', { cache: 'no-cache' });
      if (!answer.ok) throw new Error('HTTP status ' + answer.status);
      FS.writeFile('/data/services.json', await answer.text());
    } catch (error) {
      console.log('No services.json beside the page (' + error.message + '); the last settings stay');
    }
  }

  function mountData() {
    Module.addRunDependency('saves');
    DataFolder.load().catch((error) => console.error('Could not read the saves: ' + error))
      .then(placeServices)
      .finally(() => Module.removeRunDependency('saves'));
    // Asked once; a browser that keeps the site's storage under pressure
    // may say no, and the saves still work.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((granted) => {
        if (!granted) console.log('Storage may be cleared by the browser under pressure');
      });
    }
  }

  function loadScript() {
    if (scriptName === null) return;
    Module.addRunDependency('script');
    fetch('scripts/' + scriptName + '.script').then((answer) => {
      if (!answer.ok) throw new Error('HTTP status ' + answer.status);
      return answer.text();
    }).then((text) => {
      FS.mkdir('/scripts');
      FS.mkdir('/shots');
      FS.writeFile('/scripts/' + scriptName + '.script', text);
      args.push('--script', '/scripts/' + scriptName + '.script', '--screenshot-dir', '/shots');
      Module.removeRunDependency('script');
    }).catch((error) => {
      console.log('script failed: cannot load scripts/' + scriptName + '.script (' + error.message + ')');
      Module.removeRunDependency('script');
    });
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    keepDataFolder: DataFolder.keep,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    preRun: [mountData, loadScript],
    setStatus: (text) => Launcher.status(text),
    onAbort: () => Launcher.fail('failed'),
    onFirstFrame: () => {
      window.dollhouseFirstFrame = performance.now();
      Launcher.started();
    },
  };

  // The game's files load once the offline copy is in charge (app.js).
  Launcher.ready.then(() => {
    const game = document.createElement('script');
    game.src = 'dollhouse.js';
    game.async = true;
    game.onerror = () => Launcher.fail('failed');
    document.body.appendChild(game);
  });
})();
