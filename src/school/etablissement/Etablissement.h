#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/StatutEtablissement.h"
#include "school/etablissement/UtilisationEtablissement.h"
#include "school/etablissement/Zone.h"
#include "school/lieux/Coordonnees.h"

#include <QString>
#include <cstdint>

// Another establishment the base names: a pupil's former or next school, a teacher's other
// establishment, an establishment of the base.
struct TypeEtablissement {
    uint32_t Ident;
    QString Nom;
    QString Abreviation;
    QString Sigle;
    TypeUtilisationsEtablissement Utilisation;
    uint32_t NumeroCoordonnees;        // 0 allowed
    uint32_t NumeroGenreEtablissement; // 0 allowed
    QString NumeroRNE;                 // unique when not empty
    QString Academie;
    uint32_t NumeroZone; // 0 allowed
    TypeStatutEtablissement Statut;
    QString NumeroSIRET;
    bool REPPlus;
    QString CodeSIDISede;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(Sigle), TAV_CHAMP(Utilisation),
                             TAV_CHAMP(NumeroCoordonnees), TAV_CHAMP(NumeroGenreEtablissement),
                             TAV_CHAMP(NumeroRNE), TAV_CHAMP(Academie), TAV_CHAMP(NumeroZone),
                             TAV_CHAMP(Statut), TAV_CHAMP(NumeroSIRET), TAV_CHAMP(REPPlus),
                             TAV_CHAMP(CodeSIDISede))

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
    TAV_CLASSE_XI(TXiEtablissement_Base, TXiClientServeur_)
public:
    TXiEtablissement_Base(TXiCoordonnees &ACoordonnees, TXiGenreEtablissement &AGenres,
                          TXiZone &AZones);

    void DeclarerReferencements() override;
    // A national number is unique; any number of rows may lack one.
    static TypeModeIndexation ModeIndexRNE(const TypeEtablissement &ARecord);

protected:
    TXiCoordonnees &FCoordonnees;
    TXiGenreEtablissement &FGenres;
    TXiZone &FZones;
    TIndexComparaison<TypeEtablissement> *FIndexRNE;
    TIndexComparaison<TypeEtablissement> *FIndexNom;
    TIndexComparaison<TypeEtablissement> *FIndexCoordonnees;
    TIndexComparaison<TypeEtablissement> *FIndexGenre;
    TIndexComparaison<TypeEtablissement> *FIndexZone;
};

class TXiEtablissement : public TXiEtablissement_Base {
    TAV_CLASSE_XI(TXiEtablissement, TXiEtablissement_Base)
public:
    using TXiEtablissement_Base::TXiEtablissement_Base;

    // By name: the orientation queries sort establishments by it.
    const TIndexComparaison<TypeEtablissement> &IndexOrdreNom() const { return *FIndexNom; }

    // 0 for the empty number, whatever the rows without one.
    uint32_t NumeroDeRNE(const QString &ANumeroRNE) const;
    // In index order.
    TCardinalDynArray EtablissementsDeCoordonnees(uint32_t ACoordonnees) const;
    TCardinalDynArray EtablissementsDuGenre(uint32_t AGenre) const;
    TCardinalDynArray EtablissementsDeZone(uint32_t AZone) const;
    TCardinalDynArray EtablissementsDeNom(const QString &ANom) const;
    QString GetNom(uint32_t ANumero) const;
    QString GetNumeroRNE(uint32_t ANumero) const;
    uint32_t GetNumeroGenreEtablissement(uint32_t ANumero) const;
    uint32_t GetNumeroZone(uint32_t ANumero) const;
    TypeStatutEtablissement GetStatut(uint32_t ANumero) const;
    // The contact-details table's default record for a missing establishment or row.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees &ACoordonnees) const;
};
