// The web build as an installed phone app, in headless Chromium: it starts
// offline from its own copy, takes a new version whole at the next start,
// exports a backup as a download that imports back, types through the
// phone's keyboard, and asks the parental gate before a link.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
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
async function playScript(browser, url, script) {
  const lines = [];
  const page = await open(browser, `${url}?script=${script}`, { lines, viewport: SMALL_PHONE });
  const end = await waitForLine(page, lines, scriptEnd);
  assert.equal(end, 'script passed', `${script}: ${end}\n${lines.slice(-15).join('\n')}`);
  return { page, lines };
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

test('the room\'s export downloads a backup that a drop on another phone imports', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'dollhouse-downloads-'));
  let zip;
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
    const WORDS = ['three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const question = (await nodeText(page, 'ParentalGatePanel:Frame/Question')).toLowerCase();
    const [a, b] = question.match(/three|four|five|six|seven|eight|nine/g).map((w) => WORDS.indexOf(w) + 3);
    for (const digit of String(a * b)) await tap(page, `ParentalGatePanel:Pad/${digit}`);
    await tap(page, 'ParentalGatePanel:Pad/OK');
    await waitForLine(page, lines, (l) => l.startsWith('Opened the link'), 30000);
  });
});
