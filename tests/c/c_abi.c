/* The C interface, from C: look NTISFW up, call it through the table, check the reading; the same
 * for a reader of our own; check spans with tnrules_utf8_check; the version macros and
 * tnrules_version() agree. */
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
