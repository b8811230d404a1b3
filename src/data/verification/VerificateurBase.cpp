/*
 * Verifies a whole base in two passes, first references, then business checks, and gathers what
 * they find into one error. Change events merely set FModifiee; the idle service later calls
 * Verifier without options, which starts a run when a change is pending and the delay has passed.
 * Runs with options and the end-of-reading run go straight to Executer. The reference pass hands
 * the business pass the articles to leave out, keyed by table class name. AfterConstruction must
 * run before use, since it fills the verifiers and registers the service, which Destroy detaches
 * and removes before the verifiers go.
 */
#include "data/verification/VerificateurBase.h"

#include "core/crypto/FabriqueGuid.h"
#include "core/diagnostics/Debogueur.h"
#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/CompteurTicks.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/EtatSaisie.h"
#include "data/verification/OptionsVerification.h"

TAV_RESSOURCE(VerificationBase, RS_ProblemesReferencements,
              "DETECTION DE PROBLEMES DE REFERENCEMENTS")
TAV_RESSOURCE(VerificationBase, RS_ProblemesMetiers, "DETECTION PROBLEMES VERIFICATIONS METIERS")
TAV_RESSOURCE(VerificationBase, RS_Problemes, "DETECTION PROBLEMES !!")
TAV_RESSOURCE(VerificationBase, RS_FinLecture,
              "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE")
TAV_RESSOURCE(VerificationBase, RS_ErreurBaseDeDonnees, "Erreur Base de données")
TAV_RESSOURCE(VerificationBase, RS_ErreurVerificationGlobale, "Erreur sur vérification de base : ")
TAV_RESSOURCE(VerificationBase, RS_AucunVerificateur, "Élément introuvable")
TAV_RESSOURCE(VerificationBase, RS_TopCouts, "TOP 10 des durées de vérificateurs (total = %d ms) :")
TAV_RESSOURCE(VerificationBase, RS_LigneCout,
              "  %2d : %d ms pour le vérificateur n°%d de la table %s")

namespace {
QString Ressource(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}

// Goes with the "TOP 10" written in RS_TopCouts; change both together.
constexpr int32_t KLignesCouts = 10;
} // namespace

// --- TVerificateurBase ---

TVerificateurBase::TVerificateurBase(IBaseVerifiee *ABase, uint8_t AFlags, bool AVerifierFinLecture,
                                     const TPtr<IJournalErreursVerification> &AJournal)
    : TCustomVerifiable(true), FBase(ABase), FFlags(AFlags),
      FVerifierFinLecture(AVerifierFinLecture), FJournal(AJournal),
      FIdentifiant(TKvFactoryGUID::CreateGUID()) {}

// Done here rather than in the constructor, where the virtual calls would not reach a derived
// class's overrides.
void TVerificateurBase::AfterConstruction() {
    TCustomVerifiable::AfterConstruction();
    AjouterVerificateursTables();
    AjouterVerificateursGlobaux();
    FService = Creer<TServiceOrlekVerificateurBase>(this);
    TServicesApplication::Ajouter(TPtr<IServiceOrlek>(FService.get()), dsiBouclePrincApp,
                                  psiIndifferent, true);
    // The object is born with FActif true but without a subscription. Passing to inactive here
    // makes a later SetActif(true) a real change, which runs ActifChange and subscribes; without
    // it that call would return early.
    SetActif(false);
}

void TVerificateurBase::Destroy() {
    Desabonner();
    if (FJournal) FJournal->Oublier(FIdentifiant);
    if (FService) {
        // Detached before removal, so that a step still run by a holder of the service finds no
        // verifier and does nothing.
        FService->Detacher();
        TServicesApplication::Enlever(TPtr<IServiceOrlek>(FService.get()));
        FService->Free();
        FService = nullptr;
    }
    FVerificateursTables.clear();
    FVerificateursGlobaux.clear();
    FJournal = nullptr;
    TCustomVerifiable::Destroy();
}

// Subscribing and unsubscribing both build the callback here, so they name the same object and
// method.
TypeCallbackNotification TVerificateurBase::Abonne() {
    return TypeCallbackNotification::De<&TVerificateurBase::SurChangement>(this);
}

void TVerificateurBase::ActifChange() {
    if (!GetActif()) {
        Desabonner();
        return;
    }
    // A held subscription is kept, so the callback is not registered twice. Without a base or a
    // publisher FModifiee stays false, and idle calls to Verifier end at that test.
    if (FAbonnement || !FBase) return;
    FAbonnement = TPtr<TPublisher>(FBase->PublisherVerifie());
    if (FAbonnement) FAbonnement->AbonnerATout(Abonne());
}

void TVerificateurBase::Desabonner() {
    if (!FAbonnement) return;
    FAbonnement->Desabonner(Abonne());
    FAbonnement = nullptr;
}

