// Resource identifiers of the SetupLists dialogs.
#pragma once
