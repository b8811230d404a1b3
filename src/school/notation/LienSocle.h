#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/SousItem.h"

#include <cstdint>

// One node of the competence tree (an element of a pillar, a competence or a sub-item)
// attached to a common-base pillar.
struct TypeLienSocle {
    uint32_t Ident;
    TypeGenreElementCompetence GenreElementCompetenceSource;
    uint32_t NumeroElementCompetenceSource; // required, in the genre's table
    uint32_t NumeroPilierDeCompetence;      // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienSocle, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreElementCompetenceSource),
                             TAV_CHAMP(NumeroElementCompetenceSource),
                             TAV_CHAMP(NumeroPilierDeCompetence))

class TXiLienSocle_Base : public TXiClientServeur<TypeLienSocle> {
    TAV_CLASSE_XI(TXiLienSocle_Base, TXiClientServeur_)
public:
    TXiLienSocle_Base(TXiCompetence &ACompetences, TXiElementPilierDeCompetence &AElements,
                      TXiPilierDeCompetence &APiliers, TXiSousItem &ASousItems);

    void DeclarerReferencements() override;

protected:
    TXiCompetence &FCompetences;
    TXiElementPilierDeCompetence &FElements;
    TXiPilierDeCompetence &FPiliers;
    TXiSousItem &FSousItems;
    TIndexComparaison<TypeLienSocle> *FIndexElement; // genre, number, pillar: unique
    TIndexComparaison<TypeLienSocle> *FIndexPilier;
};

class TXiLienSocle : public TXiLienSocle_Base {
    TAV_CLASSE_XI(TXiLienSocle, TXiLienSocle_Base)
public:
    using TXiLienSocle_Base::TXiLienSocle_Base;

    uint32_t LienDElementEtPilier(TypeGenreElementCompetence AGenre, uint32_t ANumero,
                                  uint32_t APilier) const;
    TCardinalDynArray LiensDElement(uint32_t ANumero, TypeGenreElementCompetence AGenre) const;
    TCardinalDynArray LiensDePilier(uint32_t APilier) const;

    // The node's own pillars. With ARemonter, a competence or sub-item without any takes
    // its parent's (a sub-item its competence's, failing those its element's), and
    // AParUnParent tells so.
    TCardinalDynArray PiliersDElement(uint32_t ANumero, TypeGenreElementCompetence AGenre,
                                      bool ARemonter, bool &AParUnParent) const;
    TCardinalDynArray PiliersDElement(uint32_t ANumero, TypeGenreElementCompetence AGenre,
                                      bool ARemonter) const;
    TCardinalDynArray PiliersDElement(const TypeGenreElementCompetenceEtNumero &AElement,
                                      bool ARemonter, bool &AParUnParent) const;
    TCardinalDynArray PiliersDElement(const TypeGenreElementCompetenceEtNumero &AElement,
                                      bool ARemonter) const;

    // The nodes linked to the pillar whose level is APalier; with AAvecDescendants, also
    // their competences and sub-items that have no link of their own. Empty unless both are
    // given.
    TypeEnsembleGenreElementCompetenceEtNumero ElementsDuPilier(uint32_t APalier, uint32_t APilier,
                                                                bool AAvecDescendants) const;

private:
    uint32_t PalierDeNoeud(TypeGenreElementCompetence AGenre, uint32_t ANumero) const;
    bool ALienPropre(TypeGenreElementCompetence AGenre, uint32_t ANumero) const;
};
