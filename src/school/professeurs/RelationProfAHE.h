#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/AHE.h"
#include "school/professeurs/Professeur.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// The AHE hours of one code a teacher has.
struct TypeRelationProfAHE {
    uint32_t Ident;
    uint32_t NumeroAHE;
    uint32_t NumeroProfesseur; // one link per teacher and code
    TypeDuree DureeAHE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfAHE, TAV_CHAMP(Ident), TAV_CHAMP(NumeroAHE),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(DureeAHE))

class TXiRelationProfAHE_Base : public TXiClientServeur<TypeRelationProfAHE> {
    TAV_CLASSE_XI(TXiRelationProfAHE_Base, TXiClientServeur_)
public:
    TXiRelationProfAHE_Base(TXiAHE &AAHE, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The first placeholder teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiAHE &FAHE;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationProfAHE> *FIndexProfesseurAHE; // unique
    TIndexComparaison<TypeRelationProfAHE> *FIndexAHE;
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
    TAV_CLASSE_XI(TXiRelationProfAHE, TXiRelationProfAHE_Base)
public:
    using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t AAHE) const;
    TCardinalDynArray RelationsDeLAHE(uint32_t AAHE) const;
    // By code.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray AHEDuProfesseur(uint32_t AProfesseur) const;
    // The sums skip a link whose code row is gone.
    TypeDuree DureeAHEDuGenre(uint32_t AProfesseur, TypeGenreAHE AGenre) const;
    TypeDuree DureeAHEEtablissement(uint32_t AProfesseur) const {
        return DureeAHEDuGenre(AProfesseur, TypeGenreAHE::Etablissement);
    }
    TypeDuree DureeAHEAcademie(uint32_t AProfesseur) const {
        return DureeAHEDuGenre(AProfesseur, TypeGenreAHE::Academie);
    }
    TypeDuree DureeAHETotale(uint32_t AProfesseur) const;
    // The school-level hours of imported codes (ADepuisGEP) or of the school's own.
    TypeDuree DureeAHEEtablissementSelonOrigine(uint32_t AProfesseur, bool ADepuisGEP) const;

private:
    // The hours of the teacher's links whose code row exists and passes AGarder.
    template <class F> TypeDuree Somme(uint32_t AProfesseur, F &&AGarder) const;
};
