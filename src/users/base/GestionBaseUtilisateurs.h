#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "data/net/ListeNetBases.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "services/contrats/ServicesAutourDesCopies.h"
#include "stored/contrats/GroupesParIdentBaseUtilisateurs.h"
#include "users/contrats/GestionNetBaseUtilisateurs.h"

#include <QString>

class TBaseXiUTI;
class TRequetesUtilisateur;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiServeurDonnees;

// What the users layer asks of the registered users-base manager beyond the school's view.
struct IGestionBaseXiUTI : IInterface {
    TAV_GUID("{0B9D4C86-2A4E-4F43-9E0B-5C3C1E8B7A21}")
    // Nil while no users base is loaded.
    virtual TBaseXiUTI *GetBaseXiUTI() = 0;
};

// The users-base manager: what the school base and the users layer ask of the users base.
// Over a base in memory it does not own it. Over a file, it opens or creates it through an
// instantiator and owns the pair it made. The connected user is that of the application's
// users base (index 4).
class TGestionBaseUtilisateurs : public TObjetInterfacable,
                                 public IGestionBaseUtilisateurs,
                                 public IGestionBaseXiUTI,
                                 public IGestionNetBaseUtilisateurs,
                                 public IGroupesBaseUtilisateurs,
                                 public IGroupesParIdentBaseUtilisateurs {
    TAV_INTERFACES(TGestionBaseUtilisateurs, TObjetInterfacable, IGestionBaseUtilisateurs,
                   IGestionBaseXiUTI, IGestionNetBaseUtilisateurs, IGroupesBaseUtilisateurs,
                   IGroupesParIdentBaseUtilisateurs)
    TAV_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
public:
    explicit TGestionBaseUtilisateurs(TBaseXiUTI *ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // The file ANomFichier of the folder ADossier, opened by Ouvrir.
    TGestionBaseUtilisateurs(const TPtr<IInstanciateurBase> &AInstanciateur,
                             const QString &ADossier, const QString &ANomFichier);
    void Destroy() override;

    TBaseXiUTI *GetBaseXiUTI() override { return FBase; }
    TBaseXiUTI *GetBaseUtilisateurs() override { return FBase; }
    void SetBaseXiUTI(TBaseXiUTI *ABase) { FBase = ABase; }

    // The full path of the file.
    QString NomFichier() const { return FNomFichier; }
    // Reads the file, or creates it with its default rows when there is none. A refusal
    // raises with the reason and leaves nothing open; nothing when already open.
    void Ouvrir();
    // The pair it opened goes, the stored base first.
    void Fermer();
    // The stored form of the opened base; nil when none.
    TNetBase *NetBase() const;

    uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) override;
    TCardinalDynArray GroupesCreesParUtilisateur() override;
    uint32_t NumeroUtilisateurConnecte() override;
    TXiUtilisateur *TableUtilisateurs() override;
    TypeGenreAutorisation AutorisationsDeGroupe(uint32_t AGroupe) override;
    IParametresSaisieMotsDePasse *ParametresSaisieMotsDePasse() override;

    // By name, the groups table's sort key.
    TCardinalDynArray GroupesTries() override;
    bool LireGroupe(uint32_t AGroupe, QString &ANom,
                    TypeOrigineCreationGroupeUtilisateur &AOrigine) override;
    // On the current data server.
    uint32_t GroupeDeUtilisateur(uint32_t AUtilisateur) override;

    // What the stored copies of the groups name them by.
    uint32_t NumeroGroupeDIdent(uint32_t AIdent) override;
    uint32_t IdentGroupe(uint32_t ANumero) override;
    bool NomGroupe(uint32_t ANumero, QString &ANom) override;

private:
    TBaseXiUTI *FBase;
    QString FNomFichier;
    TPtr<TListeNetBases> FBases;
};

// The users base of the registered manager (process registry) and its parts; each answers
// nil when no manager is registered or it holds no base.
bool DonnerGestionBaseUtilisateurs(TPtr<IGestionBaseUtilisateurs> &AGestion);
TBaseXiUTI *DonnerBaseXiUTI();
TXiServeurDonnees *DonnerTableServeursDonnees();
TXiGroupeUtilisateurs *DonnerTableGroupesUtilisateurs();
TXiUtilisateur *DonnerTableUtilisateurs();
TXiAffectationUtilisateur *DonnerTableAffectationsUtilisateurs();
TRequetesUtilisateur *DonnerRequetesUtilisateur();
