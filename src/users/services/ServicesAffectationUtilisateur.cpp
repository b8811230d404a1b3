/*
 * Keeps the link between a user, a target and a group, where the target is a data server for one
 * service and a data-server model for the other. Assigning looks for the row of the user and
 * target first, then creates it, changes its group, or leaves it alone when the group is already
 * the right one. Both services create through the same template, which runs the administration
 * check before writing. Notices go out after the write, so an exception raised on the way leaves
 * nothing announced. The array methods walk their numbers and call the single-element methods.
 */
#include "users/services/ServicesAffectationUtilisateur.h"

#include "users/base/BaseXiUTI.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"

#include "services/socle/ResultatBase.h"

#include "school/tables/Utilisateur.h"

#include "core/services/InfoServiceInvocableAuto.h"

// Returns quietly when the group is not found or is not an administration group, so it does not
// serve as a check that the group exists. The user's row is read only for a group whose
// Autorisations equal GA_Admin, and the exception then depends on AdminPotentiel alone.
void VerifierAdministrateurPotentiel(const TBaseXiUTI &ABase, uint32_t AGroupe,
                                     uint32_t AUtilisateur) {
    TypeGroupeUtilisateurs *groupe = nullptr;
    // The order of the two tests matters: groupe starts null and is followed only once
    // TrouverArticle has reported success.
    if (!ABase.XiGroupeUtilisateurs->TrouverArticle(AGroupe, groupe) ||
        groupe->Autorisations != GA_Admin)
        return;
    if (!ABase.XiUtilisateur->GetExistant(AUtilisateur).AdminPotentiel)
        throw Exception(QStringLiteral("utilisateur non administrateur !!!"));
}

namespace {

// A new assignment of a user to a group on a server or a model, once the administration check
// has passed; the row as it reads back, when it does.
template <class X, class T>
bool CreerAffectation(const TBaseXiUTI &ABase, X &ATable, uint32_t T::*ACible,
                      uint32_t ACibleNumero, uint32_t AUtilisateur, uint32_t AGroupe,
                      uint32_t &ANumero, T &ALu) {
    // Comes before the row is built and written, so a refusal leaves the table as it was and
    // ANumero untouched.
    VerifierAdministrateurPotentiel(ABase, AGroupe, AUtilisateur);
    // Starting from the table's default row gives the fields not set below their default values.
    T a = ATable.Defaut();
    // ACible is a pointer to member that selects the target column, NumeroServeurDonnees or
    // NumeroModeleServeurDonnees, which lets one template serve both tables.
    a.*ACible = ACibleNumero;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroUtilisateur = AUtilisateur;
    ANumero = ATable.Creer(a);
    // The row is read back so that the caller announces what the table holds and not the local
    // copy. ANumero is already set at this point, so the caller has the number even when this
    // returns false.
    return ATable.Lire(ANumero, ALu);
}

} // namespace

// --- user assignments ---

void TServiceAffectationUtilisateur::DefinirProxies() {
    // Each entry names a method, one of its parameters and the table whose rows that parameter
    // numbers. An array parameter is written with ".Elements" because its elements are the
    // numbers, and AOption is absent because it designates no row. The names are plain text that
    // the compiler does not compare with the macro list, so a rename there must be repeated here.
    TBaseXiUTI &b = *BaseUTI();
    Publier(
        InfoServiceInvocableAuto<IServiceAffectationUtilisateur>(),
        {{"Supprimer", "ANumeroAffectationUtilisateur", b.XiAffectationUtilisateur},
         {"SupprimerTableau", "ATableauAffectationsUtilisateur.Elements",
          b.XiAffectationUtilisateur},
         {"AffecterUtilisateurAuGroupe", "ANumeroServeurDonnees", b.XiServeurDonnees},
         {"AffecterUtilisateurAuGroupe", "ANumeroUtilisateur", b.XiUtilisateur},
         {"AffecterUtilisateurAuGroupe", "ANumeroGroupe", b.XiGroupeUtilisateurs},
         {"AffecterUtilisateurAuGroupe", "ANumeroCreeOuModifie", b.XiAffectationUtilisateur},
         {"AffecterTableauUtilisateursAuGroupe", "ANumeroServeurDonnees", b.XiServeurDonnees},
         {"AffecterTableauUtilisateursAuGroupe", "ATableauUtilisateurs.Elements", b.XiUtilisateur},
         {"AffecterTableauUtilisateursAuGroupe", "ANumeroGroupe", b.XiGroupeUtilisateurs},
         {"RetirerUtilisateurDuGroupe", "ANumeroServeurDonnees", b.XiServeurDonnees},
         {"RetirerUtilisateurDuGroupe", "ANumeroUtilisateur", b.XiUtilisateur},
         {"RetirerUtilisateurDuGroupe", "ANumeroGroupe", b.XiGroupeUtilisateurs},
         {"RetirerTableauUtilisateursDuGroupe", "ANumeroServeurDonnees", b.XiServeurDonnees},
         {"RetirerTableauUtilisateursDuGroupe", "ATableauUtilisateurs.Elements", b.XiUtilisateur},
         {"RetirerTableauUtilisateursDuGroupe", "ANumeroGroupe", b.XiGroupeUtilisateurs}});
}

