#pragma once

#include "core/conteneurs/ListeChainesObjets.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Ville.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// Towns as pick lists and addresses show them.
class TRequetesVisuVille : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuVille, TRequetesViVUR)
public:
    TRequetesVisuVille(TXiVille &AVilles, TXiDepartement &ADepartements)
        : FVilles(AVilles), FDepartements(ADepartements) {}

    // "Town (75)": the department's code without the leading zero of a three-character code
    // ("075"; "2A" stays); the town alone when its department is missing.
    QString StrVilleEtDepartement(uint32_t AVille) const;
    // Adds, after "Aucune" (object 0) with AAvecAucune, one line a town in the order of
    // label, department and national code, the town's number as its object; the list is not
    // emptied first.
    void RemplirListe(TListeChainesObjets &AListe, bool AAvecDepartement, bool AAvecAucune) const;

    // "075" gives "75"; any other code comes back as it is.
    static QString CodeDepartementSansZero(const QString &ACode);

private:
    TXiVille &FVilles;
    TXiDepartement &FDepartements;
};
