// The page's store of the data folder (emcc --js-library; declared in WebStore.h).
// Files are strings of char codes 0-255, which IndexedDB keeps exactly. The
// database is read whole before the game starts (a run dependency); each change
// the game makes is written once its call has returned, one transaction at a
// time with strict durability, and only over files that no other tab changed
// since this page last knew them: a file another tab changed is taken from the
// database and handed to the game (hfStoreChanged), which merges and saves again.
var LibraryHexfillStore = {
  $HFStore__postset: 'addOnPreRun(HFStore.open);',
  $HFStore__deps: ['malloc'],
  $HFStore: {
    databaseName: 'hexfill',
    tableName: 'files',
    channelName: 'hexfill-store',
    oldPrefix: 'hexfill/',  // the keys of the store that local storage kept before
    db: null,
    problem: '',      // why the store cannot be used, when it cannot
    files: {},        // name -> bytes: what the game holds
    known: {},        // name -> bytes: the database as this page last knew it
    dirty: {},        // names changed since they were last written
    scheduled: false,
    writing: false,
    failing: false,   // the last write failed, and the log said so
    retryMs: 5000,    // how soon a failed write is tried again, when no change comes first
    oldKeys: null,    // local storage keys carried over, removed once the database holds them
    carried: {},      // the files carried over: the base of a merge until the database holds them
    channel: null,
    restored: false,  // the game has read the files: changes are handed to it from then on

    describe: function(error) {
      return error ? (error.name || 'Error') + (error.message ? ': ' + error.message : '') : 'no reason given';
    },

    // A line in the game's log (before the game has started, in the console's).
    say: function(line) {
      if (!HFStore.restored) return err(line);
      var top = stackSave();
      try {
        _hfStoreSays(allocateUTF8OnStack(line));
      } finally {
        stackRestore(top);
      }
    },

    // Opens and reads the database; the game starts once this is done.
    open: function() {
      addRunDependency('hexfill-store');
      var ready = function(problem) {
        HFStore.problem = problem || '';
        if (!problem) HFStore.listen();
        removeRunDependency('hexfill-store');
      };
      var request;
      try {
        request = indexedDB.open(HFStore.databaseName, 1);
      } catch (e) {
        return ready('the browser refuses its storage (' + HFStore.describe(e) + ')');
      }
      request.onupgradeneeded = function() { request.result.createObjectStore(HFStore.tableName); };
      request.onsuccess = function() {
        HFStore.db = request.result;
        HFStore.readAll(ready);
      };
      request.onerror = function(e) {
        e.preventDefault();
        ready('the browser refuses its storage (' + HFStore.describe(request.error) + ')');
      };
    },

    readAll: function(ready) {
      var files = {}, bad = null, cannot = function(e) {
        ready('the stored progress cannot be read (' + HFStore.describe(e) + ')');
      };
      try {
        var tx = HFStore.db.transaction(HFStore.tableName, 'readonly');
        var cursor = tx.objectStore(HFStore.tableName).openCursor();
      } catch (e) {
        return cannot(e);
      }
      cursor.onsuccess = function() {
        var at = cursor.result;
        if (!at) return;
        if (typeof at.key !== 'string' || typeof at.value !== 'string') {
          bad = new TypeError('the file "' + at.key + '" reads as ' + typeof at.value);
          return tx.abort();
        }
        files[at.key] = at.value;
        at.continue();
      };
      tx.onabort = function() { cannot(bad || tx.error || cursor.error); };
      tx.oncomplete = function() {
        HFStore.files = files;
        HFStore.known = Object.assign({}, files);
        if (Object.keys(files).length > 0) return ready('');
        try {
          HFStore.carryOver();
        } catch (e) {
          return ready('the progress kept in local storage cannot be read (' + HFStore.describe(e) + ')');
        }
        ready('');
      };
    },

    // An old store in local storage becomes the database's, once: it is
    // written with the first write and its keys removed once that has committed.
    carryOver: function() {
      var storage;
      try {
        storage = window.localStorage;
      } catch (e) {
        return;  // blocked: nothing could have been kept there either
      }
      if (!storage) return;
      var files = {}, keys = [];
      for (var i = 0; i < storage.length; i++) {
        var key = storage.key(i);
        if (typeof key !== 'string') throw new TypeError('key ' + i + ' reads as ' + typeof key);
        var name = key.slice(HFStore.oldPrefix.length);
        if (key.indexOf(HFStore.oldPrefix) !== 0 || !name || /[\/\n]/.test(name)) continue;
        var value = storage.getItem(key);
        if (typeof value !== 'string') throw new TypeError('"' + key + '" is listed but reads as ' + value);
        keys.push(key);
        if (!/\.tmp$/.test(name)) files[name] = value;  // half-made files of a save stay behind
      }
      if (keys.length === 0) return;
      HFStore.files = files;
      HFStore.carried = Object.assign({}, files);
      HFStore.oldKeys = keys;
      for (var carried in files) HFStore.touch(carried);
    },

    removeOldKeys: function() {
      var keys = HFStore.oldKeys;
      HFStore.oldKeys = null;
      keys.forEach(function(key) {
        try {
          window.localStorage.removeItem(key);
        } catch (e) {
          // Left in local storage, never read again: the database holds the store now.
        }
      });
    },

    // Other tabs of the site say which files their commits changed.
    listen: function() {
      if (typeof BroadcastChannel !== 'function') return;
      HFStore.channel = new BroadcastChannel(HFStore.channelName);
      HFStore.channel.onmessage = function(e) {
        if (Array.isArray(e.data)) HFStore.check(e.data);
      };
    },

    // Reads `names` from the database and takes those this page did not know.
    check: function(names) {
      var found = {}, tx;
      try {
        tx = HFStore.db.transaction(HFStore.tableName, 'readonly');
      } catch (e) {
        return;  // the database went away; this page's own next write says so
      }
      var table = tx.objectStore(HFStore.tableName);
      names.forEach(function(name) {
        var request = table.get(name);
        request.onsuccess = function() { found[name] = request.result; };
      });
      tx.oncomplete = function() { HFStore.take(found); };
    },

    // Files another tab wrote: the game gets them in reverse name order, so that
    // a file comes after its backup ("prefs.txt" after "prefs.txt.bak"), each
    // with what this page last knew committed there, the base of a merge.
    take: function(found) {
      var names = Object.keys(found).filter(function(name) {
        return found[name] !== HFStore.known[name];
      }).sort().reverse();
      var before = {};
      names.forEach(function(name) {
        before[name] = name in HFStore.known ? HFStore.known[name] : HFStore.carried[name];
        var bytes = found[name];
        if (bytes === undefined) {
          delete HFStore.known[name];
          delete HFStore.files[name];
        } else {
          HFStore.known[name] = HFStore.files[name] = bytes;
        }
        delete HFStore.dirty[name];
      });
      names.forEach(function(name) { HFStore.handOver(name, found[name], before[name]); });
    },

    // Bytes in the game's memory, in a buffer to free().
    copyIn: function(bytes) {
      var out = _malloc(Math.max(bytes.length, 1));
      for (var i = 0; i < bytes.length; i++) HEAPU8[out + i] = bytes.charCodeAt(i) & 255;
      return out;
    },

    // The game frees both buffers.
    handOver: function(name, bytes, before) {
      if (!HFStore.restored) return;  // the game reads the files as they are now when it starts
      var top = stackSave(), now = bytes === undefined ? '' : bytes, was = before || '';
      try {
        _hfStoreChanged(allocateUTF8OnStack(name), HFStore.copyIn(now), now.length,
                        bytes === undefined ? 0 : 1, HFStore.copyIn(was), was.length);
      } finally {
        stackRestore(top);
      }
    },

    touch: function(name) {
      HFStore.dirty[name] = true;
      HFStore.schedule();
    },

    schedule: function() {
      if (HFStore.scheduled || HFStore.writing || !HFStore.db) return;
      HFStore.scheduled = true;
      Promise.resolve().then(HFStore.write);  // once the game's call has returned
    },

    write: function() {
      HFStore.scheduled = false;
      var names = Object.keys(HFStore.dirty).filter(function(name) {
        return HFStore.files[name] !== HFStore.known[name];
      });
      HFStore.dirty = {};
      if (names.length === 0) return;
      var expected = {}, writes = {}, found = {}, left = names.length, tx;
      names.forEach(function(name) {
        expected[name] = HFStore.known[name];
        writes[name] = HFStore.files[name];
      });
      HFStore.writing = true;
      try {
        tx = HFStore.db.transaction(HFStore.tableName, 'readwrite', {durability: 'strict'});
      } catch (e) {
        return HFStore.failed(names, e);
      }
      var table = tx.objectStore(HFStore.tableName), changed = false, refused = null;
      names.forEach(function(name) {
        var request = table.get(name);
        request.onsuccess = function() {
          found[name] = request.result;
          if (found[name] !== expected[name]) changed = true;
          if (--left > 0) return;
          if (changed) return tx.abort();
          try {
            names.forEach(function(n) {
              if (writes[n] === undefined) table.delete(n);
              else table.put(writes[n], n);
            });
          } catch (e) {
            refused = e;  // a put refused at once (a full quota, say): none of the batch is written
            tx.abort();
          }
        };
      });
      tx.oncomplete = function() { HFStore.written(names, writes); };
      tx.onabort = function() {
        if (!changed) return HFStore.failed(names, refused || tx.error);
        HFStore.writing = false;
        names.forEach(function(name) { HFStore.dirty[name] = true; });
        HFStore.take(found);
        HFStore.schedule();
      };
    },

    written: function(names, writes) {
      HFStore.writing = false;
      names.forEach(function(name) {
        if (writes[name] === undefined) delete HFStore.known[name];
        else HFStore.known[name] = writes[name];
      });
      if (HFStore.channel) HFStore.channel.postMessage(names);
      if (HFStore.failing) HFStore.say('web: saving works again');
      HFStore.failing = false;
      HFStore.carried = {};
      if (HFStore.oldKeys) HFStore.removeOldKeys();
      HFStore.schedule();
    },

    // The changes stay to be written with the next change, or after a while. A full
    // store first gives up the damaged copies set aside in it, to make room, and
    // tries again at once.
    failed: function(names, error) {
      HFStore.writing = false;
      names.forEach(function(name) { HFStore.dirty[name] = true; });
      var full = error && error.name === 'QuotaExceededError';
      var damaged = Object.keys(HFStore.files).filter(function(name) {
        return full && /\.damaged-/.test(name);
      });
      damaged.forEach(function(name) {
        HFStore.say('web: the damaged copy ' + name + ' (' + HFStore.files[name].length + ' bytes) ' +
                    'does not fit in the browser\'s storage and is given up');
        delete HFStore.files[name];
        HFStore.dirty[name] = true;
        HFStore.handOver(name, undefined, HFStore.known[name]);
      });
      if (damaged.length > 0) return HFStore.schedule();
      if (!HFStore.failing)
        HFStore.say('web: the browser did not keep the last save (' + HFStore.describe(error) +
                    '): the progress is kept in memory and saved again as soon as it can be');
      HFStore.failing = true;
      setTimeout(HFStore.schedule, HFStore.retryMs);
    }
  },

  hfStoreNames__deps: ['$HFStore', 'malloc'],
  hfStoreNames: function(why) {
    HFStore.restored = !HFStore.problem;
    var text = HFStore.problem;
    if (!text) {
      text = Object.keys(HFStore.files).filter(function(name) {
        return !/[\/\n]/.test(name);
      }).join('\n');
    }
    var size = lengthBytesUTF8(text) + 1, out = _malloc(size);
    stringToUTF8(text, out, size);
    if (!HFStore.problem) return out;
    HEAP32[why >> 2] = out;
    return 0;
  },

  hfStoreRead__deps: ['$HFStore', 'malloc'],
  hfStoreRead: function(name, size) {
    var bytes = HFStore.files[UTF8ToString(name)];
    if (bytes === undefined) return 0;
    HEAP32[size >> 2] = bytes.length;
    return HFStore.copyIn(bytes);
  },

  hfStoreWrite__deps: ['$HFStore'],
  hfStoreWrite: function(name, data, size) {
    var parts = [];
    for (var i = 0; i < size; i += 8192)
      parts.push(String.fromCharCode.apply(null, HEAPU8.subarray(data + i, data + Math.min(size, i + 8192))));
    name = UTF8ToString(name);
    HFStore.files[name] = parts.join('');
    HFStore.touch(name);
  },

  hfStoreRemove__deps: ['$HFStore'],
  hfStoreRemove: function(name) {
    name = UTF8ToString(name);
    delete HFStore.files[name];
    HFStore.touch(name);
  }
};

mergeInto(LibraryManager.library, LibraryHexfillStore);
