#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationMatiereMEF.h"

#include <QList>
#include <QPair>

#include <cstdint>

// "RELATIONMATIEREMEF": a subject of a course of study, with its weighting, discipline (0:
// none), headcounts, durations and the way it is chosen, and the mother row it follows (0:
// none). A mother row is its own mother: written with EstMere and its own identifier, it is
// given its new number once read.
struct TypeNetRelationMatiereMEF {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMEF;
    uint32_t IdentPonderation;
    uint32_t IdentDiscipline;
    uint32_t IdentRelationMere;
    uint32_t Effectif;
    uint32_t EffectifParGroupe;
    TypeDuree DureeMinimum;
    TypeDuree DureeMaximum;
    TypeDuree DureeDedoublee;
    TypeDuree DureeClasseEtablissement;
    TypeDuree DureeDedoubleeEtablissement;
    TypeDuree DureeReduiteEtablissement;
    TypeModaliteDElection ModaliteDElection;
    bool EstMere;
    bool DepuisGEP;
    bool Desactivee;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereMEF, TAV_CHAMP(Ident), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(IdentMEF), TAV_CHAMP(IdentPonderation),
                             TAV_CHAMP(IdentDiscipline), TAV_CHAMP(IdentRelationMere),
                             TAV_CHAMP(Effectif), TAV_CHAMP(EffectifParGroupe),
                             TAV_CHAMP(DureeMinimum), TAV_CHAMP(DureeMaximum),
                             TAV_CHAMP(DureeDedoublee), TAV_CHAMP(DureeClasseEtablissement),
                             TAV_CHAMP(DureeDedoubleeEtablissement),
                             TAV_CHAMP(DureeReduiteEtablissement), TAV_CHAMP(ModaliteDElection),
                             TAV_CHAMP(EstMere), TAV_CHAMP(DepuisGEP), TAV_CHAMP(Desactivee),
                             TAV_CHAMP(CreationManuelle))

// While the table is read, a row whose mother comes later in the file gets it once the whole
// table is read (its number is not known before); elsewhere (a replayed change) a mother not
// found is the usual failed reference.
class TNetRelationMatiereMEF
    : public TNetViVurType<TypeRelationMatiereMEF, TypeNetRelationMatiereMEF> {
    TAV_CLASSE(TNetRelationMatiereMEF, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    TPtr<IErreur> AvantLectureTable() override;
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationMatiereMEF &ANet,
                            TypeRelationMatiereMEF &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationMatiereMEF &AArticle,
                          TypeNetRelationMatiereMEF &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;

private:
    bool FLectureTable = false;
    // The mother's identifier of the row being read, when it is not read yet.
    uint32_t FMereAttendue = 0;
    // The rows read (number) waiting for their mother (identifier).
    QList<QPair<uint32_t, uint32_t>> FMeresAttendues;
};

// Stored in every base but common and school-management bases from 20.
struct TInstanciateurRelationMatiereMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
