// The courses kept despite class councils, apart from the rest of the substitution service.

#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/cours/ServicesAmenagementsMinimaux.h"

#include "calc/contrats/OperationUtilisateur.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/cours/Cours.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"

#include "data/transactions/CompteurVerrouillage.h"

void TServiceSubstitutDirect::VerrouillerMaintienDeCoursCoEnseignement() {
    BaseViVur()->CompteursVerrouillages->FPourMaintienCoursCoEnseignement.IncCompteur(1);
}

void TServiceSubstitutDirect::DeverrouillerMaintienDeCoursCoEnseignement() {
    TGestionCompteurVerrouillage &verrou =
        BaseViVur()->CompteursVerrouillages->FPourMaintienCoursCoEnseignement;
    if (verrou.Compteur() > 1) {
        verrou.IncCompteur(-1);
        return;
    }
    // The level, opened before the count falls, gives back the count and the waiting
    // sessions when a treatment fails.
    TGardeTransaction garde(OuvrirTransaction());
    verrou.IncCompteur(-1);
    for (uint32_t session : BaseViVur()->CompteursVerrouillages->GetNumerosSessionConseil())
        CreerMaintienDeCoursCoEnseignementAnnuleParSession(session);
    garde.Valider();
}

TCardinalDynArray TServiceSubstitutDirect::CreerMaintienDeCoursCoEnseignementAnnuleParSession(
    uint32_t ANumeroSessionConseil) {
    TBaseViVur &b = *BaseViVur();
    TCompteursVerrouillagesDizudo &compteurs = *b.CompteursVerrouillages;
    if (compteurs.FPourMaintienCoursCoEnseignement.EstVerrouille()) {
        compteurs.AjouterNumeroSessionConseil(ANumeroSessionConseil);
        return {};
    }
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcCreation, b);
    TGardeTransaction garde(OuvrirTransaction());
    const TCardinalDynArray conseils =
        b.XiConseilDeClasse->ConseilsDeLaSession(ANumeroSessionConseil);
    // Afresh: what the previous treatment kept goes, with what hangs on it.
    for (uint32_t cours :
         b.XiRelationConseilCoursMaintenu->CoursMaintenusDesConseils(conseils, true))
        if (b.XiCours->Existe(cours)) DoSupprimerCours(cours);
    const TypeDomaine semaines =
        b.RequetesDomaineSessionConseil->DomaineDeLaSession(ANumeroSessionConseil);
    for (uint32_t cours : b.XiCours->CoursDesStatutsSurDomaine(
             {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, semaines)) {
        if (!EstCoursEnCoEnseignement(cours)) continue;
        if (b.XiRelationConseilCoursMaintenu->RelationsDuCoursMaintenuEnCoEnseignement(cours, true)
                .Count() > 0)
            continue;
        // A co-taught course meeting the session: its occurrences under the councils are not
        // kept yet.
        TReponsesSubstitutMinimales::NonImplemente(
            "CreerMaintienDeCoursCoEnseignementAnnuleParSession", cours);
    }
    garde.Valider();
    return {};
}
