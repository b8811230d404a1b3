/*
 * Checks the dates of pupils' attachment classes and the legal rank of guardians, and declares the
 * references of ten further relation tables. For an attachment, entry and exit are first held
 * against the school year, then against each other, so the last check should see dates already
 * brought into the year. Each Tester reads the row by number and leaves the error null when the
 * row passes or is absent. Where a value can be put right, CorrigerArticle writes it into the
 * record it is given.
 */
#include "verify/eleves/VerificateursRattachementsEleve.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/structure/RequetesVisuClasse.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The three date texts take the row's number, then the pupil's name, then the class's, as
// TexteRattachement passes them. RS_ResponsableLegal has no placeholder and is used without
// Format.
TAV_RESSOURCE(VerificateursRattachementsEleve, RS_DateEntree,
              "Date entrée antérieure à année scolaire sur relation eleve-classe de rattachement "
              "No %d (%s - %s)")
TAV_RESSOURCE(VerificateursRattachementsEleve, RS_DateSortie,
              "Date sortie postérieure à année scolaire sur relation eleve-classe de rattachement "
              "No %d (%s - %s)")
TAV_RESSOURCE(VerificateursRattachementsEleve, RS_Incoherence,
              "Incohérence dates sur relation eleve-classe de rattachement No %d (%s - %s)")
TAV_RESSOURCE(VerificateursRattachementsEleve, RS_ResponsableLegal, "ResponsableLegal inavlide")

namespace {

// The result is null when the row does not exist, so each caller tests it before reading a date.
const TypeRelationEleveClasseRattachement *Rattachement(const TBaseViVur &ABase, uint32_t ANumero) {
    return ABase.XiRelationEleveClasseRattachement->Get(ANumero);
}

// The text filled with the row, the pupil's name and the class's.
QString TexteRattachement(const TBaseViVur &ABase, const TChaineRessource &ATexte, uint32_t ANumero,
                          const TypeRelationEleveClasseRattachement &ARelation) {
    // The name queries may be absent from the base. An empty name then takes their place and the
    // error is still produced: row 7 with neither query ends in "No 7 ( - )".
    const QString eleve =
        ABase.RequetesVisuEleve
            ? ABase.RequetesVisuEleve->StrNom(ARelation.NumeroEleve, MNP_Nom_Prenom)
            : QString();
    const QString classe = ABase.RequetesVisuClasse
                               ? ABase.RequetesVisuClasse->StrNom(ARelation.NumeroClasse)
                               : QString();
    return Format(TexteVerificateur(ATexte), ANumero, eleve, classe);
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveClasseRattachement,
                                       TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroClasse"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEleveClasseRattachement)

void TVerificateurRelationEleveClasseRattachement::AjouterVerificateurs() {
    // The _Base class adds its own checks first; leaving out this call would lose them.
    TVerificateurRelationEleveClasseRattachement_Base::AjouterVerificateurs();
    // The order matters because the first two checks alter dates that the third compares. Take a
    // year from 1 September to 31 August and a stay from 20 to 25 August just before it: the entry
    // is moved to 1 September, now later than the exit, and the third check then refuses the row.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurDateEntreeRelationEleveClasseRattachement>(),
             NouvelleVerificationArticle<TVerificateurDateSortieRelationEleveClasseRattachement>(),
             NouvelleVerificationArticle<
                 TVerificateurCoherenceDatesEntreeRelationEleveClasseRattachement>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurDateEntreeRelationEleveClasseRattachement::Tester(TPtr<IErreur> &AErreur,
                                                                    uint32_t ANumero,
                                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationEleveClasseRattachement *r = Rattachement(base, ANumero);
    // The comparison is strict, so an entry on the first day passes. An entry of 0 has no
    // exemption, unlike an exit of 0 in the coherence check.
    if (r && base.ParametresAnnee->GetPremiereDate() > r->DateEntree)
        GenerationErreurStandard(
            AErreur,
            TexteRattachement(base, VerificateursRattachementsEleve_RS_DateEntree, ANumero, *r),
            ANumero);
}

void TVerificateurDateEntreeRelationEleveClasseRattachement::CorrigerArticle(void *ARecord) {
    // The cast is unchecked, so ARecord must point to an attachment row. The date written is the
    // very bound that Tester compares with, so the corrected row passes when tested again.
    static_cast<TypeRelationEleveClasseRattachement *>(ARecord)->DateEntree =
        BaseViVur()->ParametresAnnee->GetPremiereDate();
}

void TVerificateurDateSortieRelationEleveClasseRattachement::Tester(TPtr<IErreur> &AErreur,
                                                                    uint32_t ANumero,
                                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationEleveClasseRattachement *r = Rattachement(base, ANumero);
    // An exit on the last day passes, and so does an exit of 0, which is below any date of the
    // year. A pupil who has not left thus keeps 0 and is not given an exit date.
    if (r && r->DateSortie > base.ParametresAnnee->GetDerniereDate())
        GenerationErreurStandard(
            AErreur,
            TexteRattachement(base, VerificateursRattachementsEleve_RS_DateSortie, ANumero, *r),
            ANumero);
}

void TVerificateurDateSortieRelationEleveClasseRattachement::CorrigerArticle(void *ARecord) {
    // Only the exit changes. If the entry also lies after the year, it is now later than the exit,
    // and the coherence check refuses the row.
    static_cast<TypeRelationEleveClasseRattachement *>(ARecord)->DateSortie =
        BaseViVur()->ParametresAnnee->GetDerniereDate();
}

void TVerificateurCoherenceDatesEntreeRelationEleveClasseRattachement::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationEleveClasseRattachement *r = Rattachement(base, ANumero);
    // Without the test on 0, any row with an entry date and no exit would fail, and this check's
    // repair is deletion. Entry and exit on the same day pass.
    if (r && r->DateSortie != 0 && r->DateEntree > r->DateSortie)
        GenerationErreurStandard(
            AErreur,
            TexteRattachement(base, VerificateursRattachementsEleve_RS_Incoherence, ANumero, *r),
            ANumero);
}

// The kinship link is declared with TAV_ZERO, unlike the pupil and the guardian, which are
// declared with TAV_SUPPR.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveResponsable,
                                       TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroResponsable"),
                                       TAV_ZERO("NumeroLienParente"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEleveResponsable)

void TVerificateurRelationEleveResponsable::AjouterVerificateurs() {
    // As for attachments, the _Base checks are added before the rank check.
    TVerificateurRelationEleveResponsable_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurResponsableLegalDeRelation>());
}

void TVerificateurResponsableLegalDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationEleveResponsable *r = BaseViVur()->XiRelationEleveResponsable->Get(ANumero);
    // Ranks 0, 1 and 2 pass and 3 is the first to fail. The text carries no number, so the row is
    // identified by the last argument alone.
    if (r && r->ResponsableLegal > 2)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRattachementsEleve_RS_ResponsableLegal),
            ANumero);
}

