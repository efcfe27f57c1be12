// The page as an installed app: the loading screen, the checks a browser
// must pass, and the service worker that keeps the game for offline starts.
//   Launcher.ready        resolves when the game's files may be loaded (the
//                         worker is in charge, or the browser has none)
//   Launcher.status(t)    emscripten's status lines ("... (12/345)") move the bar
//   Launcher.started()    the first frame: the loading screen goes
//   Launcher.fail(key)    a message a parent can read, in the page's language
'use strict';
(function () {
  const TEXTS = {
    'en': {
      name: 'Dollhouse',
      noWasm: 'This browser cannot run the game (it has no WebAssembly). Please open this page in an up-to-date Chrome, Safari, Firefox or Edge.',
      noStorage: 'This browser does not let the game keep its dolls (storage is turned off, perhaps in a private window). Please open this page in a normal window.',
      failed: 'The game could not be loaded. Please check the connection and open the page again.',
    },
    'zh-Hans': {
      name: '娃娃屋',
      noWasm: '这个浏览器无法运行游戏（不支持 WebAssembly）。请用最新版的 Chrome、Safari、Firefox 或 Edge 打开此页面。',
      noStorage: '这个浏览器不允许游戏保存娃娃（存储已关闭，可能是无痕窗口）。请在普通窗口中打开此页面。',
      failed: '游戏无法加载。请检查网络连接后重新打开页面。',
    },
    'zh-Hant': {
      name: '娃娃屋',
      noWasm: '這個瀏覽器無法執行遊戲（不支援 WebAssembly）。請用最新版的 Chrome、Safari、Firefox 或 Edge 開啟此頁面。',
      noStorage: '這個瀏覽器不允許遊戲保存娃娃（儲存空間已關閉，可能是無痕視窗）。請在一般視窗中開啟此頁面。',
      failed: '遊戲無法載入。請檢查網路連線後重新開啟頁面。',
    },
  };

  // ?lang= as the game takes it, else the browser's first language.
  function language() {
    const code = (new URLSearchParams(location.search).get('lang') || navigator.language || 'en').toLowerCase();
    if (!code.startsWith('zh')) return 'en';
    return /hant|-tw|-hk|-mo/.test(code) ? 'zh-Hant' : 'zh-Hans';
  }
  const lang = language();
  const texts = TEXTS[lang];
  document.documentElement.lang = lang;

  const screen = document.createElement('div');
  screen.id = 'loading';
  screen.setAttribute('role', 'progressbar');
  screen.innerHTML = '<div class="name"></div><div class="bar"><div class="fill"></div></div><div class="message"></div>';
  screen.querySelector('.name').textContent = texts.name;
  document.body.prepend(screen);
  const fill = screen.querySelector('.fill');

  // Installing the files, then loading them into the game, then its start.
  const PHASES = { install: [0, 0.5], download: [0.5, 0.9], start: [0.9, 1] };
  let shown = 0;
  function progress(phase, fraction) {
    const [from, to] = PHASES[phase];
    shown = Math.max(shown, from + (to - from) * Math.min(1, Math.max(0, fraction)));
    fill.style.width = (shown * 100).toFixed(1) + '%';
    screen.setAttribute('aria-valuenow', Math.round(shown * 100));
  }

  let failed = false;
  function fail(key) {
    failed = true;
    screen.classList.add('failed');
    screen.querySelector('.message').textContent = texts[key] || texts.failed;
    console.error('The game cannot start: ' + key);
  }

  // IndexedDB may exist and still refuse (private windows of some browsers).
  function storageWorks() {
    return new Promise((done) => {
      if (!window.indexedDB) return done(false);
      let request;
      try {
        request = indexedDB.open('dollhouse-probe');
      } catch {
        return done(false);
      }
      request.onsuccess = () => { request.result.close(); done(true); };
      request.onerror = () => done(false);
    });
  }

  function waitFor(target, type) {
    return new Promise((done) => target.addEventListener(type, done, { once: true }));
  }

  // Resolves true when this page is to load again (a new version was put in
  // charge), false when the game may load now.
  async function prepareWorker() {
    if (!('serviceWorker' in navigator)) return false;
    const container = navigator.serviceWorker;
    container.addEventListener('message', (event) => {
      if (event.data && event.data.kind === 'install-progress' && !container.controller)
        progress('install', event.data.done / event.data.total);
    });
    let registration;
    try {
      registration = await container.register('service-worker.js', { updateViaCache: 'none' });
    } catch (error) {
      console.log('Playing without the offline copy: ' + error.message);
      return false;
    }
    // A new version, fully installed while the last game played: it takes
    // over now, before any file of the game is loaded.
    if (registration.waiting && container.controller) {
      const changed = waitFor(container, 'controllerchange');
      registration.waiting.postMessage('activate');
      await changed;
      return true;
    }
    if (container.controller) return false;
    // The first visit: the files are fetched once, by the worker.
    const worker = registration.installing || registration.waiting || registration.active;
    if (!worker) return false;
    await new Promise((done) => {
      container.addEventListener('controllerchange', done, { once: true });
      worker.addEventListener('statechange', () => { if (worker.state === 'redundant') done(); });
      if (registration.active && !container.controller) registration.active.postMessage('claim');
    });
    if (!container.controller) console.log('The offline copy could not be made; playing from the network');
    return false;
  }

  const ready = (async () => {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail('noWasm');
      return new Promise(() => {});
    }
    if (!(await storageWorks())) {
      fail('noStorage');
      return new Promise(() => {});
    }
    if (await prepareWorker()) {
      location.reload();
      return new Promise(() => {});
    }
    progress('install', 1);
  })();

  window.Launcher = {
    ready,
    language: lang,
    status(text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (counts) progress('download', Number(counts[1]) / Number(counts[2]));
      else if (text === '' && !failed) progress('start', 0.5);  // downloaded; the game is starting
    },
    started() {
      progress('start', 1);
      screen.classList.add('gone');
    },
    fail,
  };
})();
