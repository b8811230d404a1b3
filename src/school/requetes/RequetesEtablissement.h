#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesCoordonnees.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>
#include <cstdint>

class TXiCoordonnees;
class TXiDepartement;
class TXiEtablissement;
class TXiPays;
class TXiVille;

// An establishment's contact details as letters and headers print them.
struct TypeCoordonneesEtablissement {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t NumeroVille = 0;
    uint32_t NumeroDepartement = 0;
    uint32_t NumeroPays = 0;
    QString TelSecretariat; // the fixed telephone
    QString TelScolarite;   // the mobile
    QString Fax;            // the other telephone
    QString SiteInternet;
    QString EMail;
};

struct TypeInfosTelephoneEtablissement {
    QString TelSecretariat;
    QString TelScolarite;
    QString Fax;
};

// The identity and contact details of an establishment. A missing establishment, or one
// without contact details, gives empty records.
class TRequetesEtablissement : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEtablissement, TRequetesViVUR)
public:
    TRequetesEtablissement(TXiEtablissement &AEtablissements, TXiCoordonnees &ACoordonnees,
                           TXiVille &, TXiPays &, TXiDepartement &,
                           TRequetesCoordonnees &ARequetesCoordonnees);

    TypeCoordonneesEtablissement CoordonneesDEtablissement(uint32_t AEtablissement) const;
    TypeInfosTelephoneEtablissement InfosTelephoneEtablissement(uint32_t AEtablissement) const;
    TypeInfosAdresse InfosAdresseDEtablissement(uint32_t AEtablissement) const;
    TypeInfosWeb InfosWebDEtablissement(uint32_t AEtablissement) const;
    // In slot order.
    TCardinalDynArray EtablissementsDeVille(uint32_t AVille) const;
    int32_t NombreEtablissementsDeVille(uint32_t AVille) const;

private:
    uint32_t NumeroCoordonnees(uint32_t AEtablissement) const;

    TXiEtablissement &FEtablissements;
    TXiCoordonnees &FCoordonnees;
    TRequetesCoordonnees &FRequetesCoordonnees;
};