void TServiceAffectationUtilisateur::Supprimer(uint32_t ANumeroAffectationUtilisateur) {
    TXiAffectationUtilisateur &table = *BaseUTI()->XiAffectationUtilisateur;
    VerifierArticleSupprimable(&table, ANumeroAffectationUtilisateur);
    // Ident has to be taken before the deletion, since the row can no longer be read afterwards
    // and the broadcast notice identifies the assignment by Ident, not by its number.
    const uint32_t ident = table.GetExistant(ANumeroAffectationUtilisateur).Ident;
    table.Supprimer(TCardinalDynArray{ANumeroAffectationUtilisateur});
    TGestionnaireInvocateursMultiples &g = BaseUTI()->GestionnaireInvocateurs();
    NotifieurDiffusionBaseUTI(g)->SurSuppressionAffectationUtilisateur(ident);
    // This second notice carries no argument: it tells that assignments changed, without saying
    // which one.
    NotifieurModificationsBaseUTI(g)->SurChangementAffectationUtilisateur();
}

TPtr<IResultat> TServiceAffectationUtilisateur::SupprimerTableau(
    std::span<const uint32_t> ATableauAffectationsUtilisateur, TypeOptionOperationTableau AOption) {
    // Each number goes through Supprimer, with its own check, deletion and pair of notices. The
    // caller's AOption decides what happens after an error, and the result object is returned to
    // it.
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauAffectationsUtilisateur, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseUTI()->XiAffectationUtilisateur);
}

void TServiceAffectationUtilisateur::AffecterUtilisateurAuGroupe(uint32_t ANumeroServeurDonnees,
                                                                 uint32_t ANumeroUtilisateur,
                                                                 uint32_t ANumeroGroupe,
                                                                 uint32_t &ANumeroCreeOuModifie) {
    TBaseXiUTI &b = *BaseUTI();
    TXiAffectationUtilisateur &table = *b.XiAffectationUtilisateur;
    TGestionnaireInvocateursMultiples &g = b.GestionnaireInvocateurs();
    // Zero means that this user has no assignment on this server yet. Say user 7 has assignment 12
    // on server 3, in group 4. Asking for group 4 returns 12 and writes nothing, asking for group
    // 5 changes row 12, and asking for server 2 finds zero and creates a row.
    ANumeroCreeOuModifie = table.NumeroAffectation(ANumeroServeurDonnees, ANumeroUtilisateur);
    if (!ANumeroCreeOuModifie) {
        TypeAffectationUtilisateur lu;
        if (CreerAffectation(b, table, &TypeAffectationUtilisateur::NumeroServeurDonnees,
                             ANumeroServeurDonnees, ANumeroUtilisateur, ANumeroGroupe,
                             ANumeroCreeOuModifie, lu)) {
            NotifieurDiffusionBaseUTI(g)->SurModificationAffectationUtilisateur(GM_Creation, lu);
            NotifieurModificationsBaseUTI(g)->SurChangementAffectationUtilisateur();
        }
        return;
    }
    TypeAffectationUtilisateur a = table.GetExistant(ANumeroCreeOuModifie);
    // Nothing is written or announced when the group is already the right one, yet
    // ANumeroCreeOuModifie holds the existing number.
    if (a.NumeroGroupeUtilisateurs == ANumeroGroupe) return;
    VerifierArticleModifiable(b.XiUtilisateur, ANumeroUtilisateur);
    // The returned row is not used; the call is there for the lookup of the group, ahead of the
    // write that stores its number.
    b.XiGroupeUtilisateurs->GetExistant(ANumeroGroupe);
    a.NumeroGroupeUtilisateurs = ANumeroGroupe;
    table.Modifier(ANumeroCreeOuModifie, a);
    NotifieurDiffusionBaseUTI(g)->SurModificationAffectationUtilisateur(GM_Modification, a);
    NotifieurModificationsBaseUTI(g)->SurChangementAffectationUtilisateur();
}

void TServiceAffectationUtilisateur::AffecterTableauUtilisateursAuGroupe(
    uint32_t ANumeroServeurDonnees, std::span<const uint32_t> ATableauUtilisateurs,
    uint32_t ANumeroGroupe) {
    // Continuing after an error is fixed here, whereas SupprimerTableau leaves that choice to its
    // caller. One user who cannot be assigned does not keep the following ones from being tried.
    ParcourirTableau(
        [&](uint32_t AUtilisateur) {
            // The single-element method needs somewhere to put the assignment number; the array
            // form does not report it.
            uint32_t n = 0;
            AffecterUtilisateurAuGroupe(ANumeroServeurDonnees, AUtilisateur, ANumeroGroupe, n);
        },
        ATableauUtilisateurs, OOT_ContinuerSiErreur, CreerResultatCreationTableauPartielle(false),
        BaseUTI()->XiUtilisateur);
}

