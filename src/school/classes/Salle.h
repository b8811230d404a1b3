#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Site.h"
#include "school/lieux/Coordonnees.h"

#include <QString>
#include <cstdint>

// A room courses are placed in; one with several occurrences holds several courses at once.
struct TypeSalle {
    uint32_t Ident;
    QString Nom; // unique
    int32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t NumeroSite; // 0 allowed
    bool EstExtraite;    // in the working selection
    QString Infos;
    uint32_t NumeroCoordonnees; // 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSalle, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurences), TAV_CHAMP(Capacite),
                             TAV_CHAMP(NumeroSite), TAV_CHAMP(EstExtraite), TAV_CHAMP(Infos),
                             TAV_CHAMP(NumeroCoordonnees))

class TXiSalle_Base : public TXiClientServeur<TypeSalle> {
    TAV_CLASSE_XI(TXiSalle_Base, TXiClientServeur_)
public:
    TXiSalle_Base(TXiCoordonnees &ACoordonnees, TXiSite &ASites);

    void DeclarerReferencements() override;

    // The rows in name order.
    const TIndexComparaison<TypeSalle> &IndexOrdreNom() const { return *FIndexNom; }

protected:
    TXiCoordonnees &FCoordonnees;
    TXiSite &FSites;
    TIndexComparaison<TypeSalle> *FIndexNom;
    // Extracted rooms first, then by name.
    TIndexComparaison<TypeSalle> *FIndexExtraiteNom;
    TIndexComparaison<TypeSalle> *FIndexNomSansCasse;
    TIndexComparaison<TypeSalle> *FIndexCoordonnees;
    TIndexComparaison<TypeSalle> *FIndexSite;
};

class TXiSalle : public TXiSalle_Base {
    TAV_CLASSE_XI(TXiSalle, TXiSalle_Base)
public:
    TXiSalle(TXiCoordonnees &ACoordonnees, TXiSite &ASites)
        : TXiSalle_Base(ACoordonnees, ASites), FSalleVide(*this) {}

    // The empty room is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // One occurrence, the principal site as it is at the call.
    void ValeursParDefautDe(TypeSalle &ARecord) const override;

    // The room other tables treat as no room.
    uint32_t NumeroSalleVide() const { return FSalleVide; }
    void SetNumeroSalleVide(uint32_t ASalle) { FSalleVide = ASalle; }

    // Exact name; 0 when none.
    uint32_t NumeroSalleDeNom(const QString &ANom) const;
    TCardinalDynArray SallesAvecNumeroCoordonnees(uint32_t ACoordonnees) const;
    TCardinalDynArray SallesAvecNumeroSite(uint32_t ASite) const;
    bool APlusieursOccurrences(uint32_t ASalle) const;
    // By name, the empty room left out.
    TCardinalDynArray SallesTriees() const;
    TCardinalDynArray SallesAPlusieursOccurrences() const;
    TypeEnsembleCardinal EnsembleNumerosSallesReelles() const;
    // Whether the row was written: false for the empty room, a missing room or no change.
    bool ModifierEstExtraite(uint32_t ASalle, bool AValeur);

    QString GetNom(uint32_t ASalle) const;
    int32_t GetNombreDOccurences(uint32_t ASalle) const;
    uint32_t GetCapacite(uint32_t ASalle) const;
    uint32_t GetNumeroSite(uint32_t ASalle) const;
    bool GetEstExtraite(uint32_t ASalle) const;
    uint32_t GetNumeroCoordonnees(uint32_t ASalle) const;
    // The contact details the room names; the contact-details table's default record when
    // that row, or the room, does not exist.
    TypeCoordonnees LireCoordonneesSalle(const TypeSalle &ASalle) const;
    TypeCoordonnees CoordonneesSalle(uint32_t ASalle) const;

private:
    // Follows rollbacks; 0 after Vider.
    TCelluleTransactionnelle FSalleVide;
};
