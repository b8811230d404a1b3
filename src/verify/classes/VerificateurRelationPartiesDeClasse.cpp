/*
 * Checks the links between two class parts and repairs or deletes them through a link service
 * looked up at each correction. The reference correctors are declared first, then the same-class
 * check, the reciprocity check and the check on links of a pupil's own part. Each tester clears
 * the error, reads the row by its number and reports what breaks its rule; a row that no longer
 * exists passes. The reciprocity check keeps its findings in two fields that its correction reads,
 * so Corriger must follow a Tester that reported the same row. A deletion stops the row's checks,
 * while a repair asks for the row to be tested again.
 */
#include "verify/classes/VerificateurRelationPartiesDeClasse.h"

#include "verify/contrats/ServiceRelationPartiesDeClasseVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <utility>

// The row number is appended to each of these texts except the last, hence their trailing space.
TAV_RESSOURCE(VerificateurRelationPartiesDeClasse, RS_Classe,
              "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
              "RelationPartiesDeClasse numéro ")
TAV_RESSOURCE(VerificateurRelationPartiesDeClasse, RS_Reciprocite,
              "Erreur de réciprocité pour la RelationPartiesDeClasse numéro ")
TAV_RESSOURCE(VerificateurRelationPartiesDeClasse, RS_Suppression,
              "Suppression du RelationPartiesDeClasse numéro ")
TAV_RESSOURCE(VerificateurRelationPartiesDeClasse, RS_Correction,
              "Correction réciprocité pour le RelationPartiesDeClasse numéro ")
TAV_RESSOURCE(VerificateurRelationPartiesDeClasse, RS_GAPEleve,
              "Existence d'un lien manuel entre une partie à l'élève et une autre partie non GAEV")

namespace {

// The link service of the base; nil, with its absence reported and the row's checks
// stopped, when the base has none.
TPtr<IServiceRelationPartiesDeClasseVerifiee>
ServiceDesLiens(TBaseViVur &ABase, TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    TPtr<IServiceRelationPartiesDeClasseVerifiee> service =
        ServiceDeCorrection<IServiceRelationPartiesDeClasseVerifiee>(
            ABase, QStringLiteral("IServiceRelationPartiesDeClasseVerifiee"), AErreur);
    // Callers need only test the pointer: when it is null, the error and the stop have already
    // been dealt with here.
    if (!service) AOptions.SetArret(true);
    return service;
}

// Deletes the link through the service and ends its checks; a refusal raises.
void SupprimerLien(IServiceRelationPartiesDeClasseVerifiee &AService, uint32_t ANumero,
                   TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    // The stop is set before the call, so it holds even when Supprimer raises. The deletion text
    // comes after it, so a refused deletion is not announced as done.
    AOptions.SetArret(true);
    AService.Supprimer(ANumero);
    AErreur = NouvelleErreur(TexteVerificateur(VerificateurRelationPartiesDeClasse_RS_Suppression) +
                             QString::number(ANumero));
}

// A hand-made link from a pupil's own part with neither part in a GAEV partition.
bool EstLienManuelAPartieDEleve(const TXiPartieDeClasse &AParties,
                                const TypeRelationPartiesDeClasse &ALien) {
    // Either end may be the pupil's part, since a link can be stored in both directions.
    const bool pourUnEleve = AParties.GetGenerationAutomatique(ALien.NumeroPartie1) == GAPEleve ||
                             AParties.GetGenerationAutomatique(ALien.NumeroPartie2) == GAPEleve;
    // One end in a GAEV partition is enough to keep the link. With part 10 made for a pupil and
    // part 20 an ordinary one, the link is caught only if neither 10 nor 20 is in such a
    // partition.
    return pourUnEleve && !AParties.EstDePartitionGaev(ALien.NumeroPartie1) &&
           !AParties.EstDePartitionGaev(ALien.NumeroPartie2);
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationPartiesDeClasse,
                                       TAV_SUPPR("NumeroPartie1"), TAV_SUPPR("NumeroPartie2"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationPartiesDeClasse)

void TVerificateurRelationPartiesDeClasse::AjouterVerificateurs() {
    TVerificateurRelationPartiesDeClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurClasseDesPartiesDeRelationPartiesDeClasse>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurReciproqueDeRelationPartiesDeClasse>());
    // Declared after the reciprocity check, which for that reason leaves out the links this one
    // reports.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurRelationPartiesDeClasseSiGAPEleve>());
}

// Compares the class numbers read from the two parts, not a class held by the link. As a missing
// part counts as class 0, a link between it and a part of class 5 is reported, whereas two missing
// parts compare equal and pass.
void TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Tester(TPtr<IErreur> &AErreur,
                                                                    uint32_t ANumero,
                                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationPartiesDeClasse *r = base.XiRelationPartiesDeClasse->Get(ANumero);
    if (!r) return;
    if (base.XiPartieDeClasse->GetNumeroClasse(r->NumeroPartie1) !=
        base.XiPartieDeClasse->GetNumeroClasse(r->NumeroPartie2))
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurRelationPartiesDeClasse_RS_Classe) +
                                     QString::number(ANumero),
                                 ANumero);
}

