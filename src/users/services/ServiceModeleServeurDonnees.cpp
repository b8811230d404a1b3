/*
 * Creates models of data servers, either empty or copied from a server's assignments, and deletes
 * them. CreerDepuisServeurDonnees works out a name and hands over to
 * CreerDepuisServeurDonneesEtNom, which makes the row through Creer and then copies the server's
 * assignments one by one. Assignment rows are written and removed through
 * IServiceModeleAffectationUtilisateur, while the model row is written and announced here.
 */
#include "users/services/ServiceModeleServeurDonnees.h"

#include "users/base/BaseXiUTI.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"

#include "services/socle/ResultatBase.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ResultatsBase.h"

#include "core/services/InfoServiceInvocableAuto.h"

void TServiceModeleServeurDonnees::DefinirProxies() {
    TBaseXiUTI &b = *BaseUTI();
    // Each entry ties a method's parameter to the table whose row number it carries, outputs
    // included. The strings repeat the names in the interface's METHODE list, so a rename there
    // must be followed here.
    Publier(InfoServiceInvocableAuto<IServiceModeleServeurDonnees>(),
            {{"Creer", "ANumeroCree", b.XiModeleServeurDonnees},
             {"CreerDepuisServeurDonnees", "ANumeroServeurDonnees", b.XiServeurDonnees},
             {"CreerDepuisServeurDonnees", "ANumeroCree", b.XiModeleServeurDonnees},
             {"CreerDepuisServeurDonneesEtNom", "ANumeroServeurDonnees", b.XiServeurDonnees},
             {"CreerDepuisServeurDonneesEtNom", "ANumeroCree", b.XiModeleServeurDonnees},
             {"Supprimer", "ANumeroModeleServeurDonnees", b.XiModeleServeurDonnees}});
}

void TServiceModeleServeurDonnees::Creer(const QString &ANom, uint32_t &ANumeroCree) {
    TXiModeleServeurDonnees &modeles = *BaseUTI()->XiModeleServeurDonnees;
    TypeModeleServeurDonnees m = modeles.Defaut();
    m.NomModeleServeurDonnees = ANom;
    ANumeroCree = modeles.Creer(m);
    TypeModeleServeurDonnees lu;
    // The row is read back so that listeners receive what the table holds, not the local draft.
    if (modeles.Lire(ANumeroCree, lu))
        NotifieurDiffusionBaseUTI(BaseUTI()->GestionnaireInvocateurs())
            ->SurModificationModeleServeurDonnees(GM_Creation, lu);
}

void TServiceModeleServeurDonnees::CreerDepuisServeurDonnees(uint32_t ANumeroServeurDonnees,
                                                             uint32_t &ANumeroCree) {
    // Cleared first, so that a caller who catches the exception below finds 0 and not a stale
    // number.
    ANumeroCree = 0;
    TypeServeurDonnees serveur;
    if (!BaseUTI()->XiServeurDonnees->Lire(ANumeroServeurDonnees, serveur))
        throw EResultat(CreerResultat<TResultatBaseArticleInexistant>(BaseUTI()->XiServeurDonnees));
    // A server whose NomSysteme is "Nord" gives a model named "Modèle Nord".
    CreerDepuisServeurDonneesEtNom(ANumeroServeurDonnees,
                                   QStringLiteral("Modèle ") + serveur.NomSysteme, ANumeroCree);
}

void TServiceModeleServeurDonnees::CreerDepuisServeurDonneesEtNom(uint32_t ANumeroServeurDonnees,
                                                                  const QString &ANom,
                                                                  uint32_t &ANumeroCree) {
    TBaseXiUTI &b = *BaseUTI();
    ANumeroCree = 0;
    TypeServeurDonnees serveur;
    // Checked before Creer, so that an unknown server leaves no empty model behind.
    if (!b.XiServeurDonnees->Lire(ANumeroServeurDonnees, serveur))
        throw EResultat(CreerResultat<TResultatBaseArticleInexistant>(b.XiServeurDonnees));
    Creer(ANom, ANumeroCree);
    const TPtr<IServiceModeleAffectationUtilisateur> affectations =
        DonnerService<IServiceModeleAffectationUtilisateur>(b);
    for (uint32_t n : b.XiAffectationUtilisateur->AffectationsDuServeur(ANumeroServeurDonnees)) {
        // Only the user and the group are carried over; the server's own assignments stay as they
        // are.
        const TypeAffectationUtilisateur a = b.XiAffectationUtilisateur->GetExistant(n);
        uint32_t cree = 0;
        affectations->AffecterUtilisateurAuGroupe(ANumeroCree, a.NumeroUtilisateur,
                                                  a.NumeroGroupeUtilisateurs, cree);
    }
}

void TServiceModeleServeurDonnees::Supprimer(uint32_t ANumeroModeleServeurDonnees) {
    TBaseXiUTI &b = *BaseUTI();
    // Comes before any removal, so that a refusal leaves the model with its assignments.
    VerifierArticleSupprimable(b.XiModeleServeurDonnees, ANumeroModeleServeurDonnees);
    // Read while the row still exists, because the notification at the end identifies the model by
    // Ident, not by its number.
    const uint32_t ident = b.XiModeleServeurDonnees->GetExistant(ANumeroModeleServeurDonnees).Ident;
    const TPtr<IServiceModeleAffectationUtilisateur> affectations =
        DonnerService<IServiceModeleAffectationUtilisateur>(b);
    // The assignments go before the model, so that none is left naming a deleted row.
    for (uint32_t a :
         b.XiModeleAffectationUtilisateur->AffectationsDuModele(ANumeroModeleServeurDonnees))
        affectations->Supprimer(a);
    b.XiModeleServeurDonnees->Supprimer(TCardinalDynArray{ANumeroModeleServeurDonnees});
    NotifieurDiffusionBaseUTI(b.GestionnaireInvocateurs())
        ->SurSuppressionModeleServeurDonnees(ident);
}
