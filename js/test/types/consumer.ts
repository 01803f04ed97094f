// A TypeScript program that uses the package as its users do: it must compile against index.d.ts
// with strict checks (types.test.js), and the calls it makes must be the ones index.js takes.
import { load, TnrulesError, type Span, type Tnrules } from 'tnrules';

const tn: Tnrules = await load();
const spoken: string = tn.normalize('共25人', { language: 'mandarin', wording: 'fixed' });
const spans: Span[] = tn.tag('😀共25人');
const first: Span | undefined = spans[0];
const start: number = first ? first.start : 0;
const { spoken: line, spans: read } = tn.explain('共25人');
const readings: string[] = read.map((s) => s.reading);
const chosen: string = tn.normalize('共25人', { spans: [{ start: 1, end: 3, code: 'NTISFW' }, { byteOffset: 3, byteLength: 2, code: 'N2SWND', variant: 2 }] });
const reading: string = tn.read('DPTSFW', '12.5', 2) + tn.read('NTISFW', '12');
const codes: string[] = [...tn.rules(), ...tn.readers()].map((r) => r.code);
const version: string = tn.version();
await load({ wasm: new URL('./tnrules.wasm', import.meta.url) });
await load({ wasm: new Uint8Array(8) });

try {
  tn.normalize('\0');
} catch (e) {
  if (e instanceof TnrulesError) {
    const offset: number | null = e.offset;
    const index: number | null = e.index;
    console.log(e.message, offset, index);
  }
}

// Mistakes the types catch.
// @ts-expect-error: no such language
tn.normalize('1', { language: 'french' });
// @ts-expect-error: no such wording
tn.tag('1', { wording: 'random' });
// @ts-expect-error: a span needs its code
tn.normalize('1', { spans: [{ start: 0, end: 1 }] });
// @ts-expect-error: the rules cannot be changed
tn.rules()[0].code = 'X';

console.log(spoken, start, line, readings, chosen, reading, codes, version);
