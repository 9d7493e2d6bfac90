// Resource identifiers of the setup dialogs.
#pragma once
