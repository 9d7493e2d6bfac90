// Resource identifiers: commands.
#pragma once

// Commands kept from older menus: the document never enables them.
#define ID_RETIRED_COMMAND1 32064
#define ID_RETIRED_COMMAND2 32147
#define ID_RETIRED_COMMAND3 32162
