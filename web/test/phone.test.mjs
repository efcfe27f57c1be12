// The web build as an installed phone app, in headless Chromium: it starts
// offline from its own copy, takes a new version whole at the next start,
// exports a backup as a download that imports back by a drop or the file
// picker, types through the phone's keyboard, asks the parental gate before
// a link or the share sheet, keeps its photos over a reload, treats the back
// gesture as the game's back key, starts its sound on the first touch, shows
// the portrait game centred sideways, reads the studio's outreach settings
// beside the page, and says why it cannot start in a browser that lacks
// what it needs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';
import { SMALL_PHONE, launch, newProfile, open, removeProfile, scriptEnd, site, waitForLine } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const scripts = join(here, 'scripts');
const makeWorker = join(here, '../app/MakeWorker.cmake');
const workerTemplate = join(here, '../app/service-worker.js.in');

// A copy of the site the tests may change, served on its own port.
async function copiedSite() {
  const folder = mkdtempSync(join(tmpdir(), 'dollhouse-site-'));
  for (const name of readdirSync(site))
    if (/\.(html|js|css|wasm|data|webmanifest|png|json)$/.test(name) && name !== 'compile_commands.json')
      cpSync(join(site, name), join(folder, name));
  cpSync(join(site, 'scripts'), join(folder, 'scripts'), { recursive: true });
  const server = await serve(folder, 0, scripts);
  return { folder, server, url: `http://127.0.0.1:${server.address().port}/` };
}

function stop(server) {
  return new Promise((done) => {
    server.close(done);
    server.closeAllConnections();
  });
}

