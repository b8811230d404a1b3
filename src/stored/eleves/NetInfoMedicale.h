#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/eleves/InfoMedicale.h"

#include <QString>

#include <cstdint>

// "INFOMEDICALE": the origin and kind stored on 32 bits; from 26 whether it is confidential.
struct TypeNetInfoMedicale {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Libelle;
    uint32_t TypeInfo;
    bool Alimentaire;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoMedicale, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(TypeInfo), TAV_CHAMP(Alimentaire),
                             TAV_CHAMP(Confidentiel))
struct TypeNetInfoMedicaleAvant26 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Libelle;
    uint32_t TypeInfo;
    bool Alimentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoMedicaleAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(TypeInfo),
                             TAV_CHAMP(Alimentaire))

class TNetInfoMedicale : public TNetViVurType<TypeInfoMedicale, TypeNetInfoMedicale> {
    TAV_CLASSE(TNetInfoMedicale, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfoMedicale &ANet,
                            TypeInfoMedicale &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInfoMedicale &AArticle,
                          TypeNetInfoMedicale &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Nothing was confidential.
class TNetInfoMedicaleAvant26
    : public TNetViVurTypeAncien<TypeInfoMedicale, TypeNetInfoMedicaleAvant26> {
    TAV_CLASSE(TNetInfoMedicaleAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfoMedicaleAvant26 &ANet,
                            TypeInfoMedicale &AArticle, uint8_t AFlag) override;
};

// The twenty-eight predefined items (vaccines, allergens, diets, disorders), each one of the
// table's initial items: by origin, else an item of its label and kind takes the origin, else
// made.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurInfoMedicale {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
