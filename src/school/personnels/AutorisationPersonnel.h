#pragma once

#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/AutorisationModePersonnel.h"
#include "school/personnels/OrigineCreationAutorisationPersonnel.h"

#include <QString>

#include <cstdint>

// A staff rights profile: the rights of each way of connecting, and the automatic
// disconnection.
struct TypeAutorisationPersonnel {
    uint32_t Ident;
    TypeOrigineCreationAutorisationPersonnel OrigineCreation;
    QString Libelle; // unique
    TypeModeAutorisationPersonnel Autorisations;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationPersonnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Autorisations), TAV_CHAMP(DeconnexionAuto),
                             TAV_CHAMP(DelaiDeconnexion))

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
    TAV_CLASSE_XI(TXiAutorisationPersonnel_Base, TXiClientServeur_)
public:
    TXiAutorisationPersonnel_Base();

protected:
    TIndexComparaison<TypeAutorisationPersonnel> *FIndexLibelle;
    // The predefined profile only.
    TIndexComparaison<TypeAutorisationPersonnel> *FIndexOrigine;
};

// The reserved profiles and the default profile follow rollbacks and are reset by Vider, so
// that a freed number reused by another profile never hands that profile's rights to new
// staff rows.
class TXiAutorisationPersonnel : public TXiAutorisationPersonnel_Base {
    TAV_CLASSE_XI(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base)
public:
    static constexpr uint32_t DelaiDeconnexionParDefaut = 7200;

    TXiAutorisationPersonnel() : FReserves(*this), FProfilParDefaut(*this) {}

    // A new user profile.
    void ValeursParDefautDe(TypeAutorisationPersonnel &ARecord) const override;
    // False for a reserved profile.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // No check that the row exists.
    void AjouterProfilReserve(uint32_t ANumero) { FReserves.Add(ANumero); }
    const TypeEnsembleCardinal &ProfilsReserves() const { return FReserves.Numeros(); }
    // The profile of a new staff row; 0 until it is set.
    uint32_t NumeroProfilParDefaut() const { return FProfilParDefaut; }
    void SetNumeroProfilParDefaut(uint32_t ANumero) { FProfilParDefaut = ANumero; }
    // The name the predefined profile is created with.
    static QString LibelleProfilPredefini();

private:
    TEnsembleNumerosArticles FReserves;
    TCelluleTransactionnelle FProfilParDefaut;
};
