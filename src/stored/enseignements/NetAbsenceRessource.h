#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/AbsenceRessource.h"

#include <QString>

#include <cstdint>

// "ABSENCERESSOURCE": the reason and the resource (through the table of its genre) required,
// the internship session optional.
struct TypeNetAbsenceRessource {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentMotif;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    QString MemoAbsence;
    TypeRepasEleve RepasPrevus;
    uint32_t IdentSessionDeStage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAbsenceRessource, TAV_CHAMP(Ident), TAV_CHAMP(PlaceDebut),
                             TAV_CHAMP(PlaceFin), TAV_CHAMP(IdentMotif), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(MemoAbsence),
                             TAV_CHAMP(RepasPrevus), TAV_CHAMP(IdentSessionDeStage))

class TNetAbsenceRessource : public TNetViVurType<TypeAbsenceRessource, TypeNetAbsenceRessource> {
    TAV_CLASSE(TNetAbsenceRessource, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceRessource &ANet,
                            TypeAbsenceRessource &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceRessource &AArticle,
                          TypeNetAbsenceRessource &ANet, uint8_t AOption,
                          uint32_t AVersion) override;
};

// Below 2017: no meals and no internship session; both meals are kept.
struct TypeNetAbsenceRessourceAvant2017 {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentMotif;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    QString MemoAbsence;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAbsenceRessourceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin), TAV_CHAMP(IdentMotif),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(MemoAbsence))

class TNetAbsenceRessourceAvant2017
    : public TNetViVurTypeAncien<TypeAbsenceRessource, TypeNetAbsenceRessourceAvant2017> {
    TAV_CLASSE(TNetAbsenceRessourceAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceRessourceAvant2017 &ANet,
                            TypeAbsenceRessource &AArticle, uint8_t AOption) override;
};

// Stored from 20 in a common base, always in the others; not encrypted.
struct TInstanciateurAbsenceRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
