/*
 * Checks and repairs forecast services, the father and child links between them, and their links
 * to MEF subject relations and class structures. A Tester reads rows through the Xi tables and
 * leaves AErreur null when the row is in order. Repairs write through contract services, except
 * the child count, which is set straight in the record, and then ask for a new test, so the Tester
 * judges the result. Some Testers leave their findings in a field that the correction reads, so a
 * correction must follow a test of the same row. Several checks share one convention: a root
 * service names itself in NumeroServicePere.
 */
#include "verify/previsionnel/VerificateursServicesPrevisionnels.h"

#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/previsionnel/CorrectionsPrevisionnelles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/previsionnel/RelationClassePrevMEF.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <array>

// Texts handed to TexteEtNumeroPrevisionnel end with a space because the row's number is set right
// behind them. RS_ServicePere is used as it stands, so it has none.
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_Suppression,
              "Suppression du ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_NombreDeFils,
              "Nombre de fils incohérent pour le ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_Regroupement,
              "Un descendant du regroupement n'est pas père numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionRegroupement,
              "Correction descendants du regroupement numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_SansAlignement,
              "Incohérence, pas d'alignement du ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_AjoutAlignement,
              "Correction ajout alignement pour le ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_Pere,
              "Incohérence du ServicePrevisionnel père numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionPere,
              "Correction pour le ServicePrevisionnel père numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_SansCours,
              "Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_AjoutCours,
              "Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_ServicePere, "NumeroServicePere incorrect")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionServicePerePere,
              "Correction NumeroServicePere du ServicePrevisionnel père numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionServicePereFils,
              "Correction NumeroServicePere du ServicePrevisionnel fils numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_ServicePereImpossible,
              "Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_SansRelationMatiereMEF,
              "Pas de RelationsServiceMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_DureesNegatives,
              "Des durées sont négatives  : numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_DureesNegativesImpossible,
              "Correction impossible sur durée négative du ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionDureesNegatives,
              "Correction des durée négatives  du ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_GenresDurees,
              "Durées de genre différents pour servicePrevisionnel Fils numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionGenresDurees,
              "Correction Durée du ServicePrevisionnel fils numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_TropDeStructures,
              "Trop de structures prev pour service previsionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_CorrectionStructures,
              "Correction StructurePrev du ServicePrevisionnel numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_RelationPasRacine,
              "ServicePrev incorrect (ne doit pas avoir de relations) pour la "
              "RelationServicePrevisionnelMatiereMef numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_RelationDesactivee,
              "RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_RelationNonConforme,
              "RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du "
              "ServicePrev numéro ")
TAV_RESSOURCE(VerificateursServicesPrevisionnels, RS_StructureServiceIncorrect,
              "NumeroService incorrect pour le RelationStructureServiceClassePrev numéro ")

