/*
 * Carries out the changes to the user groups of the users base: creating, copying, editing one
 * field at a time, and deleting. An edit follows one path: read a copy of the row, leave if
 * nothing would change, alter the copy, then hand it to Ecrire, which stores it and tells both
 * notifiers. Most edits read through LireProtege, which refuses the protected administration
 * group, while EstDernierGroupeAdministration keeps the last group of that kind. Copying and
 * deleting touch several rows, so each group gets a transaction that counts only once Valider is
 * reached.
 */
#include "users/services/ServiceGroupeUtilisateurs.h"

#include "users/base/BaseXiUTI.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/NomCopie.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ModeleAffectationUtilisateur.h"

#include "services/socle/ResultatBase.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/services/InfoServiceInvocableAuto.h"

namespace {

// Sizes are compared first, so arrays of different lengths differ without a look at their bytes.
// Two empty arrays count as the same rights.
bool MemesDroits(const TBytes &A, const TBytes &B) { return A.size() == B.size() && A == B; }

} // namespace

void TServiceGroupeUtilisateurs::DefinirProxies() {
    // Each entry ties a parameter that holds group numbers to the groups table. Both arrays of
    // DupliquerTableau need one, the sources going in and the copies coming out; a new operation
    // that takes or returns a group number needs its entry here too.
    TXiGroupeUtilisateurs *groupes = BaseUTI()->XiGroupeUtilisateurs;
    Publier(InfoServiceInvocableAuto<IServiceGroupeUtilisateurs>(),
            {{"Creer", "ANumeroCree", groupes},
             {"CreerAvecOrigineCreation", "ANumeroCree", groupes},
             {"DupliquerTableau", "ATableauGroupeUtilisateurs.Elements", groupes},
             {"DupliquerTableau", "ATableauGroupesDupliques.Elements", groupes},
             {"ModifierAutorisation", "ANumeroGroupeUtilisateurs", groupes},
             {"ModifierNom", "ANumeroGroupeUtilisateurs", groupes},
             {"ModifierDroits", "ANumeroGroupeUtilisateurs", groupes},
             {"ModifierDroitsTousGenresClientMetier", "ANumeroGroupeUtilisateurs", groupes},
             {"ModifierConnexionAutorisee", "ANumeroGroupeUtilisateurs", groupes},
             {"ModifierOptionsDeconnexionAutomatique", "ANumeroGroupeUtilisateurs", groupes},
             {"Supprimer", "ANumeroGroupeUtilisateurs", groupes},
             {"SupprimerTableau", "ATableauGroupesUtilisateurs.Elements", groupes}});
}

// Returns a copy of the row, so callers may alter it freely: nothing reaches the table until
// Ecrire. The refusal needs both conditions, hence a base without a fixed administration group
// lets its GA_Admin groups through.
TypeGroupeUtilisateurs TServiceGroupeUtilisateurs::LireProtege(uint32_t ANumero) const {
    const TypeGroupeUtilisateurs g = BaseUTI()->XiGroupeUtilisateurs->GetExistant(ANumero);
    if (BaseUTI()->AvecGroupeAdministrateurFixe() && g.Autorisations == GA_Admin)
        throw Exception(QStringLiteral("Impossible de modifier le groupe \"Administration\""));
    return g;
}

// The table is written before the notifiers are called, so a failed write raises before anything
// is announced. AGroupe replaces the row as a whole, which is why callers start from a row they
// have just read.
void TServiceGroupeUtilisateurs::Ecrire(uint32_t ANumero, const TypeGroupeUtilisateurs &AGroupe) {
    BaseUTI()->XiGroupeUtilisateurs->Modifier(ANumero, AGroupe);
    TGestionnaireInvocateursMultiples &g = BaseUTI()->GestionnaireInvocateurs();
    NotifieurDiffusionBaseUTI(g)->SurModificationGroupeUtilisateurs(GM_Modification, AGroupe);
    NotifieurModificationsBaseUTI(g)->SurChangementGroupeUtilisateurs();
}

