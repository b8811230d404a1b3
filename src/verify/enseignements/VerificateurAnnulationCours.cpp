/*
 * Checks course cancellations: temporary ones left behind, courses that cannot be cancelled, weeks
 * other than the expected ones, and absences that do not concern the course. The reference
 * correctors are registered first, then the four checks, each of which examines one cancellation
 * by its number. Three of them define only a Tester here and take their correction, a deletion,
 * from their base class. The domain check has its own Corriger, which changes the weeks through a
 * service. It computes the expected weeks again, so nothing has to be kept between test and
 * correction.
 */
#include "verify/enseignements/VerificateurAnnulationCours.h"

#include "verify/contrats/ServiceAnnulationCours.h"
#include "verify/tables/ServiceVerification.h"

#include "school/agenda/RequetesAnnulationsCours.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Format.h"

#include <exception>

// The reasons after RS_NonAnnulable begin with spaces because they are appended straight to it,
// several at a time if need be; RS_CauseInvalide ends with one because a number follows it.
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Temporaire,
              "Annulation temporaire restée dans la base")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_NonAnnulable, "Cours non annulable :")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Inexistant, " cours inexistant")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Statut, "  statut invalide")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_NonPlace, "  non placé")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Pere, "  cours père")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Domaine, "  domaine incompatible")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_DomaineVide,
              "Domaine vide pour annulation cours de cours %d")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_DomaineFaux,
              "Erreur domaine d'annulation de cours numero %d : domaine annulation %s alors que "
              "domaine attendu est %s")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_DomaineCorrige,
              "Correction de l'annulation du cours %d")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_DomaineNonCorrige,
              "Echec de la correction de l'annulation du cours %d")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_CauseInvalide,
              "NumeroAnnulation a probleme de validite numéro ")

void TVerificateurAnnulationCours_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroCours")));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurSuppression>(QStringLiteral("NumeroCauseAnnulation")));
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroAuteur"), 0));
}

void TVerificateurAnnulationCours::Initialiser() {
    // The table is set up before the checks are registered on it.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurAnnulationCours::AjouterVerificateurs() {
    // The override replaces the parent's version, so without this explicit call the three
    // reference correctors would not be registered.
    TVerificateurAnnulationCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreTemporaireDAnnulation>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoursAnnulableDAnnulation>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDomaineDAnnulation>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCauseAnnulationTjsValable>());
}

void TVerificateurAnnulationCours::VerifierDomaineDAnnulation(TBaseViVur &ABase,
                                                              TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurAnnulationCours, TVerificateurDomaineDAnnulation>(
        ABase, ABase.XiAnnulationCours, AResultat);
}

void TVerificateurGenreTemporaireDAnnulation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The row is read without a test for absence, here and in the other checks, so ANumero must be
    // the number of an existing cancellation.
    if (BaseViVur()->XiAnnulationCours->GetExistant(ANumero).GenreCauseAnnulation == cacTemporaire)
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurAnnulationCours_RS_Temporaire));
}

void TVerificateurCoursAnnulableDAnnulation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAnnulationCours &a = base.XiAnnulationCours->GetExistant(ANumero);
    // This call alone decides whether there is an error. The tests below only look for reasons to
    // print, and if none of them applies the report keeps its bare heading.
    if (base.RequetesSubstituts->EstCoursAnnulable(a.NumeroCours, a.DomaineAnnulation)) return;
    QString texte = TexteVerificateur(VerificateurAnnulationCours_RS_NonAnnulable);
    const TypeCours *c = base.XiCours->Get(a.NumeroCours);
    if (!c) {
        texte += TexteVerificateur(VerificateurAnnulationCours_RS_Inexistant);
    } else {
        // The reasons do not exclude one another, hence separate tests rather than a chain: an
        // unplaced parent course gives "Cours non annulable :  non placé  cours père".
        if (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementHistorique)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Statut);
        if (c->Etat != Impose && c->Etat != Pose)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_NonPlace);
        if (c->Parente == TypeParenteCours::CoursPere)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Pere);
        // The comparison is an inclusion of weeks, not an ordering. With a course on weeks 1 to
        // 10, a cancellation on 8 to 12 is reported because 11 and 12 are outside.
        if (!(a.DomaineAnnulation <= c->DomaineCours))
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Domaine);
    }
    AErreur = GenerationErreurStandard(texte);
}

