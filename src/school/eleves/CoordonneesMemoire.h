#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"

#include <cstdint>

// The contact details that come with the pupils of the national files, kept apart from the
// base's own in the same record.
class TXiCoordonneesMemoire_Base : public TXiClientServeur<TypeCoordonnees> {
    TAV_CLASSE_XI(TXiCoordonneesMemoire_Base, TXiClientServeur_)
public:
    // The identifiers come from the national files, where several rows may share one.
    TXiCoordonneesMemoire_Base(TXiDepartement &ADepartements, TXiPays &APays, TXiVille &AVilles);

    void DeclarerReferencements() override;

protected:
    TXiDepartement &FDepartements;
    TXiPays &FPays;
    TXiVille &FVilles;
    TIndexComparaison<TypeCoordonnees> *FIndexDepartement;
    TIndexComparaison<TypeCoordonnees> *FIndexPays;
    TIndexComparaison<TypeCoordonnees> *FIndexVille;
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
    TAV_CLASSE_XI(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)
public:
    using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;

    // In index order.
    TCardinalDynArray CoordonneesDePays(uint32_t APays) const;
    TCardinalDynArray CoordonneesDeVille(uint32_t AVille) const;
};
