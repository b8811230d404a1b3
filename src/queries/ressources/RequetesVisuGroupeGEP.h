#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiGroupeGEP;

// The name of a group imported from the national staff-allocation file.
class TRequetesVisuGroupeGEP : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuGroupeGEP, TRequetesViVUR)
public:
    explicit TRequetesVisuGroupeGEP(TXiGroupeGEP &AGroupes) : FGroupes(AGroupes) {}

    // "" for 0; a number that names no group raises EExceptionArticleInexistant, as its
    // callers expect of the imports.
    QString StrNom(uint32_t AGroupe) const;

private:
    TXiGroupeGEP &FGroupes;
};
