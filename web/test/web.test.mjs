// The web build in headless Chromium, sized as a phone at a device pixel
// ratio of 3: it boots, plays the demo, keeps its saves across reloads,
// restarts and a close right after a save, and looks as its baselines do.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { PHONE, SMALL_PHONE, launch, newProfile, open, removeProfile, scriptEnd, startServer, waitForLine } from './browser.mjs';

const baselines = join(dirname(fileURLToPath(import.meta.url)), 'baselines');
const DOLL_CELL = 'RoomGridBodyItem(Clone)';
let server, url;

before(async () => ({ server, url } = await startServer()));
after(() => server.close());

// A fresh browser on its own profile for each test, removed after it.
async function withProfile(body) {
  const profile = newProfile();
  try {
    await body(profile);
  } finally {
    removeProfile(profile);
  }
}

async function passes(page, lines, script) {
  const end = await waitForLine(page, lines, scriptEnd);
  assert.equal(end, 'script passed', `${script}: ${end}\n${lines.slice(-15).join('\n')}`);
}

// Plays a script in a new page of the browser; the page and its console
// lines. Only the screenshot tests need the phone's full pixel ratio.
async function play(browser, script, viewport = SMALL_PHONE) {
  const lines = [];
  const page = await open(browser, `${url}?script=${script}`, { lines, viewport });
  await passes(page, lines, script);
  return { page, lines };
}

// Loads the page again (a reload in the same tab) with another script.
async function replay(played, script) {
  played.lines.length = 0;
  await played.page.goto(`${url}?script=${script}`);
  await passes(played.page, played.lines, script);
}

// Whether a script path names an active node, once the game runs.
const nodeActive = (page, path) =>
  page.waitForFunction((p) => typeof Module !== 'undefined' && Module.calledRun &&
                              Module.ccall('dollhouse_node_active', 'number', ['string'], [p]) === 1,
                       { timeout: 120000, polling: 100 }, path);

// A new browser on the profile plays a script: what `look` finds in the page
// then, and the store's complaints on the way.
async function afterRestart(profile, script, look) {
  const browser = await launch(profile);
  try {
    const { page, lines } = await play(browser, script);
    return { found: await look(page), damage: damaged(lines) };
  } finally {
    await browser.close();
  }
}

const dollCells = (page) =>
  page.evaluate((name) => Module.ccall('dollhouse_active_nodes_named', 'number', ['string'], [name]), DOLL_CELL);
const damaged = (lines) => lines.filter((line) => /damaged|could not be read|Could not (read|keep) the saves/.test(line));

test('boots to the title, full screen and sharp', () => withProfile(async (profile) => {
  const browser = await launch(profile);
  try {
    const lines = [];
    const page = await open(browser, url, { lines });
    await page.waitForFunction(() => window.dollhouseFirstFrame !== undefined, { timeout: 120000 });
    await nodeActive(page, 'DiceStartPanel:BG/Start');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
    });
    assert.deepEqual(canvas, { width: PHONE.width * 3, height: PHONE.height * 3,
                               cssWidth: PHONE.width, cssHeight: PHONE.height });
    assert.deepEqual(lines.filter((line) => line.startsWith('page error')), []);
  } finally {
    await browser.close();
  }
}));

// Where a node's centre is on the page, in CSS pixels.
const centreOf = (page, path) => page.evaluate((p) => {
  const [fx, fy] = Module.ccall('dollhouse_node_centre', 'string', ['string'], [p]).split(',').map(Number);
  const canvas = document.getElementById('canvas').getBoundingClientRect();
  return [canvas.left + fx * canvas.width, canvas.top + fy * canvas.height];
}, path);

test('a second finger is ignored and a tap still goes through', () => withProfile(async (profile) => {
  const browser = await launch(profile);
  try {
    const page = await open(browser, url);
    const start = 'DiceStartPanel:BG/Start';
    await nodeActive(page, start);
    const [x, y] = await centreOf(page, start);
    const session = await page.createCDPSession();
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // Two fingers land, the second far from the button and lifted first.
    await touch('touchStart', [{ x, y, id: 1 }]);
    await touch('touchStart', [{ x, y, id: 1 }, { x: 20, y: 20, id: 2 }]);
    await touch('touchMove', [{ x, y, id: 1 }, { x: 60, y: 300, id: 2 }]);
    await touch('touchEnd', [{ x, y, id: 1 }]);
    await touch('touchEnd', []);
    await nodeActive(page, 'DressPanel:Player');
  } finally {
    await browser.close();
  }
}));

