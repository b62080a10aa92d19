#include "dft/small/make_tables.h"

namespace kpl::dft {

constinit const SmallTables<Kpl32f> kSmallTables32f =
    makeSmallTables<Kpl32f>(std::make_integer_sequence<int, kMaxSmallLength>{});

}  // namespace kpl::dft