namespace {

// Gives null when the number has no row. Callers test for it and report nothing, since a lost row
// is not the fault they look for.
const TypeServicePrevisionnel *Service(const TVerificationArticleVuz &AVerification,
                                       uint32_t ANumero) {
    return AVerification.BaseViVur()->XiServicePrevisionnel->Get(ANumero);
}

double DureeTotale(const TypeServicePrevisionnel &AService) {
    return TXiServicePrevisionnel::DureeTotale(AService).Valeur;
}

// The direct children, from the links.
TypeEnsembleCardinal Enfants(const TBaseViVur &ABase, uint32_t AService) {
    // The set is built in full before it is returned, so a caller can delete and create links
    // while it goes through the children without disturbing the walk.
    TypeEnsembleCardinal r;
    const TXiRelationServicesPrevisionnels &liens = *ABase.XiRelationServicesPrevisionnels;
    for (const uint32_t n : liens.RelationsDuPere(AService))
        r.Add(liens.GetExistant(n).NumeroServiceFils);
    return r;
}

// The course of the service's alignment when it has one, else its own course; 0 when none,
// and for an alignment that no longer exists (its reference is the reference pass's).
uint32_t CoursDuService(const TBaseViVur &ABase, uint32_t ANumero,
                        const TypeServicePrevisionnel &AService) {
    // A course is looked up by service or by alignment, the other key being 0. Service 30 without
    // alignment asks for (30, 0); with an alignment row whose NumeroAlignementPrev is 5, it asks
    // for (0, 5). The second key comes from the alignment's row and is not NumeroAlignementMatiere
    // itself.
    if (AService.NumeroAlignementMatiere == 0)
        return ABase.XiCoursPrevisionnel->NumeroCoursPrev(ANumero, 0);
    const TypeAlignementMatierePrevisionnel *am =
        ABase.XiAlignementMatierePrevisionnel->Get(AService.NumeroAlignementMatiere);
    return am ? ABase.XiCoursPrevisionnel->NumeroCoursPrev(0, am->NumeroAlignementPrev) : 0;
}

// AErreur and AOptions go to the helper along with the name of the contract, so when the pointer
// comes back empty the callers return at once and leave both as the helper set them.
TPtr<IServiceArbreServicePrevisionnel> ServiceArbre(TVerificationArticleVuz &AVerification,
                                                    TPtr<IErreur> &AErreur,
                                                    TOptionsVerificationArticle &AOptions) {
    return ServiceCorrectionPrevisionnelle<IServiceArbreServicePrevisionnel>(
        AVerification, "IServiceArbreServicePrevisionnel", AErreur, AOptions);
}

// The first correction's report, tested again.
void Corrige(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
             const TChaineRessource &ATexte, uint32_t ANumero,
             TOptionsVerificationArticle &AOptions) {
    // Overwrites whatever AErreur held with the report of the correction. It belongs at the end of
    // a repair, after the writes, because the new test it asks for reads the tables as they then
    // are.
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroPrevisionnel(ATexte, ANumero));
    AOptions.SetReverifier(true);
}

} // namespace

// The base object is cast without a check, so this verifier can only be attached to a TBaseViVur.
void TVerificateurServicePrevisionnel_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // Zero is a legal value for NumeroAlignementMatiere, which CoursDuService reads as no
    // alignment, so that field takes TAV_ZERO. The class and the subject take TAV_SUPPR.
    DeclarerCorrecteursReferences(
        *this, {TAV_ZERO("NumeroAlignementMatiere"), TAV_ZERO("NumeroDiscipline"),
                TAV_SUPPR("NumeroClassePrev"), TAV_SUPPR("NumeroMatiere")});
    // The weighting gets a corrector of its own because its replacement is neither 0 nor a
    // deletion but the number of the reserved weighting. That number is read once, here, so
    // XiPonderation must be able to give it when the checks are registered.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroPonderation"), base.XiPonderation->NumeroPonderationReservee()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurServicePrevisionnel)

void TVerificateurServicePrevisionnel::AjouterVerificateurs() {
    // Declares the four references and the weighting before the coherence checks are added.
    TVerificateurServicePrevisionnel_Base::AjouterVerificateurs();
    // The order matters, as later checks read what earlier ones settle. The child count comes
    // before the father's check, whose repair looks at NombreDeFils; NumeroServicePere comes
    // before the MEF relation check, which uses it to recognise a root; negative durations come
    // before the check that counts the kinds of duration in use.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurRegroupementServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoherenceAlignementDuServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoherencetDuServicePrevisionnelPere>(),
             NouvelleVerificationArticle<TVerificateurCoursPrevisionnelDuServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurNumeroServicePereServicePrevisionnel>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDureePositiveServicePrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoherenceDureeServicePrevisionnelFils>(),
             NouvelleVerificationArticle<TVerificateurStructurePrevServicePrevisionnel>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

// Through the forecast service, the check's run ending there.
void SupprimerService(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
                      uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    // Without the contract service nothing is deleted and the stop below is not set, so the row
    // stays as it was.
    const TPtr<IServiceArbreServicePrevisionnel> service =
        ServiceArbre(AVerification, AErreur, AOptions);
    if (!service) return;
    // The row is about to go, so the checks that would follow on it have nothing left to read.
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    // The report needs only the number, which is why it can be built after the deletion.
    AErreur = AVerification.GenerationErreurStandard(
        TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_Suppression, ANumero));
}

} // namespace

// The last resort for a check whose repair did not make its test pass; the repair of negative
// durations counts on it when no duration is worth keeping. The MEF relation check calls the same
// function from its own Corriger.
void TVerificationServicePrevisionnel::Supprimer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    SupprimerService(*this, AErreur, ANumero, AOptions);
}

