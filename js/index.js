// tnrules for JavaScript: the library's WebAssembly module (dist/tnrules.wasm, built from the C++
// library by `npm run build`) behind functions that take and give JavaScript strings.
//
//   import { load } from 'tnrules';
//   const tn = await load();
//   tn.normalize('我買了2個，花了12.5元。');   // '我買了兩個，花了十二點五元。'
//
// The module is a standalone one (no Emscripten glue): this file instantiates it, gives it its
// three imports and talks to it through the plain C functions of binding.cpp. It runs in Node.js
// and in browsers, from local files or any static server, and needs no network beyond that.

const defaultWasm = new URL('./dist/tnrules.wasm', import.meta.url);

/** An error of the library: a text or span it refuses, an unknown rule code, bad spans. */
export class TnrulesError extends Error {
  constructor(message, { offset = null, index = null } = {}) {
    super(message);
    this.name = 'TnrulesError';
    /** Byte offset of the bad input in its UTF-8 form, or null when the error is not about a byte. */
    this.offset = offset;
    /** The same place as an index into the JavaScript string, or null. */
    this.index = index;
  }
}

const languages = { auto: 0, mandarin: 1, english: 2 };
const wordings = { line: 0, fixed: 1, thread: 2 };

// --- Strings in and out of the module's memory -------------------------------------------------

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true }); // a BOM the text holds is kept
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

// The UTF-8 form of a string. A lone surrogate is written as its own three bytes (not replaced
// by U+FFFD as TextEncoder would), so that the library refuses it and says where it is, instead
// of reading a text that is not the one it was given.
function utf8(s) {
  if (!loneSurrogate.test(s)) return encoder.encode(s);
  const bytes = [];
  for (let i = 0; i < s.length; i++) {
    let c = s.charCodeAt(i);
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < s.length) {
      const d = s.charCodeAt(i + 1);
      if (d >= 0xdc00 && d < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00);
        i++;
      }
    }
    if (c < 0x80) bytes.push(c);
    else if (c < 0x800) bytes.push(0xc0 | (c >> 6), 0x80 | (c & 63));
    else if (c < 0x10000) bytes.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    else bytes.push(0xf0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
  }
  return Uint8Array.from(bytes);
}

// Byte offsets of a UTF-8 text to indices of its JavaScript string, for offsets in rising order
// (a span's start, then its end, then the next span's start, ...). A four-byte character is two
// string indices, one for each pair of its bytes, the inverse of indexToByte below.
function byteToIndex(bytes) {
  let byte = 0;
  let index = 0;
  return (target) => {
    if (target < byte) {
      byte = 0;
      index = 0;
    }
    for (; byte < target && byte < bytes.length; byte++) {
      const b = bytes[byte];
      if ((b & 0xc0) !== 0x80) index += 1;
      else if (byte >= 2 && bytes[byte - 2] >= 0xf0) index += 1; // the second half of a pair
    }
    return index;
  };
}

// String indices to byte offsets of the string's UTF-8 form (as utf8() writes it). An index
// between the two halves of a surrogate pair is given a byte offset inside the character, which
// the library refuses as not on a character boundary, rather than a place moved to the next one.
function indexToByte(s) {
  let index = 0;
  let byte = 0;
  return (target) => {
    if (target < index) {
      index = 0;
      byte = 0;
    }
    for (; index < target && index < s.length; index++) {
      const c = s.charCodeAt(index);
      if (c < 0x80) byte += 1;
      else if (c < 0x800) byte += 2;
      else if (c >= 0xd800 && c < 0xdc00 && index + 1 < s.length && (s.charCodeAt(index + 1) & 0xfc00) === 0xdc00)
        byte += 2; // a pair is four bytes: two for each half
      else if ((c & 0xfc00) === 0xdc00 && index > 0 && (s.charCodeAt(index - 1) & 0xfc00) === 0xd800) byte += 2;
      else byte += 3;
    }
    return byte;
  };
}

// --- The module ---------------------------------------------------------------------------------

class Module {
  constructor(compiled) {
    this.compiled = compiled;
    this.instance = null;
    this.statics = new Map(); // the library's static strings, by address
  }

