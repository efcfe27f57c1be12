// The game's data folder (/data) kept in IndexedDB. At start every stored
// file is written into the page's in-memory files; after each committed save
// the files that changed go back in one IndexedDB transaction, so the
// browser's copy is always one whole moment of the folder. The copy is
// queued in the same task as the save: a page closed right after loses
// nothing that was saved.
'use strict';
window.DataFolder = (function () {
  const FOLDER = '/data', DATABASE = 'dollhouse', STORE = 'files';
  let db = null;
  // What the browser holds: path -> modification time; folders too.
  const stored = new Map();
  let queued = false;

  function open() {
    return new Promise((done, fail) => {
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(STORE, { keyPath: 'path' });
      request.onsuccess = () => done(request.result);
      request.onerror = () => fail(request.error);
    });
  }

  // Writes every stored entry into the in-memory folder.
  async function load() {
    FS.mkdir(FOLDER);
    db = await open();
    const entries = await new Promise((done, fail) => {
      const request = db.transaction(STORE, 'readonly').objectStore(STORE).getAll();
      request.onsuccess = () => done(request.result);
      request.onerror = () => fail(request.error);
    });
    entries.sort((a, b) => a.path.length - b.path.length);  // folders before what is in them
    for (const entry of entries) {
      try {
        if (entry.contents === undefined) FS.mkdirTree(entry.path, entry.mode);
        else FS.writeFile(entry.path, entry.contents, { canOwn: true });
        FS.utime(entry.path, entry.timestamp, entry.timestamp);
        stored.set(entry.path, entry.timestamp);
      } catch (error) {
        console.error('Could not restore ' + entry.path + ': ' + error);
      }
    }
  }

  // Path -> { timestamp, folder } of everything under the folder now.
  function current() {
    const found = new Map();
    const walk = (path) => {
      for (const name of FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const child = path + '/' + name;
        const info = FS.stat(child);
        const folder = FS.isDir(info.mode);
        found.set(child, { timestamp: info.mtime.getTime(), mode: info.mode, folder });
        if (folder) walk(child);
      }
    };
    walk(FOLDER);
    return found;
  }

  function copy() {
    queued = false;
    if (!db) return;
    const now = current();
    const written = [...now].filter(([path, entry]) => stored.get(path) !== entry.timestamp);
    const removed = [...stored.keys()].filter((path) => !now.has(path));
    if (written.length === 0 && removed.length === 0) return;
    const transaction = db.transaction(STORE, 'readwrite');
    const files = transaction.objectStore(STORE);
    for (const [path, entry] of written) {
      const record = { path, mode: entry.mode, timestamp: entry.timestamp };
      if (!entry.folder) record.contents = FS.readFile(path);
      files.put(record);
    }
    for (const path of removed) files.delete(path);
    // Counted as kept now, so the next copy does not send them again; a
    // failed copy forgets them, and the next copy sends them whole.
    for (const [path, entry] of written) stored.set(path, entry.timestamp);
    for (const path of removed) stored.delete(path);
    transaction.onabort = () => {
      console.error('Could not keep the saves: ' + (transaction.error || 'aborted'));
      for (const [path] of written) stored.delete(path);
    };
    if (transaction.commit) transaction.commit();
  }

  return {
    load,
    // After a committed save: one copy at the end of the running task, for
    // all the saves the task made.
    keep() {
      if (queued) return;
      queued = true;
      queueMicrotask(copy);
    },
    // At once (the page is going away).
    keepNow: copy,
  };
})();
