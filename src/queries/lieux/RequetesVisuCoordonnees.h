#pragma once

#include "queries/lieux/RequetesVisuPays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresContact.h"
#include "school/requetes/RequetesCoordonnees.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The address, telephone and e-mail texts of one contact row, designated by its number in
// the contact table; the people queries forward theirs here. A missing row, or a reference
// of it naming no row, gives "" for the parts concerned.
//
// Telephone modes: 0 digits only; 1 formatted; 2 formatted, the code in brackets before it;
// 3 the telephone's own format, "(+code) " before it; 4 through the school's mask, "(+ code) "
// before it; 5 as 4 without the code when it is the reference one (the home country's). The
// fixed telephones format modes 1 and 2 with the school's mask, the mobile with the default
// one.
class TRequetesVisuCoordonnees : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCoordonnees, TRequetesViVUR)
public:
    TRequetesVisuCoordonnees(TRequetesCoordonnees &ACoordonnees, TRequetesVisuPays &APays,
                             TXiVille &AVilles, TXiProvince &AProvinces,
                             TParametresContact &AContact)
        : FCoordonnees(ACoordonnees), FPays(APays), FVilles(AVilles), FProvinces(AProvinces),
          FContact(AContact) {}

    QString StrAdresse1(uint32_t ACoordonnees) const;
    QString StrAdresse2(uint32_t ACoordonnees) const;
    QString StrAdresse3(uint32_t ACoordonnees) const;
    QString StrAdresse4(uint32_t ACoordonnees) const;
    QString StrCodePostal(uint32_t ACoordonnees) const;
    QString StrPays(uint32_t ACoordonnees) const;
    QString StrVille(uint32_t ACoordonnees) const;
    // As stored.
    QString StrCodeDepartement(uint32_t ACoordonnees) const;
    // "Label (code)", the label alone without a code.
    QString StrProvince(uint32_t ACoordonnees) const;
    // "(code)"; "" when the code is blank.
    QString StrCodeProvinceEntreParentheses(uint32_t ACoordonnees) const;

    QString StrIndicatifTelFixe(uint32_t ACoordonnees) const;
    QString StrTelephoneFixe(uint32_t ACoordonnees, bool AFormate) const;
    QString StrTelephoneFixeSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                      const QString &AIndicatifReference) const;
    QString StrIndicatifAutreTelephone(uint32_t ACoordonnees) const;
    QString StrAutreTelephone(uint32_t ACoordonnees, bool AFormate) const;
    QString StrAutreTelephoneSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                       const QString &AIndicatifReference) const;
    QString StrIndicatifTelPortable(uint32_t ACoordonnees) const;
    QString StrTelephonePortableSelonMode(uint32_t ACoordonnees, int32_t AMode,
                                          const QString &AIndicatifReference) const;
    QString StrEMail(uint32_t ACoordonnees) const;

    // Through the school's telephone mask (as it is without one); "" for a blank text.
    QString FormaterTelephone(const QString &ATexte) const;
    // The number formatted and trimmed; with AAvecIndicatif and a code holding a digit,
    // "(code) " before it.
    QString StrTelephone(const QString &ANumero, const QString &AIndicatif,
                         bool AAvecIndicatif) const;

private:
    QString TelephoneSelonMode(const TypeTelephone &ATelephone, int32_t AMode,
                               const QString &AIndicatifReference) const;
    // The stored mobile: its code and number as digits.
    TypeTelephone Portable(uint32_t ACoordonnees) const;

    TRequetesCoordonnees &FCoordonnees;
    TRequetesVisuPays &FPays;
    TXiVille &FVilles;
    TXiProvince &FProvinces;
    TParametresContact &FContact;
};
