/* The C interface, from C: look NTISFW up, call it through the table, check the reading. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tnrules/rules.h"

static int failures = 0;

static void check(int ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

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
  if (failures == 0) printf("c_abi: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
