// Resource identifiers of the program's language libraries.
#pragma once

#define IDR_MAINFRAME 128
