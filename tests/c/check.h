/* The checks of the C test programs: a failed one is printed and counted in `failures`. */
#ifndef TNRULES_TEST_CHECK_H
#define TNRULES_TEST_CHECK_H

#include <stdio.h>

static int failures = 0;

static void check(int ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

#endif
