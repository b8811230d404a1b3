#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesMatiere;
class TXiMatiere;

// The query object of subject groups: the subjects and their queries, held for its users; no
// query of its own.
class TRequetesMetaMatiere : public TRequetesViVUR {
    TAV_CLASSE(TRequetesMetaMatiere, TRequetesViVUR)
public:
    TRequetesMetaMatiere(TXiMatiere &AMatieres, TRequetesMatiere &ARequetesMatiere)
        : FMatieres(AMatieres), FRequetesMatiere(ARequetesMatiere) {}

    TXiMatiere &Matieres() const { return FMatieres; }
    TRequetesMatiere &RequetesMatiere() const { return FRequetesMatiere; }

private:
    TXiMatiere &FMatieres;
    TRequetesMatiere &FRequetesMatiere;
};
