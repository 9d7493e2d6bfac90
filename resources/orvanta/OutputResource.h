// Resource identifiers: output.
#pragma once
