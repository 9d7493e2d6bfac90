// Resource identifiers of the report dialogs.
#pragma once