// With two GA_Admin groups the answer is false for both; once one is gone it is true for the
// other. A group of another kind gives false whatever the count.
bool TServiceGroupeUtilisateurs::EstDernierGroupeAdministration(uint32_t ANumero) const {
    const TXiGroupeUtilisateurs &groupes = *BaseUTI()->XiGroupeUtilisateurs;
    return groupes.GetExistant(ANumero).Autorisations == GA_Admin &&
           groupes.GroupesAdministrateurs().size() == 1;
}

void TServiceGroupeUtilisateurs::Creer(
    TypeGenreAutorisation AAutorisation, const QString &ANom,
    const TypeConnexionAutoriseeGenreClientMetier &AConnexionAutorisee,
    const TypeDroitsGenreClientMetier &ADroits, uint32_t &ANumeroCree) {
    CreerAvecOrigineCreation(AAutorisation, OCGU_Utilisateur, ANom, AConnexionAutorisee, ADroits,
                             ANumeroCree);
}

void TServiceGroupeUtilisateurs::CreerAvecOrigineCreation(
    TypeGenreAutorisation AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigineCreation,
    const QString &ANom, const TypeConnexionAutoriseeGenreClientMetier &AConnexionAutorisee,
    const TypeDroitsGenreClientMetier &ADroits, uint32_t &ANumeroCree) {
    TXiGroupeUtilisateurs &groupes = *BaseUTI()->XiGroupeUtilisateurs;
    // On a base with a fixed administration group, the first GA_Admin group may be created and the
    // second is refused. Copying such a group through DupliquerTableau meets the same refusal.
    if (BaseUTI()->AvecGroupeAdministrateurFixe() && AAutorisation == GA_Admin &&
        !groupes.GroupesAdministrateurs().isEmpty())
        throw Exception(QStringLiteral("un groupe utilisateurs de type \"Admin\" existe déjà !!"));
    // Fields without a parameter, such as the automatic disconnection, keep the table's defaults.
    // DupliquerTableau relies on this and fills them in afterwards.
    TypeGroupeUtilisateurs g = groupes.Defaut();
    g.Autorisations = AAutorisation;
    g.OrigineCreation = AOrigineCreation;
    g.Nom = ANom;
    for (int k = GCM_TAV; k <= GCM_DIRIZIRORAR; ++k) {
        g.ConnexionAutorisee[k] = AConnexionAutorisee[k];
        g.Droits[k] = ADroits[k];
    }
    ANumeroCree = groupes.Creer(g);
    // The row is read back so that the announcement carries what the table holds, not the draft
    // built above. If it cannot be read, nothing is announced.
    TypeGroupeUtilisateurs lu;
    if (groupes.Lire(ANumeroCree, lu)) {
        TGestionnaireInvocateursMultiples &n = BaseUTI()->GestionnaireInvocateurs();
        NotifieurDiffusionBaseUTI(n)->SurModificationGroupeUtilisateurs(GM_Creation, lu);
        NotifieurModificationsBaseUTI(n)->SurChangementGroupeUtilisateurs();
    }
}

