#pragma once

#include <QString>

// The id ("1" to "17") of the tool steel last chosen in the tooling-material table, as text.
// Written only by the table's clicks; the material views read it.
inline QString gToolMatId;
