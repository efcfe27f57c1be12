#pragma once
// Checks the princess quiz's content: every "infanta" row names a plain
// base name with a source in princesses/, whose name id agrees with the
// row; every princess's items are catalogue items, her skin a skin row of
// "total_color" and her name a text of every language.
#include "pipeline/ContentSources.h"
#include "pipeline/ContentTables.h"
#include "pipeline/Diagnostics.h"
#include "pipeline/ReferenceCheck.h"

namespace pipeline {

void CheckPrincesses(const ContentSources& sources, const ContentTables& tables, ReferenceCheck& references,
                     Diagnostics& out);

}  // namespace pipeline