test('a mouse click goes through', () => withProfile(async (profile) => {
  const browser = await launch(profile);
  try {
    const page = await open(browser, url, { viewport: { width: 540, height: 960, deviceScaleFactor: 1 } });
    const start = 'DiceStartPanel:BG/Start';
    await nodeActive(page, start);
    const [x, y] = await centreOf(page, start);
    await page.mouse.click(x, y);
    await nodeActive(page, 'DressPanel:Player');
  } finally {
    await browser.close();
  }
}));

test('the demo passes, and its doll is in the room after a reload and after a browser restart', () =>
  withProfile(async (profile) => {
    const browser = await launch(profile);
    const played = await play(browser, 'demo');
    const saved = await dollCells(played.page);
    assert.ok(saved >= 1, `the room shows ${saved} dolls`);
    await replay(played, 'room');
    assert.equal(await dollCells(played.page), saved);
    await browser.close();
    assert.deepEqual(await afterRestart(profile, 'room', dollCells), { found: saved, damage: [] });
  }));

// A tab closed at once after the save shows, or at moments up to 100 ms
// after: the doll is there next time, and the store opens whole.
for (const delay of [0, 30, 100]) {
  test(`a page closed ${delay} ms after a save loses nothing`, () => withProfile(async (profile) => {
    const browser = await launch(profile);
    const { page } = await play(browser, 'demo');
    const saved = await dollCells(page);
    assert.ok(saved >= 1, `the room shows ${saved} dolls`);
    await new Promise((done) => setTimeout(done, delay));
    await page.close();
    await browser.close();
    assert.deepEqual(await afterRestart(profile, 'room', dollCells), { found: saved, damage: [] });
  }));
}

// A browser killed as the save is being copied may keep the old state or the
// new one, but always a whole one: the store opens undamaged, and the room
// folder holds no doll or the saved one.
const dollFiles = (page) => page.evaluate(() => {
  const folder = '/data/BodyDir';
  return FS.analyzePath(folder).exists ? FS.readdir(folder).filter((name) => /^BodySave_\d+\.data$/.test(name)).length : 0;
});

test('a browser killed while saving reopens with the old or the new state', () => withProfile(async (profile) => {
  const browser = await launch(profile);
  const { page } = await play(browser, 'demo');
  const saved = await dollFiles(page);
  assert.ok(saved >= 1);
  const killed = new Promise((done) => browser.process().once('exit', done));
  browser.process().kill('SIGKILL');
  await killed;
  const { found, damage } = await afterRestart(profile, 'title', dollFiles);
  assert.ok([0, saved].includes(found), `${found} dolls`);
  assert.deepEqual(damage, []);
}));

// Share of pixels whose colour differs by more than a little in any channel.
function differingShare(a, b) {
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4)
    for (let c = 0; c < 3; ++c)
      if (Math.abs(a.data[i + c] - b.data[i + c]) > 24) {
        ++differing;
        break;
      }
  return differing / (a.width * a.height);
}

for (const screen of ['title', 'dressup']) {
  test(`the ${screen} screen looks as its baseline`, () => withProfile(async (profile) => {
    const browser = await launch(profile);
    try {
      const { page } = await play(browser, screen, PHONE);
      const shot = PNG.sync.read(Buffer.from(await page.screenshot()));
      const file = join(baselines, `${screen}.png`);
      if (process.env.DOLLHOUSE_UPDATE_BASELINES) writeFileSync(file, PNG.sync.write(shot));
      assert.ok(existsSync(file), `no baseline ${file}; make it with DOLLHOUSE_UPDATE_BASELINES=1`);
      const baseline = PNG.sync.read(readFileSync(file));
      assert.deepEqual([shot.width, shot.height], [baseline.width, baseline.height]);
      const share = differingShare(shot, baseline);
      assert.ok(share < 0.01, `${(share * 100).toFixed(2)} % of the pixels differ`);
    } finally {
      await browser.close();
    }
  }));
}

// ?lang= reaches the game as --lang does: the title's words change, and
// only they (a tenth of the screen at most).
test('?lang=zh shows the title in Chinese', () => withProfile(async (profile) => {
  const browser = await launch(profile);
  try {
    const lines = [];
    const page = await open(browser, `${url}?lang=zh&script=title`, { lines, viewport: PHONE });
    await passes(page, lines, 'title');
    const shot = PNG.sync.read(Buffer.from(await page.screenshot()));
    const share = differingShare(shot, PNG.sync.read(readFileSync(join(baselines, 'title.png'))));
    assert.ok(share > 0.002 && share < 0.1, `${(share * 100).toFixed(2)} % of the pixels differ from the English title`);
  } finally {
    await browser.close();
  }
}));