// Just marks the base, whatever the event: a burst of changes leads to one later run instead of
// one each.
void TVerificateurBase::SurChangement(TPublisher *, const TCheminEvenement &, const void *) {
    FModifiee = true;
}

void TVerificateurBase::AjouterVerificateurTable(const TPtr<TVerificateurTable> &AVerificateur) {
    if (!AVerificateur || !AVerificateur->Table()) return;
    const QString cle = AVerificateur->Table()->NomClasse();
    if (FVerificateursTables.contains(cle)) LeverDoublonsNonAutorises();
    FVerificateursTables.insert(cle, AVerificateur);
}

TVerificateurTable *TVerificateurBase::TrouverVerificateurTable(const TCustomXi *ATable) const {
    return ATable ? FVerificateursTables.value(ATable->NomClasse()).get() : nullptr;
}

TVerificateurTable *TVerificateurBase::GetVerificateurTable(const TCustomXi *ATable) const {
    TVerificateurTable *v = TrouverVerificateurTable(ATable);
    if (!v) throw EListError(Ressource(VerificationBase_RS_AucunVerificateur));
    return v;
}

void TVerificateurBase::AjouterVerificateurGlobal(const TPtr<TVerificateurGlobal> &AVerificateur) {
    if (!AVerificateur) return;
    AVerificateur->DefinirBase(FBase ? FBase->BaseVerifiee() : nullptr);
    FVerificateursGlobaux.append(AVerificateur);
}

void TVerificateurBase::Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) {
    AErreur = nullptr;
    if (AOptions) {
        Executer(AErreur, AOptions, true);
        return;
    }
    if (!FModifiee) return;
    const uint32_t maintenant = CompteurTicks();
    // Unsigned subtraction stays right when the tick counter wraps: from 4294966796 to 500 it
    // gives 1000, below 2000, so the step does nothing. The empty optional lets the first run
    // through at any tick.
    if (FDernierPassage && maintenant - *FDernierPassage < KDelaiEntreVerifications) return;
    FDernierPassage = maintenant;
    const TPtr<TImplOptionsVerification> options = Creer<TImplOptionsVerification>(FFlags);
    if (!GetActif() && !(FFlags & cVerifForcee)) return;
    // An interrupted run leaves FModifiee set, so a later step starts again from the beginning
    // once the delay has passed.
    if (Executer(AErreur, options.get(), false)) FModifiee = false;
}

void TVerificateurBase::VerifierFinLecture(TPtr<IErreur> &AErreur) {
    AErreur = nullptr;
    if (!FVerifierFinLecture) return;
    // 72 is 0x48, which includes cVerifForcee, so pending input does not stop this run; Ctrl adds
    // 0x01, giving 73, and turns correction on.
    const uint8_t flags = KFlagsFinLecture | (ToucheControleEnfoncee() ? cVerifCorriger : 0);
    const TPtr<TImplOptionsVerification> options = Creer<TImplOptionsVerification>(flags);
    TPtr<IErreur> resultat;
    Executer(resultat, options.get(), true);
    AjouterErreurFille(resultat, AErreur, Ressource(VerificationBase_RS_FinLecture));
}

// The result tells whether the run was interrupted, not whether the base is sound: a run that
// stopped at its first error still returns true.
bool TVerificateurBase::Executer(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                                 bool AAvecOptions) {
    const uint8_t flags = AOptions->GetFlags();
    // Articles with bad references are kept out of the business pass unless the run
    // corrects them first.
    TNumerosParTable enErreur;
    TPtr<IErreur> references;
    PasseReferences(references, AOptions, (flags & cVerifCorriger) ? nullptr : &enErreur);
    bool complet = true;
    if (references && (flags & cVerifArretPremiereErreur)) {
        AErreur = references;
    } else {
        // Only the business pass decides whether the run was complete.
        TPtr<IErreur> metiers;
        const bool chronometrer = OptionsLibrairies.database.coutVerificateurs;
        const uint32_t debut = chronometrer ? CompteurTicks() : 0;
        complet = PasseMetiers(metiers, AOptions, enErreur);
        if (chronometrer) TracerCouts(CompteurTicks() - debut);
        // With errors from both passes a common parent is made, and the children of the reference
        // error are attached directly to it. A single error is returned as it is.
        if (references && metiers) {
            AErreur = NouvelleErreur(Ressource(VerificationBase_RS_Problemes));
            for (const TPtr<IResultat> &fils : references->GetResultatsFils())
                AErreur->AjouterResultatFils(fils);
            AjouterErreurFille(metiers, AErreur);
        } else {
            AErreur = references ? references : metiers;
        }
    }
    if (AErreur) {
        // ProblemesTrouves also hears of interrupted runs; the journal gets complete ones alone,
        // so a partial list is not filed there.
        ProblemesTrouves(AOptions, AErreur);
        if (FJournal && complet)
            FJournal->Signaler(Ressource(VerificationBase_RS_ErreurBaseDeDonnees), AErreur,
                               FIdentifiant, true, AAvecOptions);
    }
    return complet;
}

