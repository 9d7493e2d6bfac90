// Resource identifiers of the AnalysisCompute dialogs.
#pragma once
