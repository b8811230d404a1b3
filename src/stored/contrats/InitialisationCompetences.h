#pragma once

#include "core/objets/Interface.h"

// The reader of the competence grids the program ships (the common-base grids, then the
// subjects' programme competences), which writes them through the competence services. Found
// in the base's extension dictionary; the framework links' initial rows need it only where the
// base's dispatcher allows grids to be made.
struct IInitialisationCompetences : IInterface {
    TAV_GUID("{A6F1D384-7C2E-4B59-9D07-3E8B5C1F62A9}")
    // Makes the grids a new base lacks; it never changes nor deletes a row. A refusal raises.
    virtual void ImporterGrillesInitiales() = 0;

protected:
    ~IInitialisationCompetences() = default;
};
