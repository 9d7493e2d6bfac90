// Resource identifiers: views.
#pragma once
