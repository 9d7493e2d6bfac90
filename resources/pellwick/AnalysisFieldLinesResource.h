// Resource identifiers of the AnalysisFieldLines dialogs.
#pragma once