  // The instance, made afresh after a call that trapped or ended the module: its memory may be
  // half-written then, and nothing the library holds between calls is worth more than a sound one.
  exports() {
    if (this.instance) return this.instance.exports;
    let memory = null;
    const stopped = (what) => {
      this.instance = null;
      this.statics.clear();
      throw new TnrulesError(`the WebAssembly module stopped (${what}); it is made afresh for the next call`);
    };
    const imports = {
      env: { emscripten_notify_memory_growth: () => {} },
      wasi_snapshot_preview1: {
        // The library writes only its fatal diagnostic, which the C++ API turns into an error
        // before it is written; anything that still comes is shown as a warning.
        fd_write: (fd, iovs, count, written) => {
          const view = new DataView(memory.buffer);
          let total = 0;
          const parts = [];
          for (let k = 0; k < count; k++) {
            const at = view.getUint32(iovs + 8 * k, true);
            const n = view.getUint32(iovs + 8 * k + 4, true);
            parts.push(new Uint8Array(memory.buffer, at, n).slice());
            total += n;
          }
          if (total) console.warn('tnrules:', parts.map((p) => decoder.decode(p)).join(''));
          view.setUint32(written, total, true);
          return 0;
        },
        proc_exit: (code) => stopped(`exit ${code}`),
      },
    };
    const instance = new WebAssembly.Instance(this.compiled, imports);
    memory = instance.exports.memory;
    instance.exports._initialize();
    this.instance = instance;
    return instance.exports;
  }

  bytes() {
    return new Uint8Array(this.instance.exports.memory.buffer);
  }

  string(address, size) {
    return decoder.decode(this.bytes().subarray(address, address + size));
  }

  // A NUL-terminated string of the module.
  cString(address) {
    const bytes = this.bytes();
    let end = address;
    while (bytes[end] !== 0) end++;
    return decoder.decode(bytes.subarray(address, end));
  }

  // One of the library's static strings (kinds, codes), decoded once.
  staticString(address) {
    let s = this.statics.get(address);
    if (s === undefined) this.statics.set(address, (s = this.cString(address)));
    return s;
  }

  // Runs fn(exports, put) where put(bytes) copies bytes into the module's memory and returns their
  // address; everything put is freed afterwards. The arguments are checked before, so anything
  // thrown here but the library's own errors comes from the module (a trap): the instance is then
  // made afresh for the next call.
  call(fn) {
    const x = this.exports();
    const held = [];
    const put = (bytes) => {
      const at = x.tnrules_js_alloc(bytes.length);
      if (at === 0) throw new TnrulesError('out of memory');
      held.push(at);
      this.bytes().set(bytes, at);
      return at;
    };
    try {
      return fn(x, put);
    } catch (e) {
      if (!(e instanceof TnrulesError)) {
        this.instance = null;
        this.statics.clear();
      }
      throw e;
    } finally {
      if (this.instance) for (const at of held) x.tnrules_js_free(at);
    }
  }

  // The error of the last call, its offset also as an index of the string whose UTF-8 form is `bytes`.
  error(x, bytes) {
    const offset = x.tnrules_js_error_offset();
    const place = offset < 0 ? {} : { offset, index: byteToIndex(bytes)(offset) };
    return new TnrulesError(this.cString(x.tnrules_js_error()), place);
  }

  text(x) {
    return this.string(x.tnrules_js_text(), x.tnrules_js_text_size());
  }

  // The spans of the last call, with their place in `source` (its UTF-8 form `bytes`).
  spans(x, source, bytes, withReadings) {
    const count = x.tnrules_js_span_count();
    const table = new Uint32Array(this.instance.exports.memory.buffer, x.tnrules_js_spans(), count * 7);
    const toIndex = byteToIndex(bytes);
    const spans = new Array(count);
    for (let k = 0; k < count; k++) {
      const [byteOffset, byteLength, kind, code, variant, reading, readingSize] = table.subarray(7 * k, 7 * k + 7);
      const start = toIndex(byteOffset);
      const end = toIndex(byteOffset + byteLength);
      const span = {
        start,
        end,
        byteOffset,
        byteLength,
        text: source.slice(start, end),
        kind: this.staticString(kind),
        code: this.staticString(code),
        variant: variant | 0,
      };
      if (withReadings) span.reading = this.string(reading, readingSize);
      spans[k] = span;
    }
    return spans;
  }
}

