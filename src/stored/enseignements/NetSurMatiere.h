#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/enseignements/SurMatiere.h"

#include <QString>

#include <cstdint>

// "SURMATIERE": the groupings of subjects, every field copied.
struct TypeNetSurMatiere {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationSurMatiere OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSurMatiere, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

// Before 27: no origin, every grouping the user's.
struct TypeNetSurMatiereAvant27 {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSurMatiereAvant27, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TNetSurMatiere
    : public TNetCopieVuz<TypeSurMatiere, TypeNetSurMatiere, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetSurMatiere, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

class TNetSurMatiereAvant27 : public TNetViVurTypeAncien<TypeSurMatiere, TypeNetSurMatiereAvant27> {
    TAV_CLASSE(TNetSurMatiereAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSurMatiereAvant27 &ANet,
                            TypeSurMatiere &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, always in the others.
struct TInstanciateurSurMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
