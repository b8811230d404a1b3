#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "school/familles/RelationEvaluationSousItem.h"

#include <cstdint>

// "RELATIONEVALUATIONSOUSITEM": an element of a referential an evaluation (current or past)
// assesses, by genre, at its rank, with its coefficient.
struct TypeNetRelationEvaluationSousItem {
    uint32_t Ident;
    TypeGenreEvaluation GenreEvaluation;
    uint32_t IdentEvaluation;
    TypeGenreElementCompetence GenreElement;
    uint32_t IdentElement;
    int32_t Ordre;
    int32_t Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEvaluationSousItem, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreEvaluation), TAV_CHAMP(IdentEvaluation),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(IdentElement), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Coefficient))

struct TDescriptionNetRelationEvaluationSousItem {
    static const TReferenceGenreVuz<TypeRelationEvaluationSousItem,
                                    TypeNetRelationEvaluationSousItem>
        Genres[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEvaluation = ADe.GenreEvaluation;
        AVers.GenreElement = ADe.GenreElement;
        AVers.Ordre = ADe.Ordre;
        AVers.Coefficient = ADe.Coefficient;
    }
};

class TNetRelationEvaluationSousItem
    : public TNetRelationGenreVuz<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItem,
                                  TDescriptionNetRelationEvaluationSousItem> {
    TAV_CLASSE(TNetRelationEvaluationSousItem, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 27.0.0.0: neither rank nor coefficient (0 and 1; the ranks
// are given once the base is read).
struct TypeNetRelationEvaluationSousItemAvant27 {
    uint32_t Ident;
    TypeGenreEvaluation GenreEvaluation;
    uint32_t IdentEvaluation;
    TypeGenreElementCompetence GenreElement;
    uint32_t IdentElement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEvaluationSousItemAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreEvaluation), TAV_CHAMP(IdentEvaluation),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(IdentElement))

struct TDescriptionNetRelationEvaluationSousItemAvant27 {
    static const TReferenceGenreVuz<TypeRelationEvaluationSousItem,
                                    TypeNetRelationEvaluationSousItemAvant27>
        Genres[2];
    static void CopierValeurs(const TypeNetRelationEvaluationSousItemAvant27 &ADe,
                              TypeRelationEvaluationSousItem &AVers);
};

class TNetRelationEvaluationSousItemAvant27
    : public TNetRelationGenreAncienneVuz<TypeRelationEvaluationSousItem,
                                          TypeNetRelationEvaluationSousItemAvant27,
                                          TDescriptionNetRelationEvaluationSousItemAvant27> {
    TAV_CLASSE(TNetRelationEvaluationSousItemAvant27, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// The layout read below 2017.0.1.0: no coefficient: the evaluation's (0 when it does not
// exist).
struct TypeNetRelationEvaluationSousItemAvant2017_0_1_0 {
    uint32_t Ident;
    TypeGenreEvaluation GenreEvaluation;
    uint32_t IdentEvaluation;
    TypeGenreElementCompetence GenreElement;
    uint32_t IdentElement;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEvaluationSousItemAvant2017_0_1_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreEvaluation), TAV_CHAMP(IdentEvaluation),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(IdentElement), TAV_CHAMP(Ordre))

struct TDescriptionNetRelationEvaluationSousItemAvant2017_0_1_0 {
    static const TReferenceGenreVuz<TypeRelationEvaluationSousItem,
                                    TypeNetRelationEvaluationSousItemAvant2017_0_1_0>
        Genres[2];
    static void CopierValeurs(const TypeNetRelationEvaluationSousItemAvant2017_0_1_0 &ADe,
                              TypeRelationEvaluationSousItem &AVers);
    static void Completer(const TNetViVur &ATable, TPtr<IErreur> &AErreurs,
                          const TypeNetRelationEvaluationSousItemAvant2017_0_1_0 &ADe,
                          TypeRelationEvaluationSousItem &AVers);
};

class TNetRelationEvaluationSousItemAvant2017_0_1_0
    : public TNetRelationGenreAncienneVuz<
          TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItemAvant2017_0_1_0,
          TDescriptionNetRelationEvaluationSousItemAvant2017_0_1_0> {
    TAV_CLASSE(TNetRelationEvaluationSousItemAvant2017_0_1_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Below 27: once the whole base is read, the elements of each evaluation, current then past,
// are ranked from 1 in the default order of the competence queries (in article order, the
// order of the file, without them). Each rank is the change the element service's rank
// change makes (without the evaluation's continuity check), through the table's checked
// writes.
class TConvertisseurOrdreRelationEvaluationSousItem : public TObjetInterfacable,
                                                      public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurOrdreRelationEvaluationSousItem, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurOrdreRelationEvaluationSousItem(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationEvaluationSousItem {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