TPtr<IResultat>
TServiceGroupeUtilisateurs::DupliquerTableau(std::span<const uint32_t> ATableauGroupeUtilisateurs,
                                             TCardinalDynArray &ATableauGroupesDupliques,
                                             TypeOptionOperationTableau) {
    TXiGroupeUtilisateurs &groupes = *BaseUTI()->XiGroupeUtilisateurs;
    ATableauGroupesDupliques.clear();
    // Copies are gathered here and moved to the out array only after the loop, so an exception
    // midway leaves that array empty.
    TypeEnsembleCardinal dupliques;
    for (uint32_t source : ATableauGroupeUtilisateurs) {
        // One transaction per source. The same number given twice yields two copies, the second
        // search finding the first copy's name already taken.
        TGardeTransaction transaction(OuvrirTransaction(false));
        const TypeGroupeUtilisateurs s = groupes.GetExistant(source);
        TNomCopie copie(s.Nom, QString(), QString(), 32, 100);
        QString nom;
        // Stops at the first name no group bears, or when the generator has run out of tries.
        do {
            nom = copie.ProchainNomDestination();
        } while (groupes.NumeroGroupeDeNom(nom) && !copie.EssaisEpuises());
        uint32_t nouveau = 0;
        CreerAvecOrigineCreation(s.Autorisations, s.OrigineCreation, nom, s.ConnexionAutorisee,
                                 s.Droits, nouveau);
        // Creation takes only the kind, origin, name, connections and rights, so the remaining
        // settings need this second write. Listeners therefore receive a creation and then a
        // modification for each copy.
        TypeGroupeUtilisateurs g = groupes.GetExistant(nouveau);
        g.DeconnexionAuto = s.DeconnexionAuto;
        g.DelaiDeconnexion = s.DelaiDeconnexion;
        g.Synchronise = s.Synchronise;
        Ecrire(nouveau, g);
        dupliques.Add(nouveau);
        transaction.Valider();
    }
    for (int32_t i = 0; i < dupliques.Count(); ++i)
        ATableauGroupesDupliques.append(dupliques.GetVal(i));
    return {};
}