void TVerificateurResponsableLegalDeRelation::CorrigerArticle(void *ARecord) {
    // 0 is within the accepted ranks, so the row passes the next test. ARecord must be a guardian
    // row, as the cast does not check it.
    static_cast<TypeRelationEleveResponsable *>(ARecord)->ResponsableLegal = 0;
}

// These tables use the macro without _BASE and define no AjouterVerificateurs here. A table that
// needs a check of its own has to move to the _BASE form with a derived class, as the two above
// do. Fields are named by strings, so renaming one in its row type means changing it here too.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEvaluationSousItem,
                                  TAV_SUPPR("NumeroEvaluation"), TAV_SUPPR("NumeroElement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClassePilierDeCompetence,
                                  TAV_SUPPR("NumeroClasse"), TAV_SUPPR("NumeroReferentiel"),
                                  TAV_SUPPR("NumeroPalier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveEngagement, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroEngagement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveGroupeCompatibilite,
                                  TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroGroupeCompatibilite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveJeuCoefficient,
                                  TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroJeuCoefficient"),
                                  TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveService, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroRelationPeriodeNotationService"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationBourseEleve, TAV_SUPPR("NumeroBourse"),
                                  TAV_SUPPR("NumeroEleve"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereEleve, TAV_SUPPR("NumeroMatiere"),
                                  TAV_SUPPR("NumeroEleve"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurProjetIndividuelEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroProjetIndividuel"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationExamenScolaireMetaMatiere,
                                  TAV_SUPPR("NumeroExamenScolaire"), TAV_SUPPR("NumeroMetaMatiere"))