// Compares the stored count with the children found through the links, and the links win. With
// NombreDeFils at 3 and links to services 12 and 15, FNombreRelation is 2, the error is raised and
// CorrigerArticle writes 2.
void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (!s) return;
    FNombreRelation = uint32_t(Enfants(*BaseViVur(), ANumero).Count());
    if (FNombreRelation != s->NombreDeFils)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_NombreDeFils, ANumero),
            ANumero);
}

// ARecord must point to a TypeServicePrevisionnel, as the cast is not checked. The value written
// is the one left by the last Tester, so a test of another row in between would store that row's
// count here.
void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::CorrigerArticle(void *ARecord) {
    static_cast<TypeServicePrevisionnel *>(ARecord)->NombreDeFils = FNombreRelation;
}

// A grouping may only have fathers as children. The first child that is not one settles the
// matter, so there is a single error however many are wrong, and it carries the grouping's number,
// not the child's.
void TVerificateurRegroupementServicePrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (!s || !s->EstRegroupement) return;
    for (const uint32_t f : Enfants(*BaseViVur(), ANumero).Items()) {
        const TypeServicePrevisionnel *fils = Service(*this, f);
        // A link whose child has no row is passed over here; the reference check on the links
        // deals with it.
        if (fils && !fils->EstPere) {
            GenerationErreurStandard(
                AErreur,
                TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_Regroupement,
                                          ANumero),
                ANumero);
            return;
        }
    }
}

// Replaces each child that is not a father by a new father made from the same row. If grouping 10
// has children 12, a father, and 15, which is not, then 15 is deleted, created again under a new
// number such as 40, and 40 is linked to 10.
void TVerificateurRegroupementServicePrevisionnel::Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    // Both contract services are obtained before the first deletion. Finding the second one absent
    // halfway would leave a child deleted with nothing to link its replacement to the grouping.
    const TPtr<IServiceRelationServicesPrevisionnelsVerifiee> liens =
        ServiceCorrectionPrevisionnelle<IServiceRelationServicesPrevisionnelsVerifiee>(
            *this, "IServiceRelationServicesPrevisionnelsVerifiee", AErreur, AOptions);
    if (!liens) return;
    const TXiServicePrevisionnel &table = *BaseViVur()->XiServicePrevisionnel;
    // The children are listed before the loop changes anything, so the fathers created along the
    // way are not visited in their turn.
    for (const uint32_t f : Enfants(*BaseViVur(), ANumero).Items()) {
        const TypeServicePrevisionnel *fils = table.Get(f);
        if (!fils || fils->EstPere) continue;
        // The child is made again as a father from its own row, read before it goes.
        TypeServicePrevisionnel modele = *fils;
        services->Supprimer(f);
        modele.EstPere = true;
        uint32_t cree = 0;
        services->CreerSurModele(modele, cree);
        // The new father has a new number, so the link that named the old child cannot serve for
        // it.
        liens->Creer(ANumero, cree);
        // A father that carries hours needs children of its own, and the copied row brings its
        // durations but no children. The row is looked up again by its new number, and the null
        // check covers a creation that gave none.
        if (const TypeServicePrevisionnel *c = table.Get(cree);
            c && TXiServicePrevisionnel::EstPereAvecDuree(*c))
            services->CreerFilsDePere(cree, false);
        // Read afresh at each turn, because the deletion and creations above may have changed the
        // grouping's row. A copy taken before the loop would write old values back over theirs.
        TypeServicePrevisionnel regroupement = table.GetExistant(ANumero);
        ++regroupement.NombreDeFils;
        services->ModifierSurModele(ANumero, regroupement);
    }
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionRegroupement, ANumero,
            AOptions);
}

// Asks for an alignment only from an active child with hours; a father must have none, which is
// the next check's rule. Only 0 counts as absent here, since a number that leads to no row is left
// to the reference check.
void TVerificateurCoherenceAlignementDuServicePrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                   uint32_t ANumero,
                                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s && TXiServicePrevisionnel::EstFilsActifAvecDuree(*s) && s->NumeroAlignementMatiere == 0)
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroPrevisionnel(
                                     VerificateursServicesPrevisionnels_RS_SansAlignement, ANumero),
                                 ANumero);
}

