#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/types/Telephone.h"

#include <QString>
#include <cstdint>

class TXiCoordonnees;
class TXiDepartement;
class TXiPays;
class TXiProvince;
class TXiVille;

// An address as displays, prints and exports show it, the places' texts resolved.
struct TypeInfosAdresse {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    QString Ville;
    // "Libellé (Code)", or the label alone when the code is empty.
    QString Province;
    QString Pays;
    QString CodeDepartement;
    uint32_t NumeroVille = 0;
    // The row's own department, else its town's.
    uint32_t NumeroDepartement = 0;
    uint32_t NumeroPays = 0;
    bool AdressePrivee = false;
    bool CourrierPapierAutorise = false;
    uint32_t NumeroProvince = 0;
};

struct TypeInfosTelephone {
    TypeTelephone TelephoneFixe;
    QString IndicatifTelPortable; // as displayed, "(+ 33)"
    QString NumeroTelPortable;    // as displayed
    TypeTelephone AutreTelephone;
    bool SMSAutorise = false;
};

struct TypeInfosWeb {
    QString Email;
    QString SiteInternet;
    bool EMailAutorise = false;
};

// Flat records of one contact-details row. A missing row gives the records of a cleared one:
// empty texts, zero numbers.
class TRequetesCoordonnees : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoordonnees, TRequetesViVUR)
public:
    TRequetesCoordonnees(TXiCoordonnees &ACoordonnees, TXiVille &AVilles, TXiPays &APays,
                         TXiDepartement &ADepartements, TXiProvince &AProvinces);

    TypeInfosAdresse InfosAdresse(uint32_t ACoordonnees) const;
    TypeInfosTelephone InfosTelephone(uint32_t ACoordonnees) const;
    TypeInfosWeb InfosWeb(uint32_t ACoordonnees) const;

private:
    TXiCoordonnees &FCoordonnees;
    TXiVille &FVilles;
    TXiPays &FPays;
    TXiDepartement &FDepartements;
    TXiProvince &FProvinces;
};