const remakeWorker = (folder) =>
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${workerTemplate}`, '-P', makeWorker]);

let shared;
before(async () => { shared = await copiedSite(); });
after(async () => {
  await stop(shared.server);
  rmSync(shared.folder, { recursive: true, force: true });
});

async function withBrowser(body) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    await body(browser, profile);
  } finally {
    await browser.close();
    removeProfile(profile);
  }
}

const nodeActive = (page, path, timeout = 120000) =>
  page.waitForFunction((p) => typeof Module !== 'undefined' && Module.calledRun &&
                              Module.ccall('dollhouse_node_active', 'number', ['string'], [p]) === 1,
                       { timeout, polling: 100 }, path);
const nodeText = (page, path) => page.evaluate((p) => Module.ccall('dollhouse_node_text', 'string', ['string'], [p]), path);
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 120000 });
const cacheNames = (page) => page.evaluate(() => caches.keys());

// A finger on a node's centre, as a player taps.
async function tap(page, path) {
  await nodeActive(page, path);
  const [x, y] = await page.evaluate((p) => {
    const [fx, fy] = Module.ccall('dollhouse_node_centre', 'string', ['string'], [p]).split(',').map(Number);
    const box = document.getElementById('canvas').getBoundingClientRect();
    return [box.left + fx * box.width, box.top + fy * box.height];
  }, path);
  await page.touchscreen.tap(x, y);
}

// A new page that plays a script; the game goes on after it.
async function playScript(browser, url, script, query = '') {
  const lines = [];
  const page = await open(browser, `${url}?script=${script}${query}`, { lines, viewport: SMALL_PHONE });
  const end = await waitForLine(page, lines, scriptEnd);
  assert.equal(end, 'script passed', `${script}: ${end}\n${lines.slice(-15).join('\n')}`);
  return { page, lines };
}

// A grown-up's answer to the gate's multiplication, in words ("three" to "nine").
async function answerGate(page) {
  await nodeActive(page, 'ParentalGatePanel:Pad/OK');
  const WORDS = ['three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  const question = (await nodeText(page, 'ParentalGatePanel:Frame/Question')).toLowerCase();
  const [a, b] = question.match(/three|four|five|six|seven|eight|nine/g).map((w) => WORDS.indexOf(w) + 3);
  for (const digit of String(a * b)) await tap(page, `ParentalGatePanel:Pad/${digit}`);
  await tap(page, 'ParentalGatePanel:Pad/OK');
}

// Asks the browser for the worker's update now; how its install ended.
const updateWorker = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing;
  if (!worker) return registration.waiting ? 'installed' : 'none';
  return new Promise((done) => {
    const settled = () => ['installed', 'redundant'].includes(worker.state) && done(worker.state);
    worker.addEventListener('statechange', settled);
    settled();
  });
});

test('with the server stopped, a reload starts the installed copy to the title', async () => {
  const own = await copiedSite();
  await withBrowser(async (browser) => {
    const lines = [];
    const page = await open(browser, own.url, { lines, viewport: SMALL_PHONE });
    await controlled(page);
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    await stop(own.server);
    await page.reload();
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    const firstFrame = await page.evaluate(() => window.dollhouseFirstFrame);
    console.log(`offline start: first frame ${firstFrame.toFixed(0)} ms after navigation`);
    assert.ok(firstFrame > 0);
    assert.equal(await page.evaluate(() => document.getElementById('loading').classList.contains('gone')), true);
  });
  rmSync(own.folder, { recursive: true, force: true });
});

test('a new version replaces the installed one whole at the next start; a broken one is not taken', async () => {
  const own = await copiedSite();
  await withBrowser(async (browser) => {
    const page = await open(browser, own.url, { viewport: SMALL_PHONE });
    await controlled(page);
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    const [first] = await cacheNames(page);
    // Version two: a changed page file and a worker that lists it. It
    // installs behind the running game, which goes on with version one.
    writeFileSync(join(own.folder, 'phone.js'), readFileSync(join(own.folder, 'phone.js'), 'utf8') + '\n// two\n');
    remakeWorker(own.folder);
    assert.equal(await updateWorker(page), 'installed');
    assert.equal((await cacheNames(page)).length, 2);
    await page.reload();  // the next start takes it, then loads again
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    const names = await cacheNames(page);
    assert.equal(names.length, 1);
    assert.notEqual(names[0], first);
    assert.match(await page.evaluate(() => fetch('phone.js').then((r) => r.text())), /\/\/ two\n$/);

    // Version three lists a file the server does not have: its install
    // fails, and two plays on.
    writeFileSync(join(own.folder, 'phone.js'), readFileSync(join(own.folder, 'phone.js'), 'utf8') + '// three\n');
    writeFileSync(join(own.folder, 'gone.png'), 'x');
    remakeWorker(own.folder);
    rmSync(join(own.folder, 'gone.png'));
    assert.equal(await updateWorker(page), 'redundant');
    await page.reload();
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    assert.deepEqual(await cacheNames(page), names);
    assert.match(await page.evaluate(() => fetch('phone.js').then((r) => r.text())), /\/\/ two\n$/);
  });
  await stop(own.server);
  rmSync(own.folder, { recursive: true, force: true });
});

// The backup the export test downloaded, for the imports.
let zip;

test('the room\'s export downloads a backup that a drop on another phone imports', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'dollhouse-downloads-'));
  await withBrowser(async (browser) => {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const { page, lines } = await playScript(browser, shared.url, 'phone_export');
    const name = await waitForLine(page, lines, (l) => l.startsWith('Offered the download '));
    const file = join(downloads, name.slice('Offered the download '.length));
    for (let i = 0; i < 200 && !existsSync(file); ++i) await new Promise((done) => setTimeout(done, 100));
    assert.ok(existsSync(file), `no download ${file}`);
    zip = readFileSync(file);
    assert.equal(zip.subarray(0, 2).toString(), 'PK');
  });
  await withBrowser(async (browser) => {
    const { page, lines } = await playScript(browser, shared.url, 'phone_dressup');
    await page.evaluate((bytes) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], 'backup.zip', { type: 'application/zip' }));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, [...zip]);
    await nodeActive(page, 'ImportPanel:bg/Yes', 30000).catch((error) => {
      throw new Error(error.message + '\n' + lines.slice(-20).join('\n'));
    });
    await tap(page, 'ImportPanel:bg/Yes');
    // The game starts anew on what the backup holds; its title leads to the
    // room the backup's doll stands in.
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    await new Promise((done) => setTimeout(done, 1000));
    await tap(page, 'DiceStartPanel:BG/Start');
    await nodeActive(page, 'RoomPanel:UI/Screen');
    await page.waitForFunction(() => Module.ccall('dollhouse_active_nodes_named', 'number', ['string'],
                                                  ['RoomGridBodyItem(Clone)']) === 1, { timeout: 60000 });
  });
  rmSync(downloads, { recursive: true, force: true });
});

test('the phone\'s keyboard types into the field, Chinese composed', async () => {
  await withBrowser(async (browser) => {
    const { page } = await playScript(browser, shared.url, 'phone_bubble');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'keyboard');
    const fieldText = () => page.evaluate(() => Module.ccall('dollhouse_keyboard_text', 'string', [], []));
    // The first key types over what the field held.
    await page.keyboard.type('Rosa');
    await page.keyboard.press('Backspace');
    assert.equal(await fieldText(), 'Ros');
    const session = await page.createCDPSession();
    await session.send('Input.imeSetComposition', { text: 'wa', selectionStart: 2, selectionEnd: 2 });
    assert.equal(await fieldText(), 'Ros', 'a composition is not yet typed');
    await session.send('Input.insertText', { text: '娃' });
    assert.equal(await fieldText(), 'Ros娃');
  });
});

test('a link out waits for a grown-up\'s answer on the gate', async () => {
  await withBrowser(async (browser) => {
    const lines = [];
    const page = await open(browser, `${shared.url}?lang=en`, { lines, viewport: SMALL_PHONE });
    // The welcome shows itself on the title of a first game.
    await nodeActive(page, 'ContactPanel:closeBtn', 30000).catch((error) => {
      throw new Error(error.message + '\n' + lines.slice(-20).join('\n'));
    });
    // It waits 3 s before it shows and takes taps.
    await new Promise((done) => setTimeout(done, 4500));
    await tap(page, 'ContactPanel:ScrollView/Viewport/Content/ContactItem(Clone)/urlNameText');
    await nodeActive(page, 'ParentalGatePanel:Pad/OK');
    assert.equal(lines.filter((l) => l.startsWith('Opened the link')).length, 0);
    await answerGate(page);
    await waitForLine(page, lines, (l) => l.startsWith('Opened the link'), 30000);
  });
});

test('the parents\' corner restores a backup chosen with the browser\'s file picker', async () => {
  assert.ok(zip, 'the export test made no backup');
  const folder = mkdtempSync(join(tmpdir(), 'dollhouse-picked-'));
  writeFileSync(join(folder, 'backup.zip'), zip);
  await withBrowser(async (browser) => {
    const { page } = await playScript(browser, shared.url, 'phone_parents');
    await answerGate(page);
    const chooser = page.waitForFileChooser({ timeout: 30000 });
    await tap(page, 'ParentsPanel:Rows/Restore');
    await (await chooser).accept([join(folder, 'backup.zip')]);
    await nodeActive(page, 'ImportPanel:bg/Yes', 30000);
  });
  rmSync(folder, { recursive: true, force: true });
});

test('a shared photo reaches the share sheet as a PNG, only after the gate', async () => {
  await withBrowser(async (browser) => {
    const lines = [];
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      window.shared = [];
      navigator.canShare = (data) => Array.isArray(data.files) && data.files.length > 0;
      navigator.share = async (data) => {
        for (const file of data.files)
          window.shared.push({ name: file.name, type: file.type,
                               head: [...new Uint8Array(await file.slice(0, 8).arrayBuffer())] });
      };
    });
    await page.emulate({ viewport: SMALL_PHONE, userAgent: await browser.userAgent() });
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(`${shared.url}?script=phone_share`);
    const end = await waitForLine(page, lines, scriptEnd);
    assert.equal(end, 'script passed', `${end}\n${lines.slice(-15).join('\n')}`);
    assert.deepEqual(await page.evaluate(() => window.shared), [], 'nothing is shared before the gate');
    await answerGate(page);
    await page.waitForFunction(() => window.shared.length > 0, { timeout: 30000 });
    const [file] = await page.evaluate(() => window.shared);
    assert.equal(file.type, 'image/png');
    assert.match(file.name, /^\d{14}\.png$/);
    assert.deepEqual(file.head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.equal(lines.filter((l) => l.startsWith('Offered the download')).length, 0, 'shared, not downloaded');
  });
});

test('photos stay in the page\'s storage over a reload, the newest within the cap', async () => {
  await withBrowser(async (browser) => {
    const { page, lines } = await playScript(browser, shared.url, 'phone_photo');
    const photos = () => page.evaluate(() => FS.readdir('/data/Pictures').filter((n) => n.endsWith('.png')).sort());
    const [first] = await photos();
    assert.match(first, /^\d{14}\.png$/);
    // Older photos that fill the cap: the next photo removes the oldest.
    await page.evaluate(() => {
      for (const day of ['01', '02', '03'])
        FS.writeFile(`/data/Pictures/200001${day}120000.png`, new Uint8Array(7 << 20));
      FS.utime('/data/Pictures/20000101120000.png', 1, 1);
      FS.utime('/data/Pictures/20000102120000.png', 2, 2);
      FS.utime('/data/Pictures/20000103120000.png', 3, 3);
    });
    await tap(page, 'ParentalGatePanel:Close');
    await new Promise((done) => setTimeout(done, 1500));  // a photo per second, by name
    await tap(page, 'RoomPanel:ScreenPanel/UI/Screen');
    await nodeActive(page, 'ParentalGatePanel:Pad/OK', 30000).catch((error) => {
      throw new Error(error.message + '\n' + lines.slice(-20).join('\n'));
    });
    // 16 MB: the two newest photos and two of the old ones.
    const kept = await photos();
    assert.deepEqual(kept.slice(0, 3), ['20000102120000.png', '20000103120000.png', first]);
    assert.equal(kept.length, 4, kept.join(', '));
    await page.goto(shared.url);  // without the script
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    assert.deepEqual(await photos(), kept);
  });
});

test('the back gesture is the game\'s back key and never leaves the page', async () => {
  await withBrowser(async (browser) => {
    const page = await open(browser, `${shared.url}?lang=en`, { viewport: SMALL_PHONE });
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    await page.evaluate(() => { window.samePage = true; });
    const url = page.url();
    // On the title, back asks before leaving; back again answers no.
    await page.goBack();
    await nodeActive(page, 'QuitPanel:bg/No', 30000);
    await page.goBack();
    await page.waitForFunction(() => Module.ccall('dollhouse_node_active', 'number', ['string'], ['QuitPanel:bg']) === 0,
                               { timeout: 30000 });
    assert.equal(page.url(), url);
    assert.equal(await page.evaluate(() => window.samePage), true);
    await nodeActive(page, 'DiceStartPanel:BG/Start');
  });
});

test('sound starts on the first touch, stops while the page is hidden and comes back with it', async () => {
  await withBrowser(async (browser) => {
    const page = await open(browser, shared.url, { viewport: SMALL_PHONE });
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    const becomes = (wanted) => page.waitForFunction(
      (w) => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === w, { timeout: 30000 }, wanted);
    // The tests' browser lets sound start at once; a phone's keeps it
    // suspended until a touch, as here.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    await becomes('suspended');
    await page.touchscreen.tap(5, 5);
    await becomes('running');
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 30000 });
    await becomes('suspended');
    await page.bringToFront();
    await becomes('running');
  });
});

test('a phone held sideways shows the portrait game centred with its background, not stretched', async () => {
  await withBrowser(async (browser) => {
    // Where the title's start and parents' buttons are drawn, in CSS pixels.
    const layout = async (viewport) => {
      const page = await open(browser, shared.url, { viewport });
      await nodeActive(page, 'DiceStartPanel:BG/Start');
      await new Promise((done) => setTimeout(done, 1000));  // the title's opening moves end
      return page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const at = (path) => {
          const [x, y] = Module.ccall('dollhouse_node_centre', 'string', ['string'], [path]).split(',').map(Number);
          return [box.left + x * box.width, box.top + y * box.height];
        };
        return { box: { width: box.width, height: box.height, bufferWidth: canvas.width, bufferHeight: canvas.height },
                 start: at('DiceStartPanel:BG/Start'), parents: at('DiceStartPanel:Parents') };
      }).then((found) => ({ ...found, page }));
    };
    const upright = await layout(SMALL_PHONE);
    await upright.page.close();
    const sideways = { ...SMALL_PHONE, width: SMALL_PHONE.height, height: SMALL_PHONE.width, isLandscape: true };
    const wide = await layout(sideways);
    // The picture is drawn at the shape it is shown, over the whole page.
    assert.deepEqual([wide.box.width, wide.box.height], [sideways.width, sideways.height]);
    assert.ok(Math.abs(wide.box.bufferWidth / wide.box.bufferHeight - sideways.width / sideways.height) < 0.01,
              JSON.stringify(wide.box));
    // Centred, and scaled evenly: the two buttons keep their bearing.
    assert.ok(Math.abs(wide.start[0] - sideways.width / 2) < 2, `start at ${wide.start}`);
    const bearing = ({ start, parents }) => Math.atan2(parents[1] - start[1], parents[0] - start[0]);
    assert.ok(Math.abs(bearing(wide) - bearing(upright)) < 0.01, `${bearing(wide)} against ${bearing(upright)}`);
    // Beside the portrait screen, the game's background rather than black.
    const shot = await wide.page.screenshot({ encoding: 'base64' });
    const sides = await wide.page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const at = (x, y) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)];
      return [at(5, image.height >> 1), at(image.width - 6, image.height >> 1)];
    }, shot);
    for (const pixel of sides) assert.ok(Math.max(...pixel) > 60, `black beside the game: ${pixel}`);
    // A tap where the game draws its button reaches it.
    await tap(wide.page, 'DiceStartPanel:BG/Start');
    await wide.page.waitForFunction(() => Module.ccall('dollhouse_node_active', 'number', ['string'],
                                                       ['DiceStartPanel:BG/Start']) === 0, { timeout: 30000 });
  });
});

test('a browser without WebAssembly or storage gets a message in the page\'s language', async () => {
  const CASES = [
    { lack: 'WebAssembly', lang: 'zh-Hans', message: /不支持 WebAssembly/,
      remove: () => { delete window.WebAssembly; } },
    { lack: 'storage', lang: 'en', message: /does not let the game keep its dolls/,
      remove: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); } },
    { lack: 'working storage', lang: 'zh-Hant', message: /儲存空間已關閉/,
      remove: () => { IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); }; } },
  ];
  await withBrowser(async (browser) => {
    for (const { lack, lang, message, remove } of CASES) {
      const page = await browser.newPage();
      const asked = [];
      page.on('request', (request) => asked.push(new URL(request.url()).pathname));
      await page.evaluateOnNewDocument(remove);
      await page.goto(`${shared.url}?lang=${lang}`);
      await page.waitForSelector('#loading.failed', { timeout: 30000 });
      const text = await page.$eval('#loading .message', (element) => element.innerText);
      assert.match(text, message, lack);
      assert.ok(await page.$eval('#loading .message', (element) => element.offsetHeight > 0), `${lack}: shown`);
      assert.ok(!asked.includes('/dollhouse.wasm'), `${lack}: the game was not loaded`);
      await page.close();
    }
  });
});

test('the outreach settings come from services.json beside the page, with the desktop\'s address rules', async () => {
  const asked = [];
  const iconList = createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      asked.push({ method: request.method, path: request.url, body });
      response.writeHead(request.method === 'OPTIONS' ? 204 : 200, {
        'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Content-Type, Accept',
        'Content-Type': 'application/json',
      });
      response.end(request.method === 'OPTIONS' ? undefined : '[]');
    });
  });
  await new Promise((done) => iconList.listen(0, '127.0.0.1', done));
  const port = iconList.address().port;
  const CASES = [
    { address: `http://127.0.0.1:${port}/icons`, requested: true },
    { address: `http://example.invalid:${port}/icons`, requested: false },
  ];
  for (const { address, requested } of CASES) {
    const own = await copiedSite();
    const services = JSON.parse(readFileSync(join(own.folder, 'services.json'), 'utf8'));
    services.outreach = { ...services.outreach, accountType: 1, iconList: { ...services.outreach.iconList, kids: address } };
    writeFileSync(join(own.folder, 'services.json'), JSON.stringify(services));
    asked.length = 0;
    await withBrowser(async (browser) => {
      const lines = [];
      const page = await open(browser, own.url, { lines, viewport: SMALL_PHONE });
      await nodeActive(page, 'DiceStartPanel:BG/Start');
      if (requested) {
        for (let i = 0; i < 100 && !asked.some((r) => r.method === 'POST'); ++i)
          await new Promise((done) => setTimeout(done, 100));
        const post = asked.find((r) => r.method === 'POST');
        assert.ok(post, `${address}: no request; ${lines.slice(-10).join(' | ')}`);
        assert.equal(post.path, '/icons');
        assert.ok('configType' in JSON.parse(post.body));
      } else {
        await waitForLine(page, lines, (l) => l.includes('the icon list address is refused'), 30000);
        assert.deepEqual(asked, []);
      }
    });
    await stop(own.server);
    rmSync(own.folder, { recursive: true, force: true });
  }
  await stop(iconList);
});
