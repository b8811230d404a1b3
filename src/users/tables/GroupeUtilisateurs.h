#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/types/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

TAV_INFO_TYPE_ENUMERATION(TypeGenreAutorisation, u"GA_Admin", u"GA_Modif", u"GA_ModifRestreinte",
                          u"GA_Consult")

// The clients a group may connect with: the timetable and the school life. Indexes the two
// arrays of a group.
enum TypeGenreClientMetier : uint8_t { GCM_TAV, GCM_DIRIZIRORAR };
TAV_INFO_TYPE_ENUMERATION(TypeGenreClientMetier, u"GCM_TAV", u"GCM_DIRIZIRORAR")

using TypeConnexionAutoriseeGenreClientMetier = bool[GCM_DIRIZIRORAR + 1];
// The group's rights for each client, read by the rights of the connected user.
using TypeDroitsGenreClientMetier = TBytes[GCM_DIRIZIRORAR + 1];

// A rights profile of the users base.
struct TypeGroupeUtilisateurs {
    uint32_t Ident;
    QString Nom; // unique
    TypeGenreAutorisation Autorisations;
    TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
    TypeDroitsGenreClientMetier Droits;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
    bool Synchronise;
    uint32_t NumeroO365; // 0 allowed
    TypeOrigineCreationGroupeUtilisateur OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupeUtilisateurs, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Autorisations),
                             TAV_CHAMP_INDEXE(ConnexionAutorisee, TypeGenreClientMetier),
                             TAV_CHAMP_INDEXE(Droits, TypeGenreClientMetier),
                             TAV_CHAMP(DeconnexionAuto), TAV_CHAMP(DelaiDeconnexion),
                             TAV_CHAMP(Synchronise), TAV_CHAMP(NumeroO365),
                             TAV_CHAMP(OrigineCreation))

class TXiGroupeUtilisateurs_Base : public TXiClientServeur<TypeGroupeUtilisateurs> {
    TAV_CLASSE_XI(TXiGroupeUtilisateurs_Base, TXiClientServeur_)
public:
    explicit TXiGroupeUtilisateurs_Base(TXiClientServeur_ &AO365);

    void DeclarerReferencements() override;

protected:
    TXiClientServeur_ &FO365;
    TIndexComparaison<TypeGroupeUtilisateurs> *FIndexNom;
    TIndexComparaison<TypeGroupeUtilisateurs> *FIndexAutorisations;
    TIndexComparaison<TypeGroupeUtilisateurs> *FIndexO365;
    // One group per predefined origin; the users' groups left out.
    TIndexComparaison<TypeGroupeUtilisateurs> *FIndexOrigine;
};

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base {
    TAV_CLASSE_XI(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)
public:
    // AAvecGroupeAdministrateurFixe: one group is declared the administrator group (the
    // single-seat program); otherwise it is the first GA_Admin group each time.
    TXiGroupeUtilisateurs(TXiClientServeur_ &AO365, bool AAvecGroupeAdministrateurFixe)
        : TXiGroupeUtilisateurs_Base(AO365),
          FAvecGroupeAdministrateurFixe(AAvecGroupeAdministrateurFixe),
          FGroupeAdministrateur(*this) {}

    // A protected group is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // A modification group made by a user, disconnected after 7200 when asked to.
    void ValeursParDefautDe(TypeGroupeUtilisateurs &ARecord) const override;

    bool AvecGroupeAdministrateurFixe() const { return FAvecGroupeAdministrateurFixe; }
    // The protected groups survive rollbacks and Vider: the predefined groups stay
    // protected whatever a transaction undid.
    void ProtegerGroupe(uint32_t ANumero) { FProteges.Add(ANumero); }
    bool EstGroupeProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
    // Raises "Appel de cette fonction interdite dans ce contexte" without the fixed group.
    void SetNumeroGroupeAdministrateur(uint32_t ANumero);
    uint32_t GetNumeroGroupeAdministrateur() const;
    // In the order of the authorisation key.
    TCardinalDynArray GroupesAdministrateurs() const;
    // Raises EExceptionArticleInexistant for a missing group.
    bool EstGroupeAdministrateur(uint32_t ANumero) const;
    // GA_Consult for a missing group.
    TypeGenreAutorisation GetAutorisations(uint32_t ANumero) const;
    // OCGU_Utilisateur for a missing group.
    TypeOrigineCreationGroupeUtilisateur GetOrigineCreation(uint32_t ANumero) const;
    // False for OCGU_Utilisateur, an origin out of range or group 0.
    bool EstGroupeDOrigine(uint32_t ANumero, TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    // 0 for OCGU_Utilisateur or when the group does not exist.
    uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    uint32_t NumeroGroupeDeNom(const QString &ANom) const;
    // In ascending number order.
    TCardinalDynArray GroupesCreesParUtilisateur() const;

private:
    const bool FAvecGroupeAdministrateurFixe;
    TCelluleTransactionnelle FGroupeAdministrateur;
    TypeEnsembleCardinal FProteges;
};