// --- Arguments ----------------------------------------------------------------------------------

function needString(value, what) {
  if (typeof value !== 'string') throw new TypeError(`${what} must be a string, not ${describe(value)}`);
}

function describe(value) {
  return value === null ? 'null' : Array.isArray(value) ? 'an array' : typeof value;
}

// The language and the wording of a call's options, as the binding numbers them.
function optionsOf(options) {
  if (options === undefined || options === null) return { language: 0, wording: 0 };
  if (typeof options !== 'object') throw new TypeError(`options must be an object, not ${describe(options)}`);
  const language = options.language ?? 'auto';
  if (!Object.hasOwn(languages, language))
    throw new RangeError(`language must be 'auto', 'mandarin' or 'english', not ${JSON.stringify(language)}`);
  const wording = options.wording ?? 'line';
  if (!Object.hasOwn(wordings, wording))
    throw new RangeError(`wording must be 'line', 'fixed' or 'thread', not ${JSON.stringify(wording)}`);
  return { language: languages[language], wording: wordings[wording] };
}

function variantOf(variant) {
  if (!Number.isInteger(variant) || variant < -0x80000000 || variant > 0x7fffffff)
    throw new RangeError(`variant must be a 32-bit integer, not ${String(variant)}`);
  return variant;
}

// A host's spans as rows of the binding's table: byte offset, byte length, code, variant. A span
// gives its place by string indices (start, end), or else by bytes (byteOffset, byteLength). The
// codes are given as their UTF-8 forms with a NUL, for the caller to put in the module's memory.
function spanRows(text, spans) {
  if (!Array.isArray(spans)) throw new TypeError(`spans must be an array, not ${describe(spans)}`);
  const toByte = indexToByte(text);
  const counts = (n) => Number.isInteger(n) && n >= 0 && n <= 0xffffffff;
  const rows = new Uint32Array(4 * spans.length);
  const codes = spans.map((s, k) => {
    if (s === null || typeof s !== 'object') throw new TypeError(`spans[${k}] must be an object, not ${describe(s)}`);
    needString(s.code, `spans[${k}].code`);
    let offset;
    let length;
    if (s.start !== undefined || s.end !== undefined) {
      if (!counts(s.start) || !counts(s.end) || s.end < s.start || s.end > text.length)
        throw new RangeError(`spans[${k}]: start and end must be indices of the text with start <= end`);
      offset = toByte(s.start);
      length = toByte(s.end) - offset;
    } else {
      if (!counts(s.byteOffset) || !counts(s.byteLength))
        throw new RangeError(`spans[${k}] needs start and end, or byteOffset and byteLength`);
      offset = s.byteOffset;
      length = s.byteLength;
    }
    rows.set([offset, length, 0, variantOf(s.variant ?? 1) >>> 0], 4 * k);
    return Uint8Array.of(...utf8(s.code), 0);
  });
  return { rows, codes };
}

// --- The interface ------------------------------------------------------------------------------

