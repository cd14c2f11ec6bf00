#pragma once

#include <string>

// Compares the managers, the parents' links, the view tree, the slot table and the presence table.
// Gives a line for each thing on which they disagree, so nothing when all is well.
std::string inconsistencies();
