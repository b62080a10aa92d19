#include "dft/small/make_tables.h"

namespace kpl::dft {

constinit const SmallTables<Kpl64f> kSmallTables64f =
    makeSmallTables<Kpl64f>(std::make_integer_sequence<int, kMaxSmallLength>{});

}  // namespace kpl::dft
