// Declares the rules of one family, or the readers of our own of one reader family, from the
// manifest. A family header includes it inside namespace tnrules, after core/out.hpp, having
// defined TNRULES_DECLARE_<family> as TNRULES_DECLARE_RULE; the rules of every other family are
// left out. No include guard: each family header includes it once for its own family.
#define TNRULES_DECLARE_RULE(code) void code(std::string_view in, Out out, int variant);
#ifndef TNRULES_DECLARE_numbers
#define TNRULES_DECLARE_numbers(code)
#endif
#ifndef TNRULES_DECLARE_english
#define TNRULES_DECLARE_english(code)
#endif
#ifndef TNRULES_DECLARE_dates
#define TNRULES_DECLARE_dates(code)
#endif
#ifndef TNRULES_DECLARE_times
#define TNRULES_DECLARE_times(code)
#endif
#ifndef TNRULES_DECLARE_quantities
#define TNRULES_DECLARE_quantities(code)
#endif
#ifndef TNRULES_DECLARE_text
#define TNRULES_DECLARE_text(code)
#endif
#ifndef TNRULES_DECLARE_readers_en
#define TNRULES_DECLARE_readers_en(code)
#endif
#ifndef TNRULES_DECLARE_readers_zh
#define TNRULES_DECLARE_readers_zh(code)
#endif

#define TNRULES_RULE(code, family, ...) TNRULES_DECLARE_##family(code)
#define TNRULES_READER(code, family, ...) TNRULES_DECLARE_##family(code)
#include "rules.def"
#undef TNRULES_RULE
#undef TNRULES_READER

#undef TNRULES_DECLARE_numbers
#undef TNRULES_DECLARE_english
#undef TNRULES_DECLARE_dates
#undef TNRULES_DECLARE_times
#undef TNRULES_DECLARE_quantities
#undef TNRULES_DECLARE_text
#undef TNRULES_DECLARE_readers_en
#undef TNRULES_DECLARE_readers_zh
#undef TNRULES_DECLARE_RULE