// Only the service's number is handed over, and the new test then looks for a
// NumeroAlignementMatiere other than 0 in its row.
void TVerificateurCoherenceAlignementDuServicePrevisionnel::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    services->CreerAlignement(ANumero);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_AjoutAlignement, ANumero,
            AOptions);
}

// A father holds neither an alignment nor a course, as those belong to its children. The alignment
// number is tested by itself because CoursDuService gives 0 for an alignment that has no row, and
// such a father would otherwise pass.
void TVerificateurCoherencetDuServicePrevisionnelPere::Tester(TPtr<IErreur> &AErreur,
                                                              uint32_t ANumero,
                                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s && s->EstPere &&
        (s->NumeroAlignementMatiere > 0 || CoursDuService(*BaseViVur(), ANumero, *s) != 0))
        GenerationErreurStandard(
            AErreur, TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_Pere, ANumero),
            ANumero);
}

// Works in three steps: remove the alignment, delete the course that is left, then give the father
// children if it has hours and none exist. Each step reads the row again, since the one before may
// have changed it.
void TVerificateurCoherencetDuServicePrevisionnelPere::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    const TBaseViVur &base = *BaseViVur();
    // Skipped when the father's only fault is a course of its own.
    if (base.XiServicePrevisionnel->GetExistant(ANumero).NumeroAlignementMatiere > 0) {
        services->DetacherDAlignement(ANumero, false);
        services->SupprimerAlignement(ANumero);
    }
    // Read once the alignment is gone: the course left is the service's own, never the one
    // its alignment shares with other services.
    if (const uint32_t cours =
            CoursDuService(base, ANumero, base.XiServicePrevisionnel->GetExistant(ANumero));
        cours != 0 && base.XiCoursPrevisionnel->Existe(cours)) {
        // Obtained only when there is a course to delete, so a father that had nothing but an
        // alignment can be repaired without this contract service.
        const TPtr<IServiceCoursPrevisionnelVerifie> courses =
            ServiceCorrectionPrevisionnelle<IServiceCoursPrevisionnelVerifie>(
                *this, "IServiceCoursPrevisionnelVerifie", AErreur, AOptions);
        if (!courses) return;
        courses->Supprimer(cours);
    }
    const TypeServicePrevisionnel &s = base.XiServicePrevisionnel->GetExistant(ANumero);
    // Relies on the stored NombreDeFils and not on the links, hence the need for the count check
    // to come earlier. A father with a count of 2 keeps its children; one with 0 and some hours
    // gets new ones; one without hours is left childless.
    if (s.NombreDeFils == 0 && TXiServicePrevisionnel::EstPereAvecDuree(s))
        services->CreerFilsDePere(ANumero, false);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionPere, ANumero,
            AOptions);
}

// A child with hours needs a course, either its own or its alignment's. The filter is wider than
// the alignment check's, which also asks for the child to be active. An alignment without a row
// gives 0 and is therefore reported here as no course.
void TVerificateurCoursPrevisionnelDuServicePrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                 uint32_t ANumero,
                                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s && TXiServicePrevisionnel::EstFilsAvecDuree(*s) &&
        CoursDuService(*BaseViVur(), ANumero, *s) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_SansCours, ANumero),
            ANumero);
}

// The course is requested with the service's number, while the new test searches through
// CoursDuService, hence by the alignment when the service has one.
void TVerificateurCoursPrevisionnelDuServicePrevisionnel::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceCoursPrevisionnelVerifie> courses =
        ServiceCorrectionPrevisionnelle<IServiceCoursPrevisionnelVerifie>(
            *this, "IServiceCoursPrevisionnelVerifie", AErreur, AOptions);
    if (!courses) return;
    courses->CreerPourService(ANumero, 0);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_AjoutCours, ANumero, AOptions);
}

// Tests only that the named father exists, not that it agrees with the links. The value 0 gets no
// exemption: a root is expected to name itself and not to leave the field empty.
void TVerificateurNumeroServicePereServicePrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s && !BaseViVur()->XiServicePrevisionnel->Existe(s->NumeroServicePere))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursServicesPrevisionnels_RS_ServicePere), ANumero);
}

