// Figures for the installed phone app, in headless Chromium (never pass or
// fail): what a first visit downloads (every file the service worker lists,
// brotli-compressed as a host would serve them), the first frame of an
// offline start from the installed copy, and Chromium's CPU on the title,
// the dress-up screen and the room: while their decorations move, once
// they rest (20 s after the last input, as on the desktop), and resting
// with the music stopped.
//   node bench/web/bench_phone.mjs [runs]     (after npm ci in web/test)
//   node bench/web/bench_phone.mjs idle       only the CPU figures
// DOLLHOUSE_SITE names another build's site to compare with.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { serve } from '../../web/serve.mjs';
import { SMALL_PHONE, launch, newProfile, open, removeProfile, site } from '../../web/test/browser.mjs';

const idleOnly = process.argv[2] === 'idle';
const runs = idleOnly ? 0 : Number(process.argv[2] || 5);
const scripts = new URL('../../web/test/scripts', import.meta.url).pathname;

function firstVisitBytes() {
  const worker = readFileSync(join(site, 'service-worker.js'), 'utf8');
  const files = [...worker.matchAll(/^  '([^']+)'/gm)].map((m) => m[1]);
  let raw = 0, brotli = 0;
  for (const file of [...files.map((f) => (f === './' ? 'index.html' : f)), 'service-worker.js']) {
    const bytes = readFileSync(join(site, file));
    raw += bytes.length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { files: files.length + 1, raw, brotli };
}

// User and system CPU seconds of the browser and every process under it.
function cpuSeconds(rootPid) {
  const ticks = Number(process.env.CLK_TCK || 100);
  const children = new Map();
  const stats = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      stats.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch { /* gone */ }
  }
  let total = 0;
  const walk = (pid) => {
    total += stats.get(pid) || 0;
    for (const child of children.get(pid) || []) walk(child);
  };
  walk(rootPid);
  return total;
}
async function idleCores(browser, seconds = 10) {
  const pid = browser.process().pid;
  const before = cpuSeconds(pid);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  return (cpuSeconds(pid) - before) / seconds;
}

const server = await serve(site, 0, scripts);
const url = `http://127.0.0.1:${server.address().port}/`;
if (!idleOnly) {
  const visit = firstVisitBytes();
  console.log(`first visit: ${visit.files} files, ${(visit.raw / 1e6).toFixed(2)} MB raw, ` +
              `${(visit.brotli / 1e6).toFixed(2)} MB brotli`);
}

// Offline starts: each browser installs the copy once from a server of its
// own, which then stops.
const offline = [];
for (let i = 0; i < runs; ++i) {
  const own = await serve(site, 0, scripts);
  const profile = newProfile();
  const browser = await launch(profile);
  const page = await open(browser, `http://127.0.0.1:${own.address().port}/`, { viewport: SMALL_PHONE });
  await page.waitForFunction(() => navigator.serviceWorker.controller && window.dollhouseFirstFrame, { timeout: 120000 });
  await new Promise((done) => {
    own.close(done);
    own.closeAllConnections();
  });
  await page.reload();
  await page.waitForFunction(() => window.dollhouseFirstFrame, { timeout: 120000 });
  offline.push(await page.evaluate(() => window.dollhouseFirstFrame));
  await browser.close();
  removeProfile(profile);
}
offline.sort((a, b) => a - b);
if (runs > 0)
  console.log(`offline start, first frame after navigation: median ${offline[offline.length >> 1].toFixed(0)} ms ` +
              `(${offline.map((t) => t.toFixed(0)).join(', ')})`);

for (const [screen, query] of [['title', ''], ['dress-up', '?script=phone_dressup'], ['room', '?script=phone_room']]) {
  const profile = newProfile();
  const browser = await launch(profile);
  const lines = [];
  const page = await open(browser, url + query, { lines, viewport: SMALL_PHONE });
  await page.waitForFunction(() => window.dollhouseFirstFrame, { timeout: 120000 });
  while (query && !lines.some((l) => l === 'script passed' || l.startsWith('script failed')))
    await new Promise((done) => setTimeout(done, 200));
  const frames = () => page.evaluate(() => ['dollhouse_frames_run', 'dollhouse_frames_presented', 'dollhouse_frame_seconds']
    .map((name) => (Module['_' + name] ? Module.ccall(name, 'number', [], []) : NaN)));
  const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
  const measure = async (state) => {
    const [run, shown, spent] = await frames();
    const cores = await idleCores(browser);
    const [runAfter, shownAfter, spentAfter] = await frames();
    console.log(`${state} on the ${screen}: Chromium ${cores.toFixed(3)} cores; the game ran ${runAfter - run} frames ` +
                `(${((spentAfter - spent) * 1000).toFixed(0)} ms) and presented ${shownAfter - shown} in 10 s`);
  };
  await sleep(3);  // the screen's opening moves end
  await measure('moving');
  await sleep(10);  // 23 s after the last input: decorations rest
  await measure('resting');
  // The music goes on while nothing moves; its part of the figure.
  await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
  await measure('resting, sound suspended,');
  await browser.close();
  removeProfile(profile);
}
server.close();
