#pragma once

// Text written into the XML of GraphML and GEXF files.

#include <string>

// XML 1.0 has no way to write the other control characters, not even as references.
bool allowedInXml(char32_t c);

// Appends `text` as element content.
void appendXmlText(std::string& out, const std::string& text);

// Appends `text` as the value of an attribute written between double quotes.
void appendXmlAttribute(std::string& out, const std::string& text);
