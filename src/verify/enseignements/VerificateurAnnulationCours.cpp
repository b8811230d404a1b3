#include "verify/enseignements/VerificateurAnnulationCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

TAV_RESSOURCE(VerificateurAnnulationCours, RS_Temporaire,
              "Annulation temporaire restée dans la base")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_NonAnnulable, "Cours non annulable :")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Inexistant, " cours inexistant")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Statut, "  statut invalide")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_NonPlace, "  non placé")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Pere, "  cours père")
TAV_RESSOURCE(VerificateurAnnulationCours, RS_Domaine, "  domaine incompatible")

void TVerificateurAnnulationCours_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroCours")));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurSuppression>(QStringLiteral("NumeroCauseAnnulation")));
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroAuteur"), 0));
}

void TVerificateurAnnulationCours::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurAnnulationCours::AjouterVerificateurs() {
    TVerificateurAnnulationCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreTemporaireDAnnulation>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoursAnnulableDAnnulation>());
    // The expected-domain and still-valid-cause checks follow these once the cancellation
    // queries give the expected domain and the courses of a resource over a domain.
}

void TVerificateurGenreTemporaireDAnnulation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (BaseViVur()->XiAnnulationCours->GetExistant(ANumero).GenreCauseAnnulation == cacTemporaire)
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurAnnulationCours_RS_Temporaire));
}

void TVerificateurCoursAnnulableDAnnulation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAnnulationCours &a = base.XiAnnulationCours->GetExistant(ANumero);
    if (base.RequetesSubstituts->EstCoursAnnulable(a.NumeroCours, a.DomaineAnnulation)) return;
    QString texte = TexteVerificateur(VerificateurAnnulationCours_RS_NonAnnulable);
    const TypeCours *c = base.XiCours->Get(a.NumeroCours);
    if (!c) {
        texte += TexteVerificateur(VerificateurAnnulationCours_RS_Inexistant);
    } else {
        if (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementHistorique)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Statut);
        if (c->Etat != Impose && c->Etat != Pose)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_NonPlace);
        if (c->Parente == TypeParenteCours::CoursPere)
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Pere);
        if (!(a.DomaineAnnulation <= c->DomaineCours))
            texte += TexteVerificateur(VerificateurAnnulationCours_RS_Domaine);
    }
    AErreur = GenerationErreurStandard(texte);
}