// No part number is changed to make the classes agree: the link is deleted at the first
// correction. If the service refuses, its exception leaves this method with AErreur still null.
void TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    if (!base.XiRelationPartiesDeClasse->Get(ANumero)) return;
    if (const auto service = ServiceDesLiens(base, AErreur, AOptions))
        SupprimerLien(*service, ANumero, AErreur, AOptions);
}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Tester(TPtr<IErreur> &AErreur,
                                                              uint32_t ANumero,
                                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Reset before the early return, or the findings of the preceding row would remain. The values
    // 0 and false also describe a missing reciprocal, so they mean something to Corriger only
    // after an error was reported.
    FNumeroReciproque = 0;
    FObligatoireDiffere = false;
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationPartiesDeClasse &liens = *base.XiRelationPartiesDeClasse;
    const TypeRelationPartiesDeClasse *r = liens.Get(ANumero);
    // A link the pupil's-part check deletes needs no reciprocal: making one would only give
    // that check another row to delete, run after run.
    if (!r || EstLienManuelAPartieDEleve(*base.XiPartieDeClasse, *r)) return;
    // Looks for the same pair with its ends swapped: for a link from 10 to 20, the one from 20 to
    // 10.
    FNumeroReciproque = liens.NumeroRelation(r->NumeroPartie2, r->NumeroPartie1);
    if (const TypeRelationPartiesDeClasse *inverse = liens.Get(FNumeroReciproque))
        FObligatoireDiffere = inverse->Obligatoire != r->Obligatoire;
    if (FNumeroReciproque == 0 || FObligatoireDiffere)
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateurRelationPartiesDeClasse_RS_Reciprocite) +
                QString::number(ANumero),
            ANumero);
}

// Repairs the opposite row first and leaves the tested one untouched; the tested row is deleted
// only if that did not settle the matter.
void TVerificateurReciproqueDeRelationPartiesDeClasse::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationPartiesDeClasse *r = base.XiRelationPartiesDeClasse->Get(ANumero);
    if (!r) return;
    const auto service = ServiceDesLiens(base, AErreur, AOptions);
    if (!service) return;
    // Keeps the repair from being repeated endlessly: with a count of 1 the reciprocal is created
    // or aligned, with 2 the row goes.
    if (AOptions.NombreCorrections > 1) {
        SupprimerLien(*service, ANumero, AErreur, AOptions);
        return;
    }
    if (FNumeroReciproque == 0) {
        // The model is a copy, so the tested row keeps its own direction. Clearing Ident keeps the
        // new link from carrying this row's number, and the copied Obligatoire makes both
        // directions agree.
        TypeRelationPartiesDeClasse inverse = *r;
        inverse.Ident = 0;
        std::swap(inverse.NumeroPartie1, inverse.NumeroPartie2);
        uint32_t cree = 0;
        service->CreerSurModele(inverse, cree);
    } else if (FObligatoireDiffere) {
        // The tested row imposes its flag. If row 7 is obligatory and its reciprocal 8 is not, 8
        // becomes obligatory, and a later test of 8 finds them equal.
        service->ModifierObligatoire(FNumeroReciproque, r->Obligatoire);
    }
    // Reached only when the service call did not raise. The new test also recomputes the two
    // fields, which still describe the state before the repair.
    AOptions.SetReverifier(true);
    AErreur = NouvelleErreur(TexteVerificateur(VerificateurRelationPartiesDeClasse_RS_Correction) +
                             QString::number(ANumero));
}

// Only the test is written here; the deletion comes from the base class. The condition is the one
// the reciprocity test uses to skip a row, so both must keep sharing the same function.
void TVerificateurRelationPartiesDeClasseSiGAPEleve::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationPartiesDeClasse *r = base.XiRelationPartiesDeClasse->Get(ANumero);
    if (!r) return;
    if (EstLienManuelAPartieDEleve(*base.XiPartieDeClasse, *r))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationPartiesDeClasse_RS_GAPEleve), ANumero);
}