void TServiceGroupeUtilisateurs::ModifierAutorisation(uint32_t ANumeroGroupeUtilisateurs,
                                                      TypeGenreAutorisation AAutorisation) {
    TypeGroupeUtilisateurs g = LireProtege(ANumeroGroupeUtilisateurs);
    // A group that still has users assigned cannot become an administration group; its assignments
    // must be removed first.
    if (AAutorisation == GA_Admin &&
        !BaseUTI()
             ->XiAffectationUtilisateur->AffectationsDuGroupe(ANumeroGroupeUtilisateurs)
             .isEmpty())
        throw Exception(QStringLiteral("Vous devez enlever les utilisateurs du profil avant de le "
                                       "transformer en \"Administration\"."));
    if (g.Autorisations == AAutorisation) return;
    // Past the equality test the requested kind differs from the present one, so a GA_Admin group
    // reaching this point is about to lose that kind. The last one must keep it.
    if (EstDernierGroupeAdministration(ANumeroGroupeUtilisateurs))
        throw Exception(QStringLiteral(
            "Impossible de modifier le dernier groupe utilisateur de type Administration"));
    g.Autorisations = AAutorisation;
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::ModifierNom(uint32_t ANumeroGroupeUtilisateurs,
                                             const QString &ANom) {
    VerifierArticleModifiable(BaseUTI()->XiGroupeUtilisateurs, ANumeroGroupeUtilisateurs);
    TypeGroupeUtilisateurs g = LireProtege(ANumeroGroupeUtilisateurs);
    // An unchanged name leaves without a write and so without an announcement.
    if (g.Nom == ANom) return;
    g.Nom = ANom;
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::ModifierDroits(uint32_t ANumeroGroupeUtilisateurs,
                                                TypeGenreClientMetier AGenreClientMetier,
                                                const TBytes &ADroits) {
    TypeGroupeUtilisateurs g = LireProtege(ANumeroGroupeUtilisateurs);
    // The range test must stay first: it stops the || before a kind beyond GCM_DIRIZIRORAR is used
    // as an index. Such a kind is ignored without an error.
    if (AGenreClientMetier > GCM_DIRIZIRORAR || MemesDroits(g.Droits[AGenreClientMetier], ADroits))
        return;
    g.Droits[AGenreClientMetier] = ADroits;
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::ModifierDroitsTousGenresClientMetier(
    uint32_t ANumeroGroupeUtilisateurs, const TypeDroitsGenreClientMetier &ADroits) {
    TypeGroupeUtilisateurs g = LireProtege(ANumeroGroupeUtilisateurs);
    // Leaves only if both kinds are unchanged. If one differs, both are copied and stored by a
    // single write, with one round of announcements.
    if (MemesDroits(g.Droits[GCM_TAV], ADroits[GCM_TAV]) &&
        MemesDroits(g.Droits[GCM_DIRIZIRORAR], ADroits[GCM_DIRIZIRORAR]))
        return;
    g.Droits[GCM_TAV] = ADroits[GCM_TAV];
    g.Droits[GCM_DIRIZIRORAR] = ADroits[GCM_DIRIZIRORAR];
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::ModifierConnexionAutorisee(
    uint32_t ANumeroGroupeUtilisateurs, TypeGenreClientMetier AGenreClientMetier, bool AAutorise) {
    TypeGroupeUtilisateurs g = LireProtege(ANumeroGroupeUtilisateurs);
    if (AGenreClientMetier > GCM_DIRIZIRORAR ||
        g.ConnexionAutorisee[AGenreClientMetier] == AAutorise)
        return;
    g.ConnexionAutorisee[AGenreClientMetier] = AAutorise;
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroGroupeUtilisateurs, bool AActive, int32_t ADelai) {
    // Read without LireProtege, because the automatic disconnection may be changed even on the
    // protected administration group.
    TypeGroupeUtilisateurs g =
        BaseUTI()->XiGroupeUtilisateurs->GetExistant(ANumeroGroupeUtilisateurs);
    // The delay goes through the same conversion here as when it is stored, so equal inputs
    // compare equal: -1 is both compared and kept as 4294967295.
    if (g.DeconnexionAuto == AActive && g.DelaiDeconnexion == uint32_t(ADelai)) return;
    g.DeconnexionAuto = AActive;
    g.DelaiDeconnexion = uint32_t(ADelai);
    Ecrire(ANumeroGroupeUtilisateurs, g);
}

void TServiceGroupeUtilisateurs::Supprimer(uint32_t ANumeroGroupeUtilisateurs) {
    TBaseXiUTI &b = *BaseUTI();
    VerifierArticleSupprimable(b.XiGroupeUtilisateurs, ANumeroGroupeUtilisateurs);
    TGardeTransaction transaction(OuvrirTransaction(false));
    // Ident is taken now because the announcement needs it after the row is gone.
    const uint32_t ident = b.XiGroupeUtilisateurs->GetExistant(ANumeroGroupeUtilisateurs).Ident;
    if (EstDernierGroupeAdministration(ANumeroGroupeUtilisateurs))
        throw Exception(QStringLiteral(
            "Impossible de supprimer le dernier groupe utilisateur de type Administration"));
    // Assignments and model assignments go before the group they refer to, each through its own
    // service. An exception in either loop leaves before Valider, so the deletions already made do
    // not stand.
    const TPtr<IServiceAffectationUtilisateur> affectations =
        DonnerService<IServiceAffectationUtilisateur>(b);
    for (uint32_t a : b.XiAffectationUtilisateur->AffectationsDuGroupe(ANumeroGroupeUtilisateurs))
        affectations->Supprimer(a);
    const TPtr<IServiceModeleAffectationUtilisateur> modeles =
        DonnerService<IServiceModeleAffectationUtilisateur>(b);
    for (uint32_t a :
         b.XiModeleAffectationUtilisateur->AffectationsModeleDuGroupe(ANumeroGroupeUtilisateurs))
        modeles->Supprimer(a);
    b.XiGroupeUtilisateurs->Supprimer(TCardinalDynArray{ANumeroGroupeUtilisateurs});
    TGestionnaireInvocateursMultiples &g = b.GestionnaireInvocateurs();
    NotifieurDiffusionBaseUTI(g)->SurSuppressionGroupeUtilisateurs(ident);
    NotifieurModificationsBaseUTI(g)->SurChangementGroupeUtilisateurs();
    transaction.Valider();
}

TPtr<IResultat>
TServiceGroupeUtilisateurs::SupprimerTableau(std::span<const uint32_t> ATableauGroupesUtilisateurs,
                                             TypeOptionOperationTableau AOption) {
    // Each number goes through Supprimer and so has its own transaction and checks; AOption and
    // the result object go to ParcourirTableau, which drives the loop.
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauGroupesUtilisateurs, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseUTI()->XiGroupeUtilisateurs);
}