void TServiceAffectationUtilisateur::RetirerUtilisateurDuGroupe(uint32_t ANumeroServeurDonnees,
                                                                uint32_t ANumeroUtilisateur,
                                                                uint32_t ANumeroGroupe) {
    TXiAffectationUtilisateur &table = *BaseUTI()->XiAffectationUtilisateur;
    const uint32_t n = table.NumeroAffectation(ANumeroServeurDonnees, ANumeroUtilisateur);
    // The test on n comes first because zero is no row to read. The group must match as well: a
    // user now in group 5 is left there when asked to leave group 4, and no error is raised.
    if (n && table.GetExistant(n).NumeroGroupeUtilisateurs == ANumeroGroupe) Supprimer(n);
}

void TServiceAffectationUtilisateur::RetirerTableauUtilisateursDuGroupe(
    uint32_t ANumeroServeurDonnees, std::span<const uint32_t> ATableauUtilisateurs,
    uint32_t ANumeroGroupe) {
    // The table given is that of the users, because the elements are user numbers.
    // SupprimerTableau passes the assignment table for the same reason, its elements being
    // assignment numbers.
    ParcourirTableau(
        [&](uint32_t AUtilisateur) {
            RetirerUtilisateurDuGroupe(ANumeroServeurDonnees, AUtilisateur, ANumeroGroupe);
        },
        ATableauUtilisateurs, OOT_ContinuerSiErreur,
        CreerResultatSuppressionTableauPartielle(false), BaseUTI()->XiUtilisateur);
}

// --- model assignments ---

void TServiceModeleAffectationUtilisateur::DefinirProxies() {
    // The target parameter is bound to the model table and the assignment numbers to the model
    // assignment table. Users and groups are the same tables as for the servers.
    TBaseXiUTI &b = *BaseUTI();
    Publier(
        InfoServiceInvocableAuto<IServiceModeleAffectationUtilisateur>(),
        {{"Supprimer", "ANumeroModeleAffectationUtilisateur", b.XiModeleAffectationUtilisateur},
         {"AffecterUtilisateurAuGroupe", "ANumeroModeleServeurDonnees", b.XiModeleServeurDonnees},
         {"AffecterUtilisateurAuGroupe", "ANumeroUtilisateur", b.XiUtilisateur},
         {"AffecterUtilisateurAuGroupe", "ANumeroGroupe", b.XiGroupeUtilisateurs},
         {"AffecterUtilisateurAuGroupe", "ANumeroCreeOuModifie",
          b.XiModeleAffectationUtilisateur}});
}

void TServiceModeleAffectationUtilisateur::Supprimer(uint32_t ANumeroModeleAffectationUtilisateur) {
    TXiModeleAffectationUtilisateur &table = *BaseUTI()->XiModeleAffectationUtilisateur;
    VerifierArticleSupprimable(&table, ANumeroModeleAffectationUtilisateur);
    // Read before the deletion for the notice, as for a server assignment. Only the broadcast
    // notifier is told about model assignments, and the modifications notifier is not called.
    const uint32_t ident = table.GetExistant(ANumeroModeleAffectationUtilisateur).Ident;
    table.Supprimer(TCardinalDynArray{ANumeroModeleAffectationUtilisateur});
    NotifieurDiffusionBaseUTI(BaseUTI()->GestionnaireInvocateurs())
        ->SurSuppressionModeleAffectationUtilisateur(ident);
}

void TServiceModeleAffectationUtilisateur::AffecterUtilisateurAuGroupe(
    uint32_t ANumeroModeleServeurDonnees, uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe,
    uint32_t &ANumeroCreeOuModifie) {
    TBaseXiUTI &b = *BaseUTI();
    TXiModeleAffectationUtilisateur &table = *b.XiModeleAffectationUtilisateur;
    // Obtained once at the top because the creation and the modification branches both announce
    // through it.
    const TPtr<INotifieurCSDiffusionModificationsBaseUTI> diffusion =
        NotifieurDiffusionBaseUTI(b.GestionnaireInvocateurs());
    ANumeroCreeOuModifie =
        table.NumeroAffectationModele(ANumeroModeleServeurDonnees, ANumeroUtilisateur);
    // Same search as for a server, on the pair of model and user: zero leads to a creation,
    // another number to a possible change of group.
    if (!ANumeroCreeOuModifie) {
        TypeModeleAffectationUtilisateur lu;
        if (CreerAffectation(b, table,
                             &TypeModeleAffectationUtilisateur::NumeroModeleServeurDonnees,
                             ANumeroModeleServeurDonnees, ANumeroUtilisateur, ANumeroGroupe,
                             ANumeroCreeOuModifie, lu))
            diffusion->SurModificationModeleAffectationUtilisateur(GM_Creation, lu);
        return;
    }
    TypeModeleAffectationUtilisateur a = table.GetExistant(ANumeroCreeOuModifie);
    if (a.NumeroGroupeUtilisateurs == ANumeroGroupe) return;
    b.XiGroupeUtilisateurs->GetExistant(ANumeroGroupe);
    a.NumeroGroupeUtilisateurs = ANumeroGroupe;
    table.Modifier(ANumeroCreeOuModifie, a);
    // The notice carries the local row, which already holds the new group and was just written.
    diffusion->SurModificationModeleAffectationUtilisateur(GM_Modification, a);
}
