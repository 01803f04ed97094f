/* The C interface, from C: look NTISFW up, call it through the table, check the reading; the same
 * for a reader of our own; check spans with tnrules_utf8_check; read a span with a length into a
 * bounded buffer with tnrules_read; the version macros and tnrules_version() agree. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "check.h"
#include "tnrules/rules.h"

int main(void) {
  const char *span = "0912-345";
  const rule_entry *e = tnrules_find_rule("NTISFW");
  size_t cap = tnrules_output_capacity(strlen(span));
  char *out = malloc(cap);
  check(tnrules_rule_count() == TNRULES_RULE_COUNT, "rule count");
  check(e == &rule_table[0], "NTISFW is entry 0");
  check(tnrules_find_rule("NOSUCH") == NULL, "unknown code not found");
  check(tnrules_find_rule("ntisfw") == NULL, "codes match case-sensitively");
  check(cap == 32 * strlen(span) + 64, "capacity");
  if (e != NULL && out != NULL) {
    out[0] = '\0';
    e->handler(span, out, 1);
    check(strcmp(out,
                 "\xe9\x9b\xb6\xe4\xb9\x9d\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94") == 0,
          "NTISFW reading");
  }
  free(out);

  /* A reader of our own, found by its code in the second table. */
  {
    const rule_entry *r = tnrules_find_rule("TN_EN_DIGITS");
    char reading[256];
    int in_table = 0;
    size_t i;
    for (i = 0; i < tnrules_reader_count(); ++i) in_table |= r == &tnrules_reader_table[i];
    check(r != NULL && in_table, "TN_EN_DIGITS is in the readers' table");
    check(tnrules_output_capacity(3) <= sizeof reading, "room for the reading");
    if (r != NULL) {
      reading[0] = '\0';
      r->handler("911", reading, 1);
      check(strcmp(reading, "nine one one ") == 0, "TN_EN_DIGITS reading");
    }
  }

  /* A host checks its spans before handing them to a rule. */
  check(tnrules_utf8_check(span, strlen(span)) == -1, "a valid span passes");
  check(tnrules_utf8_check("\xe4\xb8\xad\xe6\x96\x87", 6) == -1, "CJK passes");
  check(tnrules_utf8_check("12\x80", 3) == 2, "a stray continuation byte");
  check(tnrules_utf8_check("1\xe4\xb8", 3) == 1, "a character cut short");
  check(tnrules_utf8_check("\xc0\xaf", 2) == 0, "an overlong form");
  check(tnrules_utf8_check("a\xed\xa0\x80", 4) == 1, "a surrogate");
  check(tnrules_utf8_check("ab\0c", 4) == 2, "a NUL inside the span");
  check(tnrules_utf8_check("\xe4\xb8\xad", 2) == 0, "only len bytes are looked at");
  check(tnrules_utf8_check(NULL, 0) == -1, "an empty span");

  /* A span with a length, read into a bounded buffer: never past it, the room needed when short. */
  {
    /* 零九一二三四五 */
    const char *reading =
        "\xe9\x9b\xb6\xe4\xb9\x9d\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94";
    const char spaced[] = {'0', '9', '1', '2', '-', '3', '4', '5', '6', '7'}; /* no NUL after it */
    char buf[64 + 8];
    size_t room;
    int i, guarded = 1;
    const tnrules_rule_entry *entry = tnrules_find_rule("NTISFW");
    tnrules_rule_handler handler = entry != NULL ? entry->handler : NULL;
    check(handler == rule_table[0].handler, "the prefixed types");
    for (room = 0; room <= 64; ++room) {
      ptrdiff_t n;
      memset(buf, 'Z', sizeof buf);
      n = tnrules_read("NTISFW", spaced, 8, buf, room, 1);
      check(n == (ptrdiff_t)strlen(reading), "tnrules_read gives the reading's length");
      if (room > strlen(reading))
        check(strcmp(buf, reading) == 0, "tnrules_read writes the reading when it fits");
      else if (room > 0)
        check(buf[0] == '\0', "tnrules_read writes an empty string when it does not");
      for (i = (int)room; i < (int)sizeof buf; ++i)
        if (buf[i] != 'Z') guarded = 0;
    }
    check(guarded, "tnrules_read never writes past its capacity");
    check(tnrules_read("NTISFW", spaced, 8, NULL, 0, 1) == (ptrdiff_t)strlen(reading), "the length alone");
    check(tnrules_read("NOSUCH", "1", 1, buf, sizeof buf, 1) == TNRULES_ERR_CODE && buf[0] == '\0',
          "an unknown code");
    check(tnrules_read("NTISFW", "1\x80", 2, buf, sizeof buf, 1) == TNRULES_ERR_UTF8, "a bad span");
    check(tnrules_read("NTISFW",
                       "1\0"
                       "2",
                       3, buf, sizeof buf, 1) == TNRULES_ERR_UTF8,
          "a NUL in the span");
    check(tnrules_read(NULL, "1", 1, buf, sizeof buf, 1) == TNRULES_ERR_ARGUMENT, "no code");
  }

  {
    char expect[32];
    snprintf(expect, sizeof expect, "%d.%d.%d", TNRULES_VERSION_MAJOR, TNRULES_VERSION_MINOR,
             TNRULES_VERSION_PATCH);
    check(strcmp(expect, TNRULES_VERSION_STRING) == 0, "TNRULES_VERSION_STRING is MAJOR.MINOR.PATCH");
    check(strcmp(tnrules_version(), TNRULES_VERSION_STRING) == 0,
          "tnrules_version() is the headers' version");
  }
  if (failures == 0) printf("c_abi: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
