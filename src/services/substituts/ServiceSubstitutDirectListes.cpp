// Cancelling and un-cancelling lists of courses, and the soft lock of substitutes: the array
// forms of the single-course routines of TServiceSubstitutDirect.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <exception>

TAV_RESSOURCE(ServiceSubstitutListes, RS_CoursInexistant, "Cours inexistant")
TAV_RESSOURCE(ServiceSubstitutListes, RS_StatutNonSupporte, "StatutCours non supporté")
TAV_RESSOURCE(ServiceSubstitutListes, RS_SeulsNormauxDesannulables,
              "Seuls les cours normaux sont désannulables")

namespace {

[[noreturn]] void RefuserElementListe(const TChaineRessource &ATexte) {
    throw EArgumentInvalide(ChargerChaineRessourceTraduite(ATexte));
}

bool EstCoursDesannulable(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}

bool EstEtatPlace(TypeEtatCours AEtat) { return AEtat != EnEchec && AEtat != APoser; }

TPtr<IEditionResultatOperationTableau> CollecteurCours(TBaseViVur &ABase) {
    const TPtr<IEditionResultatOperationTableau> r =
        CreerResultatModificationTableauPartielle(false);
    r->DefinirTable(ABase.XiCours);
    return r;
}

// Each session of a copy of ASeances in order, in one transaction whatever the option,
// inside a handler giving what it raises to a partial modification result over the courses
// (which raises its own exception under OOT_AnnulerSiErreur). The step counts its own
// successes; it may also answer an error of its own, recorded outside the handler. A session
// whose step raised is listed in AEchecs when AListerEchec says so; AEchecs holds what was
// listed also when an exception leaves.
template <class F, class L>
TPtr<IResultat> ParcourirSeances(TBaseViVur &ABase, const TypeCardinalDomaineDynArray &ASeances,
                                 TypeCardinalDomaineDynArray &AEchecs,
                                 TypeOptionOperationTableau AOption, F &&AEtape, L &&AListerEchec) {
    const TPtr<IEditionResultatOperationTableau> partiel = CollecteurCours(ABase);
    // The input may be the out list itself.
    const TypeCardinalDomaineDynArray seances = ASeances;
    AEchecs.clear();
    TGardeTransaction transaction(ABase, true);
    for (const TypeCardinalDomaine &s : seances) {
        TPtr<IResultat> erreur;
        try {
            erreur = AEtape(s, *partiel);
        } catch (const Exception &e) {
            if (e.EstGraveNePasIgnorer()) throw;
            partiel->EnregistrerException(e, s.Numero, AOption);
            if (AListerEchec(s)) AEchecs.append(s);
        } catch (const std::exception &e) {
            partiel->EnregistrerException(e, s.Numero, AOption);
            if (AListerEchec(s)) AEchecs.append(s);
        }
        if (erreur) partiel->EnregistrerResultat(erreur, s.Numero, AOption);
    }
    const TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    transaction.Valider();
    return r;
}

} // namespace

TPtr<IResultat> TServiceSubstitutDirect::ParcourirCoursEnTransaction(
    std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
    const std::function<void(uint32_t)> &AElement) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IResultat> r =
        ParcourirTableau(AElement, ANumeros, AOption, CollecteurCours(b), b.XiCours, false);
    transaction.Valider();
    return r;
}

bool TServiceSubstitutDirect::AnnulerOuSupprimerUnCours(
    uint32_t ACours, TypeDomaine ADomaine, TypeCauseAnnulationCours AGenreCauseAnnulation,
    uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours *c = b.XiCours->Get(ACours);
    if (!c) RefuserElementListe(ServiceSubstitutListes_RS_CoursInexistant);
    if (c->StatutCours == EnseignementRemplacement) {
        if (!AAussiVerrouilles && c->VerrouSouple) return false;
        EnleverDomaineSubstitut(ACours, ADomaine, 0, cForcerCyclesSaufVerrouilles);
        return true;
    }
    if (!EstCoursDesannulable(c->StatutCours))
        RefuserElementListe(ServiceSubstitutListes_RS_StatutNonSupporte);
    const TypeDomaine semaines =
        (ADomaine - DomaineFerieDeLaPlace(b.XiCours->GetPlace(ACours), ADomaine)) * c->DomaineCours;
    TypeDomaine annule;
    TCardinalDynArray crees;
    AnnulerCours(ACours, semaines, AGenreCauseAnnulation, ANumeroCauseAnnulation, {}, annule,
                 crees);
    return true;
}

TPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(
    std::span<const uint32_t> ANumerosCours, TypeDomaine ADomaine,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    bool AAussiVerrouilles, TypeOptionOperationTableau AOption) {
    return ParcourirCoursEnTransaction(ANumerosCours, AOption, [&](uint32_t ACours) {
        AnnulerOuSupprimerUnCours(ACours, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                                  AAussiVerrouilles);
    });
}

TPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    bool AAussiVerrouilles, TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    return ParcourirSeances(
        b, ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption,
        [&](const TypeCardinalDomaine &S, IEditionResultatOperationTableau &APartiel) {
            if (AnnulerOuSupprimerUnCours(S.Numero, S.Domaine, AGenreCauseAnnulation,
                                          ANumeroCauseAnnulation, AAussiVerrouilles))
                APartiel.AjouterSucces();
            return TPtr<IResultat>();
        },
        [&](const TypeCardinalDomaine &S) { return b.XiCours->Existe(S.Numero); });
}

TPtr<IResultat> TServiceSubstitutDirect::DesannulerListeCours(
    std::span<const uint32_t> ANumerosCours, TypeDomaine ADomaine,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    bool ASupprimerSubstitutsStandardSiAbsence, TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    return ParcourirCoursEnTransaction(ANumerosCours, AOption, [&](uint32_t ACours) {
        const TypeCours *c = b.XiCours->Get(ACours);
        if (!c || !EstCoursDesannulable(c->StatutCours)) return;
        DesannulerCours(ACours, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                        ASupprimerSubstitutsStandardSiAbsence);
    });
}

TPtr<IResultat> TServiceSubstitutDirect::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    // A course refused before the un-cancelling is an element in error without an exception;
    // only one that exists is listed among the failed sessions.
    return ParcourirSeances(
        b, ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption,
        [&](const TypeCardinalDomaine &S, IEditionResultatOperationTableau &APartiel) {
            const TypeCours *c = b.XiCours->Get(S.Numero);
            if (c && EstCoursDesannulable(c->StatutCours)) {
                DesannulerCours(S.Numero, S.Domaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                                false);
                APartiel.AjouterSucces();
                return TPtr<IResultat>();
            }
            if (c) ACoursEtDomainesEnEchec.append(S);
            return CreerResultat<TErreur>(ChargerChaineRessourceTraduite(
                c ? ServiceSubstitutListes_RS_SeulsNormauxDesannulables
                  : ServiceSubstitutListes_RS_CoursInexistant));
        },
        [](const TypeCardinalDomaine &) { return true; });
}

// --- the soft lock ---

void TServiceSubstitutDirect::SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                                              bool AVerrou) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours *c = b.XiCours->Get(ANumeroSubstitut);
    if (!c || c->StatutCours != EnseignementRemplacement) return;
    // The flag holds for the whole course: the weeks outside ADomaine move to a course of
    // their own, which keeps the former flag.
    const TypeDomaine reste = c->DomaineCours - ADomaine;
    if (!reste.EstVide()) FractionnerSubstitutNumero(ANumeroSubstitut, reste, 0);
    TypeCours cours = LireCoursExistant(ANumeroSubstitut);
    cours.VerrouSouple = AVerrou;
    DoModifierCours(ANumeroSubstitut, cours);
    // Its flag may now equal that of identical substitutes.
    CompacterSubstitut(ANumeroSubstitut);
}

namespace {

// The array forms of the soft lock: AElement runs on each placed course; a missing course is
// an element in error, an unplaced one is skipped.
template <class F> void VerrouSoupleElement(TBaseViVur &ABase, uint32_t ACours, F &&AElement) {
    if (!ABase.XiCours->Existe(ACours))
        RefuserElementListe(ServiceSubstitutListes_RS_CoursInexistant);
    if (!EstEtatPlace(ABase.XiCours->GetEtat(ACours))) return;
    AElement();
}

} // namespace

TPtr<IResultat>
TServiceSubstitutDirect::SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                                TypeDomaine ADomaine, bool AVerrou,
                                                TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcInconnue, b);
    return ParcourirCoursEnTransaction(ATableauSubstitut, AOption, [&](uint32_t ACours) {
        VerrouSoupleElement(b, ACours, [&] { SetVerrouSouple(ACours, ADomaine, AVerrou); });
    });
}

TPtr<IResultat> TServiceSubstitutDirect::SetVerrouSoupleTableauSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool AVerrou,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcInconnue, b);
    TypeCardinalDomaineDynArray echecs;
    return ParcourirSeances(
        b, ACoursEtDomaines, echecs, AOption,
        [&](const TypeCardinalDomaine &S, IEditionResultatOperationTableau &) {
            VerrouSoupleElement(b, S.Numero,
                                [&] { SetVerrouSouple(S.Numero, S.Domaine, AVerrou); });
            return TPtr<IResultat>();
        },
        [](const TypeCardinalDomaine &) { return false; });
}
