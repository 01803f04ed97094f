/* tnrules: running text, from C. Finds the spans of a NUL-terminated UTF-8 text that need
 * reading (numbers, dates, times, money, URLs, ...), reads each with the rule made for it and
 * copies everything else unchanged. Never ends the process: every failure is a negative return.
 *
 *   size_t cap = tnrules_normalize_capacity(strlen(text));
 *   char *out = malloc(cap);
 *   ptrdiff_t n = tnrules_normalize(text, out, cap, TNRULES_TEXT_AUTO);
 *   if (n < 0) ... error ...; else out holds n bytes and a NUL (n < cap always, with this cap).
 *
 * Or, with a smaller buffer, as with snprintf:
 *
 *   ptrdiff_t n = tnrules_normalize(text, buf, sizeof buf, TNRULES_TEXT_AUTO);
 *   if (n >= 0 && (size_t)n >= sizeof buf) ... n + 1 bytes are needed: buf holds "" ...
 */
#ifndef TNRULES_NORMALIZE_H
#define TNRULES_NORMALIZE_H

#include <stddef.h>

#include "rules.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The variant of tnrules_normalize: its language, numbered like the rules' variants. */
#define TNRULES_TEXT_AUTO 0     /* each span by its neighbours: English among Latin-script words */
#define TNRULES_TEXT_MANDARIN 1 /* every span in Mandarin */
#define TNRULES_TEXT_ENGLISH 2  /* every span in English where its rule has an English reading */

/* Negative returns: the TNRULES_ERR_ values of rules.h. TNRULES_ERR_CAPACITY is kept for
 * programs that name it; a short buffer now gives the length needed instead. */

/* Bytes of output that always hold the spoken form of a text of `text_len` bytes and its NUL:
 * 96 * text_len + 64 (saturating). Every span's reading fits the rules' own capacity (32 bytes
 * per span byte plus 64, see rules.h), every span is at least one byte long, and text outside
 * the spans is copied, so 95 bytes per text byte and one NUL always suffice. */
TNRULES_API size_t tnrules_normalize_capacity(size_t text_len);

/* Writes the spoken form of `text` and a NUL to `out`, which holds `capacity` bytes, and returns
 * the number of bytes written before the NUL. When the spoken form and its NUL do not fit, returns
 * the spoken form's length all the same (`capacity` or more, as snprintf does) and writes only an
 * empty string, when `out` holds at least one byte: call again with the return value plus one
 * bytes (`out` may be NULL when `capacity` is 0, to learn the length); earlier versions returned
 * TNRULES_ERR_CAPACITY instead. On failure returns a TNRULES_ERR_ value
 * (TNRULES_ERR_UTF8 for text that is not strict UTF-8, TNRULES_ERR_ARGUMENT for a NULL `text`, a
 * NULL `out` with `capacity` above 0 or a `variant` other than the TNRULES_TEXT_ values,
 * TNRULES_ERR_INTERNAL) and writes an empty string to `out` when it holds at least one byte.
 * Nothing is ever written past `capacity` bytes. Each line's date words come from a generator
 * started afresh for it (tnrules::wording::line), and the calling thread's is left alone. */
TNRULES_API ptrdiff_t tnrules_normalize(const char *text, char *out, size_t capacity, int variant);

#ifdef __cplusplus
}
#endif

#endif /* TNRULES_NORMALIZE_H */