function api(module) {
  // The spoken form of `text`: every span read by its rule, everything else as written.
  function normalize(text, options) {
    needString(text, 'text');
    const { language, wording } = optionsOf(options);
    const bytes = utf8(text);
    if (options?.spans !== undefined) {
      const { rows, codes } = spanRows(text, options.spans);
      return module.call((x, put) => {
        codes.forEach((code, k) => (rows[4 * k + 2] = put(code)));
        const at = put(bytes);
        if (x.tnrules_js_read_spans(at, bytes.length, put(new Uint8Array(rows.buffer)), codes.length, wording))
          throw module.error(x, bytes);
        return module.text(x);
      });
    }
    return module.call((x, put) => {
      if (x.tnrules_js_normalize(put(bytes), bytes.length, language, wording)) throw module.error(x, bytes);
      return module.text(x);
    });
  }

  // The spans normalize reads, in text order, without reading them.
  function tag(text, options) {
    needString(text, 'text');
    const { language, wording } = optionsOf(options);
    const bytes = utf8(text);
    return module.call((x, put) => {
      if (x.tnrules_js_tag(put(bytes), bytes.length, language, wording, 0)) throw module.error(x, bytes);
      return module.spans(x, text, bytes, false);
    });
  }

  // The spoken form and the spans, each with its reading as the line holds it (`tnrules --explain`).
  function explain(text, options) {
    needString(text, 'text');
    const { language, wording } = optionsOf(options);
    const bytes = utf8(text);
    return module.call((x, put) => {
      if (x.tnrules_js_tag(put(bytes), bytes.length, language, wording, 1)) throw module.error(x, bytes);
      return { spoken: module.text(x), spans: module.spans(x, text, bytes, true) };
    });
  }

  // The reading of `span` by the rule named `code`.
  function read(code, span, variant = 1) {
    needString(code, 'code');
    needString(span, 'span');
    variantOf(variant);
    const codeBytes = utf8(code);
    const bytes = utf8(span);
    return module.call((x, put) => {
      const c = put(codeBytes);
      if (x.tnrules_js_read(c, codeBytes.length, put(bytes), bytes.length, variant)) throw module.error(x, bytes);
      return module.text(x);
    });
  }

  // A list of the library's, as [{code, description}, ...], frozen and made once.
  const lists = [];
  function list(which) {
    lists[which] ??= module.call((x) => {
      const entries = [];
      const n = x.tnrules_js_rule_count(which);
      for (let i = 0; i < n; i++)
        entries.push(
          Object.freeze({
            code: module.staticString(x.tnrules_js_rule_code(which, i)),
            description: module.staticString(x.tnrules_js_rule_description(which, i)),
          }),
        );
      return Object.freeze(entries);
    });
    return lists[which];
  }

  // Every rule, in table order.
  const rules = () => list(0);
  // The readers of our own (codes TN_EN_... and TN_ZH_...), which read() and spans take as rules.
  const readers = () => list(1);

  function version() {
    return module.call((x) => module.staticString(x.tnrules_js_version()));
  }

  return Object.freeze({ normalize, tag, explain, read, rules, readers, version });
}

// --- Loading ------------------------------------------------------------------------------------

// Where a module named by a URL or a path is: an absolute URL as it is; anything else relative to
// the page in a browser, or a file path from the working directory in Node.js.
async function locate(source) {
  if (source instanceof URL) return source;
  const s = String(source);
  if (!/^[a-zA-Z]:[\\/]/.test(s) && URL.canParse?.(s)) return new URL(s);
  if (globalThis.location?.href) return new URL(s, globalThis.location.href);
  const { pathToFileURL } = await import('node:url');
  return pathToFileURL(s);
}

async function compile(source) {
  if (source instanceof WebAssembly.Module) return source;
  if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return WebAssembly.compile(source);
  const url = await locate(source);
  if (url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`tnrules: cannot fetch ${url.href}: ${response.status} ${response.statusText}`);
  if (typeof WebAssembly.compileStreaming === 'function' && response.headers.get('content-type') === 'application/wasm')
    return WebAssembly.compileStreaming(response);
  return WebAssembly.compile(await response.arrayBuffer());
}

let loaded = null;

/**
 * The library, ready to use. Without an argument the module beside this file is fetched (or read
 * from disk in Node.js) once, and every later call gives the same object. `options.wasm` names
 * another place for it (a URL or path, see locate), or gives its bytes or a compiled
 * WebAssembly.Module; each such call makes a new instance.
 */
export function load(options = {}) {
  if (options.wasm === undefined) {
    if (!loaded)
      loaded = compile(defaultWasm).then(
        (compiled) => api(new Module(compiled)),
        (e) => {
          loaded = null; // a failed fetch may be tried again
          throw e;
        },
      );
    return loaded;
  }
  return compile(options.wasm).then((compiled) => api(new Module(compiled)));
}
