// Resource identifiers: undo and redo drop-downs.
#pragma once

// Status line of the drop-down, formatted with the number of actions.
#define UNDO_IDS_UNDO_ONE 63251
#define UNDO_IDS_REDO_ONE 63252
#define UNDO_IDS_UNDO_MANY 63257
#define UNDO_IDS_REDO_MANY 63258
