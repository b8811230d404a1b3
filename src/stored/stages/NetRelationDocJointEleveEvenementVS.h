#pragma once

#include "stored/eleves/ProjetIndividuelAvant27.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/RelationDocJointEleveEvenementVS.h"

#include <cstdint>

// "RELATIONDOCJOINTELEVEEVENEMENTVS": a pupil's attached document of a school-life event, in the
// table of its genre.
struct TypeNetRelationDocJointEleveEvenementVS {
    uint32_t Ident;
    uint32_t IdentDocJointEleve;
    TypeGenreEvenementVS GenreEvenementVS;
    uint32_t IdentEvenementVS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDocJointEleveEvenementVS, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDocJointEleve), TAV_CHAMP(GenreEvenementVS),
                             TAV_CHAMP(IdentEvenementVS))

struct TDescriptionNetRelationDocJointEleveEvenementVS {
    static const TReferenceVuz<TypeRelationDocJointEleveEvenementVS,
                               TypeNetRelationDocJointEleveEvenementVS>
        References[1];
    static const TReferenceGenreVuz<TypeRelationDocJointEleveEvenementVS,
                                    TypeNetRelationDocJointEleveEvenementVS>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEvenementVS = ADe.GenreEvenementVS;
    }
};

class TNetRelationDocJointEleveEvenementVS
    : public TNetRelationGenreVuz<TypeRelationDocJointEleveEvenementVS,
                                  TypeNetRelationDocJointEleveEvenementVS,
                                  TDescriptionNetRelationDocJointEleveEvenementVS> {
    TAV_CLASSE(TNetRelationDocJointEleveEvenementVS, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 27, the same record: a pupil's individual project was then a row of
// the medical files, and its documents go to the individual-project converter (the document
// and the medical file) instead of this table.
class TNetRelationDocJointEleveEvenementVSAvant27
    : public TNetRelationGenreAncienneVuz<TypeRelationDocJointEleveEvenementVS,
                                          TypeNetRelationDocJointEleveEvenementVS,
                                          TDescriptionNetRelationDocJointEleveEvenementVS> {
    TAV_CLASSE(TNetRelationDocJointEleveEvenementVSAvant27, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationDocJointEleveEvenementVS &ANet,
                            TypeRelationDocJointEleveEvenementVS &AArticle, uint8_t AFlag) override;

private:
    THandoffProjetIndividuelAvant27 FHandoff;
};

// Stored from 24.
struct TInstanciateurRelationDocJointEleveEvenementVS {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
