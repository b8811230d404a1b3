#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationExamenScolaireMetaMatiere.h"

#include <cstdint>

// "RELATIONEXAMENSCOLAIREMETAMATIERE": a test of an exam: the group of subjects it covers, its
// rank, national code and coefficient, optional or not, counted or not.
struct TypeNetRelationExamenScolaireMetaMatiere {
    uint32_t Ident;
    uint32_t IdentExamenScolaire;
    uint32_t IdentMetaMatiere;
    uint32_t Ordre;
    QString CodeEpreuve;
    TypeCoefficient Coefficient;
    bool Facultatif;
    bool NonCalculee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationExamenScolaireMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentExamenScolaire), TAV_CHAMP(IdentMetaMatiere),
                             TAV_CHAMP(Ordre), TAV_CHAMP(CodeEpreuve), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(Facultatif), TAV_CHAMP(NonCalculee))

struct TDescriptionNetRelationExamenScolaireMetaMatiere {
    static const TReferenceVuz<TypeRelationExamenScolaireMetaMatiere,
                               TypeNetRelationExamenScolaireMetaMatiere>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
        AVers.CodeEpreuve = ADe.CodeEpreuve;
        AVers.Coefficient = ADe.Coefficient;
        AVers.Facultatif = ADe.Facultatif;
        AVers.NonCalculee = ADe.NonCalculee;
    }
};

class TNetRelationExamenScolaireMetaMatiere
    : public TNetRelationGenreVuz<TypeRelationExamenScolaireMetaMatiere,
                                  TypeNetRelationExamenScolaireMetaMatiere,
                                  TDescriptionNetRelationExamenScolaireMetaMatiere> {
    TAV_CLASSE(TNetRelationExamenScolaireMetaMatiere, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 26: the coefficient packed.
struct TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentExamenScolaire;
    uint32_t IdentMetaMatiere;
    uint32_t Ordre;
    QString CodeEpreuve;
    uint16_t Coefficient;
    bool Facultatif;
    bool NonCalculee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentExamenScolaire), TAV_CHAMP(IdentMetaMatiere),
                             TAV_CHAMP(Ordre), TAV_CHAMP(CodeEpreuve), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(Facultatif), TAV_CHAMP(NonCalculee))

struct TDescriptionNetRelationExamenScolaireMetaMatiereAvant26_0_0 {
    static const TReferenceVuz<TypeRelationExamenScolaireMetaMatiere,
                               TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0>
        References[2];
    static void CopierValeurs(const TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0 &ADe,
                              TypeRelationExamenScolaireMetaMatiere &AVers);
};

class TNetRelationExamenScolaireMetaMatiereAvant26_0_0
    : public TNetRelationGenreAncienneVuz<
          TypeRelationExamenScolaireMetaMatiere,
          TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0,
          TDescriptionNetRelationExamenScolaireMetaMatiereAvant26_0_0> {
    TAV_CLASSE(TNetRelationExamenScolaireMetaMatiereAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// The tests of the national diploma in its four predefined series: each test the national
// definitions give, for the series' predefined exam and the group of subjects of the test's
// origin (either missing: skipped), made, or rewritten where a value differs, as the exam
// service's addition of a group of subjects does; a second run changes nothing. The optional
// flag is the test's own or its being part of the common core. Nothing with the check-only
// flag.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationExamenScolaireMetaMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
