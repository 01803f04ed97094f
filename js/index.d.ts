// Types of the tnrules package (index.js).

/** How a line's spans are read: each by its neighbours, all in Mandarin, or all in English. */
export type Language = 'auto' | 'mandarin' | 'english';

/**
 * Where the date rules' words (日 or 號, 星期 or 禮拜) come from: 'line' (the default) starts them
 * afresh on every call, so a line reads the same wherever and whenever it is read; 'fixed' is 日
 * and 星期 always; 'thread' carries them on from call to call in this instance, as the rules do.
 */
export type Wording = 'line' | 'fixed' | 'thread';

export interface Options {
  /** 'auto' (the default): English among Latin-script words, Mandarin otherwise. */
  language?: Language;
  /** 'line' (the default). */
  wording?: Wording;
}

/** A span of the text and the rule chosen for it. */
export interface Span {
  /** Index of the span's first UTF-16 unit in the JavaScript string. */
  start: number;
  /** Index just past the span: `text.slice(start, end)` is the span. */
  end: number;
  /** Byte offset of the span in the text's UTF-8 form. */
  byteOffset: number;
  /** Byte length of the span in UTF-8. */
  byteLength: number;
  /** The span as written. */
  text: string;
  /** What the span is: "date", "money", "number", ... */
  kind: string;
  /** The code of the rule (or reader of our own) that reads it, e.g. "N2SWND". */
  code: string;
  /** The variant it is read with. */
  variant: number;
}

/** A span with its reading as the spoken line holds it. */
export interface ReadSpan extends Span {
  reading: string;
}

/** A span chosen by the host: its place (string indices, or else bytes), rule and variant. */
export interface ChosenSpan {
  start?: number;
  end?: number;
  byteOffset?: number;
  byteLength?: number;
  code: string;
  /** 1 when left out. */
  variant?: number;
}

export interface NormalizeOptions extends Options {
  /**
   * Read these spans, each by its code and variant, instead of the spans the library finds (the
   * language is then not used; the wording is).
   */
  spans?: readonly ChosenSpan[];
}

export interface Rule {
  readonly code: string;
  readonly description: string;
}

export interface Tnrules {
  /** The spoken form of `text`: every span read by its rule, everything else as written. */
  normalize(text: string, options?: NormalizeOptions): string;
  /** The spans normalize reads, in text order, without reading them. */
  tag(text: string, options?: Options): Span[];
  /** The spoken form and every span with its reading (what `tnrules --explain` prints). */
  explain(text: string, options?: Options): { spoken: string; spans: ReadSpan[] };
  /** The reading of `span` by the rule named `code` (variant 1 when left out). */
  read(code: string, span: string, variant?: number): string;
  /** Every rule, in table order. */
  rules(): readonly Rule[];
  /** The readers of our own (codes TN_EN_... and TN_ZH_...), which `read` and spans take as rules. */
  readers(): readonly Rule[];
  /** The library's version, "MAJOR.MINOR.PATCH". */
  version(): string;
}

export interface LoadOptions {
  /**
   * Where the module is (a URL, or a path: relative ones from the page in a browser, from the
   * working directory in Node.js), its bytes, or the compiled module.
   */
  wasm?: string | URL | ArrayBuffer | ArrayBufferView | WebAssembly.Module;
}

/**
 * The library, ready to use. Without `options.wasm` the module beside index.js is fetched (or read
 * from disk in Node.js) once and every call gives the same object.
 */
export function load(options?: LoadOptions): Promise<Tnrules>;

/** A text or span the library refuses, an unknown rule code, or spans it cannot read. */
export class TnrulesError extends Error {
  readonly name: 'TnrulesError';
  /** Byte offset of the bad input in its UTF-8 form, or null when the error is not about a byte. */
  readonly offset: number | null;
  /** The same place as an index into the JavaScript string, or null. */
  readonly index: number | null;
}
