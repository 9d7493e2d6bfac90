// Resource identifiers: commands.
#pragma once
