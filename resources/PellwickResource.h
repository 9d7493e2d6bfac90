// Resource identifiers of Pellwick's language libraries.
#pragma once

#define IDS_PELLWICK_LIBRARY 30000