// A father is made to name itself and a child takes the father given by its link. Father 20 gets
// 20, and child 21 linked under 20 gets 20 as well.
void TVerificateurNumeroServicePereServicePrevisionnel::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    const TBaseViVur &base = *BaseViVur();
    // A copy, because it is edited here and then passed whole to ModifierSurModele; the table's
    // row changes only through that call.
    TypeServicePrevisionnel s = base.XiServicePrevisionnel->GetExistant(ANumero);
    if (s.EstPere) {
        // This self-reference is what marks a root, and the checks on MEF relations compare the
        // two numbers to find one. Writing 0 would fail the test again.
        s.NumeroServicePere = ANumero;
        services->ModifierSurModele(ANumero, s);
        Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionServicePerePere,
                ANumero, AOptions);
        return;
    }
    // For a child the link is the only other trace of its father. No link gives 0, and a link to a
    // father that is gone is refused below, as copying its number would repeat the fault.
    const uint32_t lien = base.XiRelationServicesPrevisionnels->RelationDuFils(ANumero);
    const uint32_t pere =
        lien ? base.XiRelationServicesPrevisionnels->GetExistant(lien).NumeroServicePere : 0;
    if (pere == 0 || !base.XiServicePrevisionnel->Existe(pere)) {
        // Nothing to name: the row stays, reported at every run.
        AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
            VerificateursServicesPrevisionnels_RS_ServicePereImpossible, ANumero));
        // The row was not touched, so testing it again would only fail in the same way.
        AOptions.SetReverifier(false);
        return;
    }
    s.NumeroServicePere = pere;
    services->ModifierSurModele(ANumero, s);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionServicePereFils,
            ANumero, AOptions);
}

// Only a root is concerned, recognised by its own number in NumeroServicePere; it needs at least
// one MEF subject relation. A child is left out, because relations may not be attached to it.
void TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s && s->NumeroServicePere == ANumero &&
        BaseViVur()
            ->XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(ANumero)
            .isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_SansRelationMatiereMEF,
                                      ANumero),
            ANumero);
}

// Deletes at the first correction: no repair is tried and NombreCorrections is not looked at.
void TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    SupprimerService(*this, AErreur, ANumero, AOptions);
}

namespace {

// The pointers lead into the row passed in, so writing through them changes it. Callers give their
// own copy, which must outlive the array, and not a row of the table. The order is whole class,
// split class, reduced group.
std::array<TypeDuree *, 3> Durees(TypeServicePrevisionnel &AService) {
    return {&AService.DureeClasse, &AService.DureeDedoublee, &AService.DureeReduite};
}

} // namespace

// One negative value among the three is enough, whatever the other two hold; 0 is accepted.
void TVerificateurDureePositiveServicePrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (s &&
        (s->DureeClasse.Valeur < 0 || s->DureeDedoublee.Valeur < 0 || s->DureeReduite.Valeur < 0))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursServicesPrevisionnels_RS_DureesNegatives),
            ANumero);
}

// Keeps the service if at least one duration is above 0 and resets the negative ones. Durations 2,
// -1 and 0 become 2, 0 and 0, while -1, 0 and 0 hold nothing positive and lead to deletion.
void TVerificateurDureePositiveServicePrevisionnel::Reparer(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    TypeServicePrevisionnel s = BaseViVur()->XiServicePrevisionnel->GetExistant(ANumero);
    bool positive = false;
    for (const TypeDuree *d : Durees(s)) positive = positive || d->Valeur > 0;
    if (!positive) {
        // Nothing worth keeping: the test fails again and the next correction deletes it.
        AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
            VerificateursServicesPrevisionnels_RS_DureesNegativesImpossible, ANumero));
        // Asked for although nothing was written: it is the failing test that brings on the next
        // correction. With false here the row would simply stay.
        AOptions.SetReverifier(true);
        return;
    }
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    // The whole TypeDuree is replaced by a default one, not just Valeur, so nothing else it holds
    // survives from the negative duration.
    for (TypeDuree *d : Durees(s))
        if (d->Valeur < 0) *d = TypeDuree{};
    services->ModifierSurModele(ANumero, s);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionDureesNegatives,
            ANumero, AOptions);
}

