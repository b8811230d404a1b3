#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Cours.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// A substitute course replacing a normal course over some weeks, and who recorded it.
struct TypeRelationCoursSubstitut {
    uint32_t Ident;
    uint32_t NumeroCoursNormal;
    uint32_t NumeroCoursSubstitut; // one relation per (normal, substitute) pair
    TypeDomaine Domaine;
    double DateAuteur;
    TypeGenreIndividuAuteur GenreAuteur;
    uint32_t NumeroAuteur; // in the table of GenreAuteur; 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCoursSubstitut, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroCoursNormal), TAV_CHAMP(NumeroCoursSubstitut),
                             TAV_CHAMP(Domaine), TAV_CHAMP_DATE(DateAuteur), TAV_CHAMP(GenreAuteur),
                             TAV_CHAMP(NumeroAuteur))

class TXiRelationCoursSubstitut_Base : public TXiClientServeur<TypeRelationCoursSubstitut> {
    TAV_CLASSE_XI(TXiRelationCoursSubstitut_Base, TXiClientServeur_)
public:
    TXiRelationCoursSubstitut_Base(TXiCopieUtilisateur &ACopiesUtilisateurs, TXiCours &ACours,
                                   TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiCours &FCours;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationCoursSubstitut> *FIndexNormalSubstitut;
    TIndexComparaison<TypeRelationCoursSubstitut> *FIndexSubstitutNormal;
    TIndexComparaison<TypeRelationCoursSubstitut> *FIndexAuteur;
    TIndexComparaison<TypeRelationCoursSubstitut> *FIndexDate;
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
    TAV_CLASSE_XI(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)
public:
    using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

    // Recorded by a user of the base, unnamed.
    void ValeursParDefautDe(TypeRelationCoursSubstitut &ARecord) const override;

    uint32_t RelationNormalSubstitut(uint32_t ANormal, uint32_t ASubstitut) const;
    // By substitute number.
    TCardinalDynArray RelationsDuCoursNormal(uint32_t ANormal) const;
    // By normal number.
    TCardinalDynArray RelationsDuCoursSubstitut(uint32_t ASubstitut) const;
    TCardinalDynArray RelationsDeLAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray RelationsDuCoursNormalSurDomaine(uint32_t ANormal,
                                                       TypeDomaine ADomaine) const;

    // Whatever the weeks, by substitute number.
    TCardinalDynArray SubstitutsDuCours(uint32_t ANormal) const;
    // Without AAvecHistoriques, the historical substitutes are left out; a missing substitute
    // then raises EExceptionArticleInexistant.
    TCardinalDynArray CoursSubstitutsDe(uint32_t ANormal, TypeDomaine ADomaine,
                                        bool AAvecHistoriques) const;
    TCardinalDynArray CoursNormauxDuSubstitut(uint32_t ASubstitut) const;
    TCardinalDynArray CoursNormauxDuSubstitutSurDomaine(uint32_t ASubstitut,
                                                        TypeDomaine ADomaine) const;
    // The smallest normal course; 0 when none.
    uint32_t CoursNormalDuSubstitut(uint32_t ASubstitut) const;
    // Every week in which the normal course is replaced.
    TypeDomaine DomaineSubstitueDuCours(uint32_t ANormal) const;
    TypeDomaine DomaineDuSubstitut(uint32_t ASubstitut) const;
    TypeDomaine GetDomaine(uint32_t ARelation) const;
    TypeDomaine DomaineDeSubstitution(uint32_t ANormal, uint32_t ASubstitut) const;
    TypeEnsembleCardinal TousLesCoursSubstituts() const;

    // These read the course with the raising accessor.
    bool EstRemplacementSansCoursNormal(uint32_t ACours) const;
    bool EstSubstitutDUnCours(uint32_t ACours) const;
    // A normal course with a historical substitute in that cycle.
    bool ASubstitutHistoriqueDansCycle(uint32_t ANormal, uint32_t ACycle) const;

private:
    // The rows of index AIndex whose first field is AValeur, in index order.
    template <class F>
    void PourChaqueRelation(const TIndexComparaison<TypeRelationCoursSubstitut> &AIndex,
                            uint32_t TypeRelationCoursSubstitut::*AChamp, uint32_t AValeur,
                            F &&AVisite) const;
};
