#pragma once

#include "data/base/RequetesXi.h"

#include <QString>
#include <cstdint>

class TXiFichierExterne;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiSMSEnvoye;
class TXiSMSType;

// What the product family asks of its letter and SMS templates: why one may not be deleted
// (empty when it may), their labels, a letter template's file name.
class TRequetesMessageCP : public TRequetesXi {
    TAV_CLASSE(TRequetesMessageCP, TRequetesXi)
public:
    TRequetesMessageCP(TXiFichierExterne &AFichiers, TXiLettreType &ALettresTypes,
                       TXiLettreEnvoyee &ALettresEnvoyees, TXiSMSType &ASMSTypes,
                       TXiSMSEnvoye &ASMSEnvoyes);

    // Here only a chain of letters keeps a template: some template, itself included, names
    // it as its next letter.
    virtual QString RaisonLettreTypeNonSupprimable(uint32_t ALettreType) const;
    // Nothing keeps an SMS template here.
    virtual QString RaisonSMSTypeNonSupprimable(uint32_t ASMSType) const;

    // ADefaut for a missing template.
    QString LibelleDeLettreType(uint32_t ALettreType, const QString &ADefaut) const;
    // "Supprimé" for a missing template with AAvecSupprime, else "".
    QString LibelleDeLettreTypeOuSupprime(uint32_t ALettreType, bool AAvecSupprime) const;
    QString NomFichierLettreType(uint32_t ALettreType) const;
    QString LibelleDeSMSType(uint32_t ASMSType) const;
    // The text after the last backslash or colon of the file's relative path.
    QString NomFichierExterneDeNumero(uint32_t AFichier) const;

protected:
    TXiFichierExterne &FFichiers;
    TXiLettreType &FLettresTypes;
    TXiLettreEnvoyee &FLettresEnvoyees;
    TXiSMSType &FSMSTypes;
    TXiSMSEnvoye &FSMSEnvoyes;
};
