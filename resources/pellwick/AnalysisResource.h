// Resource identifiers of the analysis dialogs.
#pragma once
