/* tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.
 *
 * The C interface. A host looks a rule up by its code and calls its handler with a span of
 * NUL-terminated UTF-8 text, an output buffer holding an empty string, and a variant. The
 * handler writes the spoken form of the span into the buffer as NUL-terminated UTF-8.
 *
 * Capacity: the output buffer must hold at least tnrules_output_capacity(strlen(input)) bytes
 * (32 bytes per input byte plus 64). Handlers do not check it.
 *
 * Malformed UTF-8 in the input may end the process (a diagnostic on standard output, exit code
 * 1). Hosts that cannot accept that check each span with tnrules_utf8_check() first, or use the
 * C++ interface.
 *
 * tnrules_read() does all of that for a host: a span with a length, checked first, and an output
 * buffer of any size, never written past; it never ends the process.
 */
#ifndef TNRULES_RULES_H
#define TNRULES_RULES_H

#include <stddef.h>
#include <stdint.h>

#include "tnrules/version.h"

/* On Windows the library's own objects export the interface (they make the DLL), and a program
 * that links the DLL defines TNRULES_SHARED to import it. */
#if defined(_WIN32)
#if defined(TNRULES_BUILDING)
#define TNRULES_API __declspec(dllexport)
#elif defined(TNRULES_SHARED)
#define TNRULES_API __declspec(dllimport)
#else
#define TNRULES_API
#endif
#elif defined(__GNUC__)
#define TNRULES_API __attribute__((visibility("default")))
#else
#define TNRULES_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Reads `input` and writes its reading to `output`. */
typedef void (*rule_handler)(const char *input, char *output, int32_t variant);

typedef struct rule_entry {
  /* Upper-case letters, digits and underscore: 5 to 9 characters in rule_table; TN_EN_ or TN_ZH_
   * and a name, at most 31 characters, in tnrules_reader_table. */
  const char *code;
  rule_handler handler;
} rule_entry;

/* The same types under the library's prefix. */
typedef rule_handler tnrules_rule_handler;
typedef rule_entry tnrules_rule_entry;

/* Negative returns of tnrules_read and tnrules_normalize (normalize.h). */
#define TNRULES_ERR_UTF8 (-1)     /* the span or text is not strict UTF-8 (RFC 3629), or holds a NUL */
#define TNRULES_ERR_CAPACITY (-2) /* no longer returned: a short buffer gives the length needed */
#define TNRULES_ERR_ARGUMENT (-3) /* a null pointer where text is needed, or a variant out of range */
#define TNRULES_ERR_INTERNAL (-4) /* out of memory, or a rule failed */
#define TNRULES_ERR_CODE (-5)     /* no rule has that code */

/* Number of entries in rule_table. */
#define TNRULES_RULE_COUNT 87

/* Every rule, in a fixed order; no terminating entry. */
TNRULES_API extern const rule_entry rule_table[TNRULES_RULE_COUNT];

/* TNRULES_RULE_COUNT. */
TNRULES_API size_t tnrules_rule_count(void);

/* The readers of our own: readings the rules above have none for (English times, dates, money,
 * units, telephone numbers; Mandarin units and signs; readings chosen by context). Their handlers
 * keep the same contract. The table grows as readers are added at its end; hosts look a reader
 * up by its code rather than keep its index. No terminating entry. */
TNRULES_API extern const rule_entry tnrules_reader_table[];

/* Number of entries in tnrules_reader_table. */
TNRULES_API size_t tnrules_reader_count(void);

/* The entry whose code is `code` (matched byte for byte), in rule_table or in
 * tnrules_reader_table, or NULL when there is none. */
TNRULES_API const rule_entry *tnrules_find_rule(const char *code);

/* Bytes of output buffer a span of `input_len` bytes needs: 32 * input_len + 64. */
TNRULES_API size_t tnrules_output_capacity(size_t input_len);

/* The way to keep spans away from the fatal path: the byte offset of the first of the `len`
 * bytes at `span` that is not strict UTF-8 (RFC 3629: no overlong form, no surrogate, nothing
 * above U+10FFFF, no character cut short) or that is a NUL (a handler would stop there), or -1
 * when there is none. A span that passes is one tnrules::read accepts, and no handler reaches
 * the fatal path on it. `span` may be NULL when `len` is 0. */
TNRULES_API ptrdiff_t tnrules_utf8_check(const char *span, size_t len);

/* Reads the `len` bytes at `span` with the rule (or reader of our own) that tnrules_find_rule
 * finds for `code`, and `variant`, and writes the reading and a NUL to `out`, which holds
 * `capacity` bytes. The span needs no NUL after it; it
 * must be strict UTF-8 without a NUL byte (what tnrules_utf8_check passes), and is checked
 * before any rule sees it. Returns:
 *   - the reading's length in bytes (without its NUL), less than `capacity`: it is in `out`;
 *   - the same length, `capacity` or more, when the reading and its NUL do not fit, as snprintf
 *     does: `out` then holds an empty string (when `capacity` is at least 1), never part of the
 *     reading; call again with at least the return value plus one bytes. `out` may be NULL when
 *     `capacity` is 0, to learn the length; tnrules_output_capacity(len) bytes always suffice;
 *   - a negative TNRULES_ERR_ value, with an empty string in `out` (when `capacity` is at least
 *     1): TNRULES_ERR_CODE for an unknown code, TNRULES_ERR_UTF8 for a bad span,
 *     TNRULES_ERR_ARGUMENT for a NULL `code`, a NULL `span` with `len` above 0 or a NULL `out`
 *     with `capacity` above 0, TNRULES_ERR_INTERNAL when memory ran out.
 * Nothing is ever written past `capacity` bytes, and the process is never ended. The date rules
 * draw their words from the calling thread's generator, as the handlers do. */
TNRULES_API ptrdiff_t tnrules_read(const char *code, const char *span, size_t len, char *out, size_t capacity,
                                   int variant);

/* The library's version, "MAJOR.MINOR.PATCH": TNRULES_VERSION_STRING of the headers it was
 * built with. */
TNRULES_API const char *tnrules_version(void);

#ifdef __cplusplus
}
#endif

#endif /* TNRULES_RULES_H */
