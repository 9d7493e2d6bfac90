// Resource identifiers: the editor's buttons on the model toolbar. The buttons carry the
// editor's own commands; their prompts and tips are keyed by those command ids.
#pragma once

#include "orvanta/GeometryResource.h"
#include "orvanta/ViewsResource.h"
