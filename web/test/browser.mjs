// Headless Chromium around the site: a server on the loopback address, a
// browser with its own profile folder, and pages sized as a phone.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const site = process.env.DOLLHOUSE_SITE || join(here, '../../build/web');
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// For tests of what is kept rather than shown: a ninth of the pixels to draw.
export const SMALL_PHONE = { ...PHONE, deviceScaleFactor: 1 };

// DOLLHOUSE_CHROMIUM, else chromium on the PATH.
function chromiumPath() {
  if (process.env.DOLLHOUSE_CHROMIUM) return process.env.DOLLHOUSE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  throw new Error('No chromium on the PATH; set DOLLHOUSE_CHROMIUM');
}

export async function startServer() {
  const server = await serve(site, 0, join(here, 'scripts'));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser on a profile folder; the same folder again is the same browser
// profile after a restart.
export async function launch(profile) {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), userDataDir: profile, args,
                            protocolTimeout: 240000 });
}

export function newProfile() {
  return mkdtempSync(join(tmpdir(), 'dollhouse-profile-'));
}

export function removeProfile(profile) {
  rmSync(profile, { recursive: true, force: true });
}

// Opens the page and resolves with the line that ends its script, or, with
// no script, once the first frame is drawn.
export async function open(browser, url, { lines = [], viewport = PHONE } = {}) {
  const page = await browser.newPage();
  await page.emulate({ viewport, userAgent: await browser.userAgent() });
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  await page.goto(url);
  return page;
}

// Resolves with the first console line (so far or to come) that matches.
export function waitForLine(page, lines, matches, timeout = 240000) {
  const found = lines.find(matches);
  if (found) return Promise.resolve(found);
  return new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error('no such line within ' + timeout + ' ms; last: ' +
                                                  lines.slice(-5).join(' | '))), timeout);
    page.on('console', (message) => {
      if (!matches(message.text())) return;
      clearTimeout(timer);
      done(message.text());
    });
  });
}

export const scriptEnd = (line) => line === 'script passed' || line.startsWith('script failed');
