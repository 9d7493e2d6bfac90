// Resource identifiers: solve.
#pragma once
