#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/requetes/RequetesEtablissement.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>
#include <cstdint>

class TXiCoordonnees;
class TXiEtablissementBase;

// The establishments the base holds, by base row, by rank (0 the main one) or by national
// number. A base row resolves when it and the establishment it names both exist; a row that
// does not resolve answers empty records, 0 or false.
class TRequetesEtablissementBase : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEtablissementBase, TRequetesViVUR)
public:
    TRequetesEtablissementBase(TXiEtablissement &AEtablissements,
                               TXiEtablissementBase &AEtablissementsBase, TXiCoordonnees &,
                               TRequetesCoordonnees &ARequetesCoordonnees,
                               TRequetesEtablissement &ARequetesEtablissement);

    bool EtablissementDeBase(uint32_t ABase, TypeEtablissement &AEtablissement) const;
    bool EtablissementDeBaseEtNumero(uint32_t ABase, uint32_t &ANumero,
                                     TypeEtablissement &AEtablissement) const;
    uint32_t NumeroEtablissementDeBase(uint32_t ABase) const;
    TypeCoordonneesEtablissement CoordonneesEtablissementDeBase(uint32_t ABase) const;
    TypeInfosAdresse InfosAdresseEtablissementDeBase(uint32_t ABase) const;
    TypeInfosTelephoneEtablissement InfosTelephoneEtablissementDeBase(uint32_t ABase) const;
    TypeInfosWeb InfosWebEtablissementDeBase(uint32_t ABase) const;
    QString NumeroRNEDeBase(uint32_t ABase) const;
    QString NumeroRNEDeRang(TypeRangEtablissement ARang) const;
    QString NumeroSIRETDeRang(TypeRangEtablissement ARang) const;
    QString NumeroRNEPrincipal() const { return NumeroRNEDeRang(Et_Principal); }
    QString NumeroSIRETPrincipal() const { return NumeroSIRETDeRang(Et_Principal); }
    QString NomEtablissementPrincipal() const;
    // The first resolving row in slot order whose national number matches, case ignored in
    // the program's locale; 0 when none.
    uint32_t EtablissementBaseDeRNE(const QString &ARNE) const;
    // The non-empty national numbers of the resolving rows, in slot order, repeats kept.
    QStringList NumerosRNE() const;
    int32_t NombreRNE() const { return int32_t(NumerosRNE().size()); }
    // False on an empty table.
    bool TousOntDateFichiersSconet() const;
    bool UnAuMoinsADateFichiersSconet() const;
    bool RNEPrincipalVide() const;

private:
    // The establishment of a resolving row, nil otherwise.
    const TypeEtablissement *EtablissementResolu(uint32_t ABase) const;

    TXiEtablissement &FEtablissements;
    TXiEtablissementBase &FEtablissementsBase;
    TRequetesEtablissement &FRequetesEtablissement;
    TRequetesCoordonnees &FRequetesCoordonnees;
};
