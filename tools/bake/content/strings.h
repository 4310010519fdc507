#pragma once

#include <string>

#include <pugixml.hpp>

#include "bake/content/table_file.h"

namespace bake {

/// The strings table being put together. A key can be added only once.
class Strings {
public:
    Strings();

    void add(const std::string& key, const std::string& text, const Row& row);
    void add(const std::string& key, int number, const Row& row);

    /// The property list that the program loads.
    std::string plist() const;

private:
    pugi::xml_node addEntry(const std::string& key, const char* type, const Row& row);

    pugi::xml_document document_;
    pugi::xml_node data_;
    Distinct keys_;
};

/// strings.plist, from the interface texts and the quizzes in content/.
void planStrings(Plan& plan);

}  // namespace bake
