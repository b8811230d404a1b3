#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Matiere.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenrePeriode.h"

#include <QString>
#include <cstdint>

// What a course was when its homework-book entries lost it, so that they stay together and
// can be attached to a course again.
struct TypeDetachementCDT {
    uint32_t Ident;
    uint32_t Place; // in the week grid
    uint32_t Duree; // places
    TypeGenrePeriode Periode;
    TypeDomaine DomaineDetachement; // the weeks of the detached course
    uint32_t NumeroMatiere;         // required
    TypeDomaine DomaineAppel;       // the course's, kept as they were
    TypeDomaine DomaineAppelSaisieProprietaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDetachementCDT, TAV_CHAMP(Ident), TAV_CHAMP(Place),
                             TAV_CHAMP(Duree), TAV_CHAMP(Periode), TAV_CHAMP(DomaineDetachement),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(DomaineAppel),
                             TAV_CHAMP(DomaineAppelSaisieProprietaire))

class TXiDetachementCDT_Base : public TXiClientServeur<TypeDetachementCDT> {
    TAV_CLASSE_XI(TXiDetachementCDT_Base, TXiClientServeur_)
public:
    explicit TXiDetachementCDT_Base(TXiMatiere &AMatieres);
    void DeclarerReferencements() override;

protected:
    TXiMatiere &FMatieres;
    TIndexComparaison<TypeDetachementCDT> *FIndexMatierePlace;
};

class TXiDetachementCDT : public TXiDetachementCDT_Base {
    TAV_CLASSE_XI(TXiDetachementCDT, TXiDetachementCDT_Base)
public:
    using TXiDetachementCDT_Base::TXiDetachementCDT_Base;

    // What the user sees for the detached entries as a whole.
    static QString LibelleCahiersDeTexteSansCours();

    // By place.
    TCardinalDynArray NumerosDeMatiere(uint32_t AMatiere) const;
    uint32_t GetNumeroMatiere(uint32_t ADetachement) const;
    uint32_t GetPlace(uint32_t ADetachement) const;
    TypeDomaine GetDomaineDetachement(uint32_t ADetachement) const;
    // Both empty for an absent row.
    void GetDomainesAppel(uint32_t ADetachement, TypeDomaine &ADomaineAppel,
                          TypeDomaine &ADomaineAppelSaisieProprietaire) const;
};
