/*
 * Describes a boarding absence as it is stored, and declares the class that turns such a record
 * into a row and back. The record is a plain struct followed by a description of its fields, and
 * the converter's two overrides work on that struct, one for each direction.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/AbsenceInternat.h"

#include <cstdint>

// "ABSENCEINTERNAT": the pupil and the reason required.
struct TypeNetAbsenceInternat {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    double DateDebut;
    double DateFin;
    bool Reglee;
    uint32_t IdentLettreType;
    double DateEcheance;
    bool EnvoyerLettre;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
};
// The fields are listed in the order the struct declares them, and a new field has to be added in
// both places. The three doubles take the date form, which tells them apart from plain numbers.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAbsenceInternat, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentMotif), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin), TAV_CHAMP(Reglee), TAV_CHAMP(IdentLettreType),
                             TAV_CHAMP_DATE(DateEcheance), TAV_CHAMP(EnvoyerLettre),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(EnvoyerSMS))

class TNetAbsenceInternat : public TNetViVurType<TypeAbsenceInternat, TypeNetAbsenceInternat> {
    TAV_CLASSE(TNetAbsenceInternat, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceInternat &ANet,
                            TypeAbsenceInternat &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceInternat &AArticle,
                          TypeNetAbsenceInternat &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurAbsenceInternat {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
