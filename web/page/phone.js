// What a phone needs around the game, for the page's Module:
//   showKeyboard / hideKeyboard   an HTML input laid over the game's field,
//                                 so the phone's keyboard (and its Chinese
//                                 composition) types into it
//   downloadFile / shareFile      a file of the game's to the phone: a
//                                 download, or the share sheet where offered
//   pickFile, and files dropped   a file for the game, by the browser's
//                                 picker or dropped on the page, reaches it as
//                                 a file dropped on the desktop window
//   the back gesture              acts as the game's back key, and the page
//                                 stays
//   sound                         waits for the first touch, stops while the
//                                 page is hidden and comes back with it
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  // Each call changes the game outside SDL's events; the game then asks for
  // a frame to show it.
  const call = (name, types, args) => {
    Module.ccall(name, null, types, args);
    Module.ccall('dollhouse_wake', null, [], []);
  };

  // The keyboard. `sent` is what the game's field holds, as far as the page
  // knows; each change is sent as characters erased from its end and text
  // added, so the field applies its own rules (its limit, no line breaks).
  const input = document.createElement('input');
  input.id = 'keyboard';
  input.type = 'text';
  input.autocomplete = 'off';
  input.setAttribute('autocapitalize', 'words');
  input.setAttribute('enterkeyhint', 'done');
  document.body.appendChild(input);
  let sent = '', typing = false;

  function sync() {
    const now = Array.from(input.value), before = Array.from(sent);
    let same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) ++same;
    if (same === now.length && same === before.length) return;
    call('dollhouse_keyboard_edit', ['number', 'string'], [before.length - same, now.slice(same).join('')]);
    sent = input.value;
  }
  input.addEventListener('input', (event) => { if (!event.isComposing) sync(); });
  input.addEventListener('compositionupdate', (event) => call('dollhouse_keyboard_compose', ['string'], [event.data || '']));
  input.addEventListener('compositionend', () => {
    call('dollhouse_keyboard_compose', ['string'], ['']);
    sync();
  });
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) input.blur();
  });
  input.addEventListener('blur', () => {
    if (!typing) return;
    typing = false;
    input.style.display = 'none';
    call('dollhouse_keyboard_done', [], []);
  });
  // Some phones raise the keyboard only for a focus inside a touch: the next
  // touch while the game types does it.
  document.addEventListener('touchend', () => { if (typing && document.activeElement !== input) input.focus(); }, true);

  Module.showKeyboard = (text, x, y, width, height, limit) => {
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    Object.assign(input.style, {
      display: 'block', left: box.left + x * scale + 'px', top: box.top + y * scale + 'px',
      width: width * scale + 'px', height: height * scale + 'px',
    });
    if (limit > 0) input.maxLength = limit; else input.removeAttribute('maxlength');
    input.value = sent = text;
    typing = true;
    input.focus();
    // As in the game's field, the first key types over the whole text.
    input.select();
  };
  Module.hideKeyboard = () => {
    typing = false;
    input.style.display = 'none';
    input.blur();
    canvas.focus();
  };

  // Files out.
  function fileOf(path, type) {
    return new File([FS.readFile(path)], path.split('/').pop(), { type });
  }
  Module.downloadFile = (path, type) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(fileOf(path, type));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    console.log('Offered the download ' + link.download);
  };
  Module.shareFile = (path, type) => {
    const file = fileOf(path, type);
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch((error) => {
        if (error.name !== 'AbortError') Module.downloadFile(path, type);
      });
    } else {
      Module.downloadFile(path, type);
    }
    return 1;
  };

  // Files in: written where the game can read them, then handed over as a
  // dropped file. Only the name's last part is kept, and only plain characters.
  async function give(file) {
    const name = file.name.replace(/[^A-Za-z0-9._-]/g, '_').slice(-100) || 'file';
    const folder = '/tmp/received';
    if (!FS.analyzePath(folder).exists) FS.mkdirTree(folder);
    FS.writeFile(folder + '/' + name, new Uint8Array(await file.arrayBuffer()));
    call('dollhouse_drop_file', ['string'], [folder + '/' + name]);
  }
  Module.pickFile = (accept) => {
    const picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = accept;
    picker.addEventListener('change', () => { if (picker.files.length) give(picker.files[0]); });
    picker.click();
  };
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) give(file);
  });

  // The back gesture: the page keeps one entry of its own in the history, so
  // going back lands on the page again and the game hears its back key.
  history.replaceState({ dollhouse: 'base' }, '');
  history.pushState({ dollhouse: 'game' }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ dollhouse: 'game' }, '');
    const key = { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true };
    canvas.dispatchEvent(new KeyboardEvent('keydown', key));
    canvas.dispatchEvent(new KeyboardEvent('keyup', key));
  });

  // Sound: the browser allows it only after a touch.
  const audio = () => Module.SDL2 && Module.SDL2.audioContext;
  function resumeSound() {
    const context = audio();
    if (context && context.state === 'suspended' && document.visibilityState === 'visible') context.resume();
  }
  for (const type of ['touchend', 'mousedown', 'keydown']) document.addEventListener(type, resumeSound, true);
  document.addEventListener('visibilitychange', () => {
    const context = audio();
    if (!context) return;
    if (document.visibilityState === 'hidden') context.suspend();
    else resumeSound();
  });
})();