// A child with hours must have them in exactly one kind. DureeClasse 2 with DureeReduite 1 counts
// 2 kinds and is reported; DureeClasse 2 alone counts 1 and passes.
void TVerificateurCoherenceDureeServicePrevisionnelFils::Tester(TPtr<IErreur> &AErreur,
                                                                uint32_t ANumero,
                                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    // A father may mix kinds, and a child whose total is 0 or less has no kind to choose, so both
    // are left alone.
    if (!s || s->EstPere || !(DureeTotale(*s) > 0)) return;
    const int32_t genres = int32_t(s->DureeClasse.Valeur > 0) +
                           int32_t(s->DureeDedoublee.Valeur > 0) +
                           int32_t(s->DureeReduite.Valeur > 0);
    if (genres != 1)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_GenresDurees, ANumero),
            ANumero);
}

// Keeps one duration and drops the others without adding them up: with 2 whole-class hours and 1
// reduced, the child ends with 2 and the 1 is lost.
void TVerificateurCoherenceDureeServicePrevisionnelFils::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceArbreServicePrevisionnel> services = ServiceArbre(*this, AErreur, AOptions);
    if (!services) return;
    const TypeServicePrevisionnel &s = BaseViVur()->XiServicePrevisionnel->GetExistant(ANumero);
    // Whole-class hours first, then the reduced group's, then the split class's.
    TypeDuree classe{}, dedoublee{}, reduite{};
    // The last branch takes the split-class duration untested, as it is the only one left. The
    // values are copied into locals because s refers to the table's row, which the call below
    // updates.
    if (s.DureeClasse.Valeur > 0)
        classe = s.DureeClasse;
    else if (s.DureeReduite.Valeur > 0)
        reduite = s.DureeReduite;
    else
        dedoublee = s.DureeDedoublee;
    // The arguments go whole class, split class, reduced group, which is not the order of
    // preference used above; swapping the last two would move hours to the wrong kind.
    services->ActualisationDuree(ANumero, classe, dedoublee, reduite);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionGenresDurees, ANumero,
            AOptions);
}

// A father with hours may have one structure for each kind of duration. The structures are sorted
// by kind, and those beyond the one kept are noted in FStructuresASupprimer for the repair.
void TVerificateurStructurePrevServicePrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the early returns, so that structures noted for another service cannot be
    // deleted in this one's name.
    FStructuresASupprimer.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeServicePrevisionnel *s = Service(*this, ANumero);
    if (!s || !TXiServicePrevisionnel::EstPereAvecDuree(*s)) return;
    std::array<TypeEnsembleCardinal, 3> parGenre;
    for (const uint32_t st :
         base.XiRelationStructureServiceClassePrev->StructuresDeService(ANumero))
        if (const TypeStructureClassePrev *structure = base.XiStructureClassePrev->Get(st);
            structure && structure->GenreDuree <= gdpReduite)
            parGenre[structure->GenreDuree].Add(st);
    for (const TypeEnsembleCardinal &e : parGenre) {
        const TCardinalDynArray numeros = e.Items();
        // Stops one short of the end, so the last number of each kind is the one kept. If a kind
        // lists 3, 8 and 11, then 3 and 8 are marked and 11 stays; a kind with one structure or
        // none marks nothing.
        for (qsizetype i = 0; i + 1 < numeros.size(); ++i) FStructuresASupprimer.Add(numeros[i]);
    }
    if (!FStructuresASupprimer.IsEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_TropDeStructures,
                                      ANumero),
            ANumero);
}

// Deletes the structures themselves, not merely their links to the service, and takes the list
// from the last Tester without working it out again.
void TVerificateurStructurePrevServicePrevisionnel::Reparer(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceStructureClassePrevVerifiee> structures =
        ServiceCorrectionPrevisionnelle<IServiceStructureClassePrevVerifiee>(
            *this, "IServiceStructureClassePrevVerifiee", AErreur, AOptions);
    if (!structures) return;
    for (const uint32_t st : FStructuresASupprimer.Items()) structures->Supprimer(st);
    Corrige(*this, AErreur, VerificateursServicesPrevisionnels_RS_CorrectionStructures, ANumero,
            AOptions);
}

