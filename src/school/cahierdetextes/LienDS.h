#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/GenreLienDS.h"
#include "school/cahierdetextes/InfosDS.h"

#include <cstdint>

class TXiCahierDeTexte;
class TXiEvaluation;
class TXrEverer;

// The test or evaluation a homework-book entry announces, with the test's
// state. An entry has at most one link of each kind.
struct TypeLienDS {
    uint32_t Ident;
    uint32_t NumeroCahierDeTexte;
    TypeGenreLienDS GenreLien;
    uint32_t NumeroLien; // in the genre's table, 0 when none
    TypeEtatDS Etat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienDS, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCahierDeTexte),
                             TAV_CHAMP(GenreLien), TAV_CHAMP(NumeroLien), TAV_CHAMP(Etat))

class TXiLienDS_Base : public TXiClientServeur<TypeLienDS> {
    TAV_CLASSE_XI(TXiLienDS_Base, TXiClientServeur_)
public:
    // The tests and evaluations are reached through the genre association.
    TXiLienDS_Base(TXiCahierDeTexte &ACahiers, TXrEverer &, TXiEvaluation &);

    void DeclarerReferencements() override;

protected:
    TXiCahierDeTexte &FCahiers;
    TIndexComparaison<TypeLienDS> *FIndexCahierGenre;     // unique
    TIndexComparaison<TypeLienDS> *FIndexGenreLienCahier; // unique
};

class TXiLienDS : public TXiLienDS_Base {
    TAV_CLASSE_XI(TXiLienDS, TXiLienDS_Base)
public:
    using TXiLienDS_Base::TXiLienDS_Base;

    // State eDS_Prevu.
    void ValeursParDefautDe(TypeLienDS &ARecord) const override;

    uint32_t NumeroLienDS(uint32_t ACahierDeTexte, TypeGenreLienDS AGenre) const;
    TCardinalDynArray LiensDeCahierDeTexte(uint32_t ACahierDeTexte) const;
    // By entry.
    TCardinalDynArray LiensDeElement(uint32_t AElement, TypeGenreLienDS AGenre) const;
    // The linked element and its genre; 0 and tGL_Devoir for a missing link.
    uint32_t GetLien(uint32_t ALien, TypeGenreLienDS &AGenre) const;
    // eDS_Prevu for a missing link.
    TypeEtatDS GetEtat(uint32_t ALien) const;
};
