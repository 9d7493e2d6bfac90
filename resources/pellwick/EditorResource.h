// Resource identifiers of the editor dialogs.
#pragma once
