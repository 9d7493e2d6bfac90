#pragma once

#include <string>

// Text for an HTML page: the markup characters & < > " as entities.
std::string HtmlEscaped(const std::string& text);
