// The web build's start-up, size and memory in headless Chromium, sized as a
// phone, and what a first visit downloads by kind of file, brotli and gzip
// as a host would serve them. Reports figures; asserts nothing.
//   node bench/web/bench_web.mjs [RUNS]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launch, newProfile, open, removeProfile, scriptEnd, site, startServer, waitForLine } from '../../web/test/browser.mjs';

const runs = Number(process.argv[2] || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';

// Milliseconds from navigation to the first drawn frame and to the title's
// Start button taking taps, in a fresh profile (nothing cached).
async function startUp(url, cpuSlowdown) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                         userAgent: await browser.userAgent() });
    if (cpuSlowdown > 1) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    // Polled at every display frame from inside the page, so the wait adds little.
    await page.evaluateOnNewDocument(() => {
      const poll = () => {
        const ready = typeof Module !== 'undefined' && Module.calledRun &&
          Module.ccall('dollhouse_node_active', 'number', ['string'], ['DiceStartPanel:BG/Start']) === 1;
        if (ready) window.dollhouseInteractive = performance.now();
        else requestAnimationFrame(poll);
      };
      requestAnimationFrame(poll);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.dollhouseInteractive !== undefined, { timeout: 120000, polling: 100 });
    return await page.evaluate(() => ({ firstFrame: window.dollhouseFirstFrame, interactive: window.dollhouseInteractive }));
  } finally {
    await browser.close();
    removeProfile(profile);
  }
}

// Peak RSS (VmHWM) of the browser's renderer processes, in bytes.
function rendererPeak(browserPid) {
  const processes = execFileSync('ps', ['-eo', 'pid=,ppid=,args=']).toString().trim().split('\n')
    .map((line) => line.trim().match(/^(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean);
  const family = new Set([String(browserPid)]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [, pid, ppid] of processes)
      if (family.has(ppid) && !family.has(pid)) grew = family.add(pid);
  }
  let peak = 0;
  for (const [, pid, , args] of processes) {
    if (!family.has(pid) || !args.includes('--type=renderer')) continue;
    const hwm = readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmHWM:\s+(\d+) kB/);
    if (hwm) peak = Math.max(peak, Number(hwm[1]) * 1024);
  }
  return peak;
}

async function demoMemory(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const lines = [];
    const page = await open(browser, `${url}?script=demo`, { lines });
    const end = await waitForLine(page, lines, scriptEnd);
    const wasm = await page.evaluate(() => wasmMemory.buffer.byteLength);
    return { end, wasm, renderer: rendererPeak(browser.process().pid) };
  } finally {
    await browser.close();
    removeProfile(profile);
  }
}

const brotliSize = (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                                    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }).length;
const gzipSize = (bytes) => gzipSync(bytes, { level: 9 }).length;

// The kind of a file the page fetched or of a file packed in dollhouse.data.
function kindOf(path) {
  if (/^\/content\/(item|thumb)\//.test(path)) return 'art';
  if (/^\/content\/fonts\/fallback-/.test(path)) return 'fallback fonts';
  if (/^\/content\/fonts\//.test(path)) return 'game font';
  if (/^\/content\/audio\//.test(path)) return 'music';
  if (path.startsWith('/content/')) return 'other content';
  if (path.endsWith('.wasm')) return 'wasm';
  if (path.endsWith('.png')) return 'icons';
  return 'page and scripts';
}

// Every file a fresh profile fetched by the time the service worker holds the
// installed copy (what the page loaded and what the worker cached): by kind,
// with the packed content split into the files inside it (each compressed
// alone, so a little over their share), and in all, each file compressed
// whole as a server sends it.
async function firstVisit(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await open(browser, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller && window.dollhouseFirstFrame,
                               { timeout: 120000 });
    const fetched = await page.evaluate(async () => {
      const paths = new Set(performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
      for (const key of await caches.keys())
        for (const request of await (await caches.open(key)).keys()) paths.add(new URL(request.url).pathname);
      paths.add(location.pathname);
      return [...paths];
    });
    const kinds = new Map();
    const add = (kind, bytes) => {
      const k = kinds.get(kind) || { files: 0, raw: 0, brotli: 0, gzip: 0 };
      k.files += 1; k.raw += bytes.length; k.brotli += brotliSize(bytes); k.gzip += gzipSize(bytes);
      kinds.set(kind, k);
    };
    const packed = JSON.parse(readFileSync(join(site, 'dollhouse.js'), 'utf8').match(/loadPackage\((\{"files":.*?\})\)/)[1]);
    for (const path of fetched) {
      const bytes = readFileSync(join(site, path.endsWith('/') ? path + 'index.html' : path));
      add('all', bytes);
      if (!path.endsWith('.data')) add(kindOf(path), bytes);
      else for (const file of packed.files) add(kindOf(file.filename), bytes.subarray(file.start, file.end));
    }
    return kinds;
  } finally {
    await browser.close();
    removeProfile(profile);
  }
}

const { server, url } = await startServer();
try {
  const kinds = await firstVisit(url);
  for (const [kind, k] of [...kinds].sort((a, b) => (a[0] === 'all') - (b[0] === 'all') || b[1].brotli - a[1].brotli))
    console.log(`first visit, ${kind}: ${k.files} files, ${mb(k.raw)} raw, ${mb(k.brotli)} brotli, ${mb(k.gzip)} gzip`);
  for (const [label, slowdown] of [['no throttle', 1], ['CPU throttled 4x', 4]]) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await startUp(url, slowdown));
    console.log(`${label}: navigation to first frame ${median(results.map((r) => r.firstFrame)).toFixed(0)} ms, ` +
                `to interactive title ${median(results.map((r) => r.interactive)).toFixed(0)} ms (median of ${runs})`);
  }
  for (const file of ['dollhouse.wasm', 'dollhouse.js', 'dollhouse.data']) {
    const bytes = readFileSync(join(site, file));
    console.log(`${file}: ${mb(bytes.length)} raw, ${mb(brotliSize(bytes))} brotli`);
  }
  const memory = await demoMemory(url);
  console.log(`demo (${memory.end}): peak wasm memory ${mb(memory.wasm)}, renderer peak RSS ${mb(memory.renderer)}`);
} finally {
  server.close();
}