// AEnErreur, when given, receives the numbers of bad articles for PasseMetiers. Leaving at the
// first error counts as finished; only pending input gives false.
bool TVerificateurBase::PasseReferences(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                                        TNumerosParTable *AEnErreur) {
    const uint8_t flags = AOptions->GetFlags();
    // Either flag is enough to ignore pending input: 0x01, 0x08 and 0x09 do, 0x02 alone does not.
    const bool interruptible = !(flags & (cVerifCorriger | cVerifForcee));
    const int32_t n = FBase ? FBase->NombreTablesVerifiees() : 0;
    for (int32_t i = 0; i < n; ++i) {
        TVerificateurTable *v = TrouverVerificateurTable(FBase->TableVerifiee(i));
        if (!v) continue;
        TPtr<IErreur> e;
        v->VerifierReferencements(e, AOptions, nullptr, AEnErreur);
        AjouterErreurFille(e, AErreur, Ressource(VerificationBase_RS_ProblemesReferencements));
        if (e && (flags & cVerifArretPremiereErreur)) break;
        if (interruptible && EntreeUtilisateurEnAttente()) return false;
    }
    return true;
}

bool TVerificateurBase::PasseMetiers(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                                     const TNumerosParTable &AEnErreur) {
    const uint8_t flags = AOptions->GetFlags();
    const bool interruptible = !(flags & (cVerifCorriger | cVerifForcee));
    const QString titre = Ressource(VerificationBase_RS_ProblemesMetiers);
    // True when the pass must end after this step's error.
    const auto ajouter = [&](const TPtr<IErreur> &AEtape) {
        AjouterErreurFille(AEtape, AErreur, titre);
        return AEtape && (flags & cVerifArretPremiereErreur);
    };
    for (const TPtr<TVerificateurGlobal> &g : FVerificateursGlobaux) {
        TPtr<IErreur> e;
        // An exception in one global check becomes an error of its own, and the following checks
        // still run unless the run stops at the first error.
        try {
            g->Verifier(e, AOptions);
        } catch (const std::exception &x) {
            e = NouvelleErreur(Ressource(VerificationBase_RS_ErreurVerificationGlobale) +
                               MessageExceptionVerification(x));
        }
        if (ajouter(e)) return true;
        if (interruptible && EntreeUtilisateurEnAttente()) return false;
    }
    const int32_t n = FBase ? FBase->NombreTablesVerifiees() : 0;
    for (int32_t i = 0; i < n; ++i) {
        TVerificateurTable *v = TrouverVerificateurTable(FBase->TableVerifiee(i));
        if (!v) continue;
        // constFind adds no entry; a table without recorded articles gives nil, which means
        // nothing to leave out.
        const auto ignores = AEnErreur.constFind(v->Table()->NomClasse());
        TPtr<IErreur> e;
        v->VerifierSpecifiques(e, AOptions, nullptr,
                               ignores == AEnErreur.constEnd() ? nullptr : &*ignores);
        if (ajouter(e)) return true;
        if (interruptible && EntreeUtilisateurEnAttente()) return false;
    }
    return true;
}

// Finds the costliest check across all tables, prints it, then zeroes it so the next search finds
// the one after. Costs 30, 12 and 0 give two lines; the third search finds nothing and ends the
// list.
void TVerificateurBase::TracerCouts(uint32_t ADuree) {
    TraceDebogueur(Format(Ressource(VerificationBase_RS_TopCouts), ADuree));
    const int32_t n = FBase ? FBase->NombreTablesVerifiees() : 0;
    for (int32_t rang = 1; rang <= KLignesCouts; ++rang) {
        TVerificationArticle *plusLente = nullptr;
        TVerificateurTable *table = nullptr;
        uint32_t cout = 0;
        int32_t indice = -1;
        for (int32_t i = 0; i < n; ++i) {
            TVerificateurTable *v = TrouverVerificateurTable(FBase->TableVerifiee(i));
            if (v && v->ChercherCoutMaximum(plusLente, cout, indice)) table = v;
        }
        if (!plusLente) return;
        TraceDebogueur(Format(Ressource(VerificationBase_RS_LigneCout), rang, cout, indice + 1,
                              table->Table()->NomClasse()));
        plusLente->CoutCumule = 0;
    }
}

// --- TServiceOrlekVerificateurBase ---

TServiceOrlekVerificateurBase::TServiceOrlekVerificateurBase(TVerificateurBase *AVerificateur)
    : TServiceOrlekAncienneFacon(nullptr), FVerificateur(AVerificateur) {}

// Nil options select the idle path of Verifier. The local result is dropped, since Executer has
// already reported it.
void TServiceOrlekVerificateurBase::ExecuterEtape(TPtr<IErreur> &) {
    if (!FVerificateur) return;
    TPtr<IErreur> resultat;
    FVerificateur->Verifier(resultat, nullptr);
}