// Both ends of a father and child link are checked as references, which is why the grouping check
// can skip a child that has no row.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationServicesPrevisionnels,
                                  TAV_SUPPR("NumeroServicePere"), TAV_SUPPR("NumeroServiceFils"))

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationServicePrevisionnelMatiereMEF,
                                       TAV_SUPPR("NumeroServicePrev"),
                                       TAV_SUPPR("NumeroRelationMatiereMEF"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationServicePrevisionnelMatiereMEF)

void TVerificateurRelationServicePrevisionnelMatiereMEF::AjouterVerificateurs() {
    // The references come first, as the three checks added below stay silent on a link whose
    // service or subject relation is gone.
    TVerificateurRelationServicePrevisionnelMatiereMEF_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<
                 TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

const TypeRelationServicePrevisionnelMatiereMEF *
LienMatiereMEF(const TVerificationArticleVuz &AVerification, uint32_t ANumero) {
    return AVerification.BaseViVur()->XiRelationServicePrevisionnelMatiereMEF->Get(ANumero);
}

} // namespace

// MEF relations may only be attached to a root. A link to service 21 whose NumeroServicePere is 20
// is reported; a link to 20, which names itself, passes. Together with the check that a root has
// at least one relation, this keeps the relations on the roots.
void TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationServicePrevisionnelMatiereMEF *l = LienMatiereMEF(*this, ANumero);
    if (!l) return;
    // A lost service is the reference pass's.
    const TypeServicePrevisionnel *s = Service(*this, l->NumeroServicePrev);
    if (s && s->NumeroServicePere != l->NumeroServicePrev)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_RelationPasRacine,
                                      ANumero),
            ANumero);
}

// A service may not rest on a deactivated subject relation. This agrees with the check on the
// classes' MEF links, which asks for services only for active relations. A relation without a row
// is left to the reference check.
void TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationServicePrevisionnelMatiereMEF *l = LienMatiereMEF(*this, ANumero);
    if (!l) return;
    const TypeRelationMatiereMEF *r =
        BaseViVur()->XiRelationMatiereMEF->Get(l->NumeroRelationMatiereMEF);
    if (r && r->Desactivee)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_RelationDesactivee,
                                      ANumero),
            ANumero);
}

// The class of the service must itself be linked to the MEF of the subject relation. For a service
// of class 5 and a relation of MEF 9, the pair (5, 9) is looked up among the class links, and 0
// means there is none. Both rows are needed to form the pair, so a lost one raises no error here.
void TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationServicePrevisionnelMatiereMEF *l = LienMatiereMEF(*this, ANumero);
    if (!l) return;
    const TypeServicePrevisionnel *s = Service(*this, l->NumeroServicePrev);
    const TypeRelationMatiereMEF *r = base.XiRelationMatiereMEF->Get(l->NumeroRelationMatiereMEF);
    if (s && r &&
        base.XiRelationClassePrevMEF->NumeroRelationClassePrevMEF(s->NumeroClassePrev,
                                                                  r->NumeroMEF) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursServicesPrevisionnels_RS_RelationNonConforme,
                                      ANumero),
            ANumero);
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureServiceClassePrev,
                                       TAV_SUPPR("NumeroStructure"), TAV_SUPPR("NumeroService"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationStructureServiceClassePrev)

void TVerificateurRelationStructureServiceClassePrev::AjouterVerificateurs() {
    // The reference corrections are declared first; the check added next ignores a link whose
    // service no longer exists.
    TVerificateurRelationStructureServiceClassePrev_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<
                               TVerificateurServicePrevDeRelationStructureServiceClassePrev>());
}

// Structures may only be linked to a father with hours. The check on surplus structures uses the
// same condition and passes over other services, so a structure linked to a child or to a father
// without hours is found here, from the link's side.
void TVerificateurServicePrevDeRelationStructureServiceClassePrev::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationStructureServiceClassePrev *l =
        BaseViVur()->XiRelationStructureServiceClassePrev->Get(ANumero);
    if (!l) return;
    const TypeServicePrevisionnel *s = Service(*this, l->NumeroService);
    if (s && !TXiServicePrevisionnel::EstPereAvecDuree(*s))
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(
                VerificateursServicesPrevisionnels_RS_StructureServiceIncorrect, ANumero),
            ANumero);
}
