/* Running text from C: tnrules_normalize reads a line, reports bad text and a short buffer. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../c/check.h"
#include "tnrules/normalize.h"

/* Exercises the C interface on one buffer that every full reading is written into, sized once from
   the longest input. Each call's result is either the byte length of the reading or an error
   constant, so checks look at the result and the buffer together. The exit status comes from the
   failure count at the end. */
int main(void) {
  /* 我買了2個，花了12.5元。 */
  const char *line =
      "\xe6\x88\x91\xe8\xb2\xb7\xe4\xba\x86"
      "2"
      "\xe5\x80\x8b\xef\xbc\x8c\xe8\x8a\xb1\xe4\xba\x86"
      "12.5"
      "\xe5\x85\x83\xe3\x80\x82";
  /* 我買了兩個，花了十二點五元。 */
  const char *spoken =
      "\xe6\x88\x91\xe8\xb2\xb7\xe4\xba\x86\xe5\x85\xa9\xe5\x80\x8b\xef\xbc\x8c\xe8\x8a\xb1\xe4\xba\x86"
      "\xe5\x8d\x81\xe4\xba\x8c\xe9\xbb\x9e\xe4\xba\x94\xe5\x85\x83\xe3\x80\x82";
  size_t cap = tnrules_normalize_capacity(strlen(line));
  char *out = malloc(cap);
  ptrdiff_t n;
  char small[4];
  check(out != NULL, "allocation");
  if (out == NULL) return 1;
  /* The Mandarin line is 32 bytes, so the capacity is 96 * 32 + 64 = 3136. */
  check(cap == 96 * strlen(line) + 64, "capacity");
  n = tnrules_normalize(line, out, cap, TNRULES_TEXT_AUTO);
  check(n == (ptrdiff_t)strlen(spoken) && strcmp(out, spoken) == 0, "the spoken line");
  n = tnrules_normalize("in 3 days", out, cap, TNRULES_TEXT_AUTO);
  check(n == 13 && strcmp(out, "in three days") == 0, "English among English words");
  n = tnrules_normalize("in 3 days", out, cap, TNRULES_TEXT_MANDARIN);
  check(strcmp(out, "in \xe4\xb8\x89 days") == 0, "forced Mandarin");
  /* 0x80 is a continuation byte with no lead. The buffer still holds the previous reading, so an
     empty string here shows the failing call cleared it. */
  check(tnrules_normalize("1\x80", out, cap, TNRULES_TEXT_AUTO) == TNRULES_ERR_UTF8 && out[0] == '\0',
        "bad text");
  /* The reading takes 42 bytes and small has 4. */
  check(tnrules_normalize(line, small, sizeof small, TNRULES_TEXT_AUTO) == (ptrdiff_t)strlen(spoken) &&
            small[0] == '\0',
        "short buffer: the room needed, and an empty string");
  check(tnrules_normalize(line, NULL, 0, TNRULES_TEXT_AUTO) == (ptrdiff_t)strlen(spoken), "the length alone");
  check(tnrules_normalize(NULL, out, cap, TNRULES_TEXT_AUTO) == TNRULES_ERR_ARGUMENT, "no text");
  check(tnrules_normalize(line, out, cap, 7) == TNRULES_ERR_ARGUMENT, "bad variant");
  free(out);
  if (failures == 0) printf("normalize from C: ok\n");
  return failures == 0 ? 0 : 1;
}