void TVerificateurDomaineDAnnulation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAnnulationCours &a = base.XiAnnulationCours->GetExistant(ANumero);
    const int64_t cours = a.NumeroCours;
    // An empty domain is an error whatever the expected one is, so it is reported before the
    // comparison, which would accept it if both were empty.
    if (a.DomaineAnnulation.EstVide()) {
        GenerationErreurStandard(
            AErreur, Format(TexteVerificateur(VerificateurAnnulationCours_RS_DomaineVide), cours),
            ANumero);
        return;
    }
    const TypeDomaine attendu = base.RequetesAnnulationsCours->DomaineEffectifDAnnulation(ANumero);
    if (a.DomaineAnnulation == attendu) return;
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(VerificateurAnnulationCours_RS_DomaineFaux),
                                    cours, a.DomaineAnnulation.ToString(), attendu.ToString()),
                             ANumero);
}

void TVerificateurDomaineDAnnulation::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceAnnulationCoursDirect> service =
        ServiceDeCorrection<IServiceAnnulationCoursDirect>(
            base, QStringLiteral("IServiceAnnulationCoursDirect"), AErreur);
    if (!service) {
        // Set only when there is no service; a change that fails further down is reported without
        // it.
        AOptions.SetArret(true);
        return;
    }
    // A copy, since its domain is passed to the service as the old value: a reference into the
    // table could change while the service writes the row.
    const TypeAnnulationCours a = base.XiAnnulationCours->GetExistant(ANumero);
    // Obtained by the same call as in Tester, so the correction aims at the value the test
    // compared with.
    const TypeDomaine attendu = base.RequetesAnnulationsCours->DomaineEffectifDAnnulation(ANumero);
    const int64_t cours = a.NumeroCours;
    // The success message is built only after the change returns. An exception is logged and
    // turned into the failure message, so it does not escape to the caller.
    try {
        service->ModifierDomaine(ANumero, a.DomaineAnnulation, attendu);
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurAnnulationCours_RS_DomaineCorrige), cours));
    } catch (const std::exception &e) {
        MessageExceptionVerification(e);
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurAnnulationCours_RS_DomaineNonCorrige), cours));
    }
}

void TVerificateurCauseAnnulationTjsValable::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAnnulationCours &a = base.XiAnnulationCours->GetExistant(ANumero);
    // Cancellations with another cause pass unexamined: their cause number is not an absence
    // number and could match an unrelated row in the absence table.
    if (a.GenreCauseAnnulation != cacAbsence) return;
    const TRequetesCoursDeRessource &cours = *base.RequetesCoursDeRessource;
    // Course and cancelled weeks are fixed here, so the attempts below vary only the resource. The
    // first one that succeeds ends the test without error.
    const auto dansLeCours = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        return cours.EstRessourceDuCours(AGenre, ARessource, a.NumeroCours, a.DomaineAnnulation,
                                         false);
    };
    // If the absence does not exist, the whole block is skipped and the cancellation is reported.
    if (const TypeAbsenceRessource *absence =
            base.XiAbsenceRessource->Get(a.NumeroCauseAnnulation)) {
        if (dansLeCours(absence->GenreRessource, absence->NumeroRessource)) return;
        // One part in the course is enough. If class 5 has parts 51 and 52 and the course has only
        // 52, class 5 and part 51 fail but 52 succeeds, so the cancellation stands.
        if (absence->GenreRessource == TypeGenreRessource::Classe)
            for (const uint32_t partie :
                 base.XiPartieDeClasse->PartiesDeLaClasse(absence->NumeroRessource))
                if (dansLeCours(TypeGenreRessource::PartieDivision, partie)) return;
        // The opposite direction goes up to the class and no further: an absence of part 51 does
        // not justify cancelling a course that has only part 52.
        if (absence->GenreRessource == TypeGenreRessource::PartieDivision &&
            dansLeCours(TypeGenreRessource::Classe,
                        base.XiPartieDeClasse->GetNumeroClasse(absence->NumeroRessource)))
            return;
    }
    // The number added to the text is that of the cancellation, not of the absence that caused it.
    AErreur = GenerationErreurStandard(
        TexteVerificateur(VerificateurAnnulationCours_RS_CauseInvalide) + QString::number(ANumero));
}
