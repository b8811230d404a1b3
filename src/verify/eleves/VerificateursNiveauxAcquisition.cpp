/*
 * Tests the acquisition levels held by five kinds of pupil rows, and repairs the level rather than
 * the row. Each table verifier first lets its _Base class add its checks, then registers a level
 * check derived from TVerificateurNiveauDAcquisitionDeRelation. Tester and Corriger are shared; a
 * derived class supplies how a row is read, the text of its error and, for pillars, another genre.
 * Since many rows can point to one level, a repair made for one row also counts for the others at
 * that level. Competence rows get a second check, which refuses level 0.
 */
#include "verify/eleves/VerificateursNiveauxAcquisition.h"

#include "verify/contrats/ServiceNiveauDAcquisitionVerifie.h"
#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// Code below reaches a text by the unit name and the RS_ name joined with an underscore. Where a
// text has two %d, the first takes the level and the second the row's number, so a reworded text
// has to keep that order.
TAV_RESSOURCE(VerificateursNiveauxAcquisition, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateursNiveauxAcquisition, RS_Competence,
              "NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)")
TAV_RESSOURCE(VerificateursNiveauxAcquisition, RS_ElementPilier,
              "NiveauDAcquisition (%d) non actif pour un item (RelationEleveElementPilier = %d)")
TAV_RESSOURCE(
    VerificateursNiveauxAcquisition, RS_Pilier,
    "NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)")
TAV_RESSOURCE(VerificateursNiveauxAcquisition, RS_SousItem,
              "NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)")
TAV_RESSOURCE(
    VerificateursNiveauxAcquisition, RS_Evaluation,
    "NiveauDAcquisition (%d) non actif pour une évaluation (RelationEvaluationEleve = %d)")
TAV_RESSOURCE(VerificateursNiveauxAcquisition, RS_NonRenseigne,
              "NiveauDAcquisition (%d) non renseigné pour un item (RelationEleveCompetence = %d)")

namespace {

// The lost author of a mark becomes the administration.
template <class T> void DeclarerIndividuAdministratif(TVerificateurTable &AVerificateur) {
    // The corrector gets one text for a change made and one for a change that is impossible. T has
    // to be the row type of the calling verifier's own table; competence and sub-item rows use
    // this, the other three tables do not.
    AVerificateur.DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<T>(
        TexteModificationEffectuee(),
        TexteVerificateur(VerificateursNiveauxAcquisition_RS_ModificationImpossible)));
}

} // namespace

// --- the tables ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveCompetence,
                                       TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroCompetence"),
                                       TAV_SUPPR("NumeroRelationElevePilier"),
                                       TAV_ZERO("NumeroNiveauDAcquisition"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEleveCompetence)
void TVerificateurRelationEleveCompetence::AjouterVerificateurs() {
    // An override replaces the inherited one, so without this call whatever the _Base class adds
    // would be lost.
    TVerificateurRelationEleveCompetence_Base::AjouterVerificateurs();
    DeclarerIndividuAdministratif<TypeRelationEleveCompetence>(*this);
    // A row fails at most one of these two checks on a given reading: level 0 passes the first and
    // fails the second, while a non-zero level that is unknown or inactive fails the first and
    // passes the second.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNiveauDAcquisitionDeRelationEleveCompetence>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoherenceRelationEleveCompetence>());
}

// The level is the one reference declared with TAV_ZERO here. A level of 0 passes the level check,
// and this table adds no coherence check, so an element row without a level raises no error from
// the check added below.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveElementPilier,
                                       TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroElementPilier"),
                                       TAV_SUPPR("NumeroRelationElevePilier"),
                                       TAV_ZERO("NumeroNiveauDAcquisition"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEleveElementPilier)
void TVerificateurRelationEleveElementPilier::AjouterVerificateurs() {
    TVerificateurRelationEleveElementPilier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationElevePilierDeCompetence,
                                       TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroPilierDeCompetence"),
                                       TAV_SUPPR("NumeroPalier"), TAV_SUPPR("NumeroService"),
                                       TAV_ZERO("NumeroNiveauDAcquisition"),
                                       TAV_SUPPR("NumeroPeriodeNotation"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationElevePilierDeCompetence)
void TVerificateurRelationElevePilierDeCompetence::AjouterVerificateurs() {
    TVerificateurRelationElevePilierDeCompetence_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<
                               TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveSousItem, TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroSousItem"),
                                       TAV_SUPPR("NumeroRelationElevePilier"),
                                       TAV_ZERO("NumeroNiveauDAcquisition"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEleveSousItem)
void TVerificateurRelationEleveSousItem::AjouterVerificateurs() {
    TVerificateurRelationEleveSousItem_Base::AjouterVerificateurs();
    DeclarerIndividuAdministratif<TypeRelationEleveSousItem>(*this);
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNiveauDAcquisitionDeRelationEleveSousItem>());
}

// NumeroRelationEvaluationSousItem matters to the level check too: Lire follows it to learn what
// kind of evaluation the row belongs to.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEvaluationEleve,
                                       TAV_SUPPR("NumeroRelationEvaluationSousItem"),
                                       TAV_SUPPR("NumeroEleve"),
                                       TAV_ZERO("NumeroNiveauDAcquisition"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationEvaluationEleve)
void TVerificateurRelationEvaluationEleve::AjouterVerificateurs() {
    TVerificateurRelationEvaluationEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve>());
}

// --- the level checks ---

bool TVerificateurNiveauDAcquisitionDeRelation::HorsAnnee(double ADate) {
    // The year is that of the current base's parameters. The result goes straight into Exempte, so
    // true relaxes the level check.
    return !BaseViVur()->ParametresAnnee->EstDansAnnee(ADate);
}

void TVerificateurNiveauDAcquisitionDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    // A null error means that the row passes. Clearing it first keeps an earlier row's error from
    // surviving the early returns below.
    AErreur = nullptr;
    const TNiveauLu lu = Lire(ANumero);
    if (!lu.Existe || lu.Niveau == 0) return;
    // The exemption sits inside the existence test, so it excuses an inactive level but not a
    // missing one. Say level 5 is active for competences only: an item row dated within the year
    // fails, and the same row dated outside it passes. If level 5 does not exist, both fail.
    const TXiNiveauDAcquisition &niveaux = *BaseViVur()->XiNiveauDAcquisition;
    if (niveaux.Existe(lu.Niveau) &&
        (lu.Exempte || niveaux.GetActifPour(lu.Niveau).Contient(Genre())))
        return;
    // The row's number goes in twice, once for the text and once for the error itself. Level 5 on
    // row 12 gives a text with 5 first and 12 second.
    GenerationErreurStandard(AErreur, Format(Texte(), lu.Niveau, ANumero), ANumero);
}

void TVerificateurNiveauDAcquisitionDeRelation::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    // AErreur is handed over so that a failure to get the service can be reported through it;
    // nothing later in this method overwrites it.
    const TPtr<IServiceNiveauDAcquisition> service =
        ServiceDeCorrection<IServiceNiveauDAcquisition>(
            base, QStringLiteral("IServiceNiveauDAcquisition"), AErreur);
    if (!service) {
        // Without the service no level can be changed, so the caller is asked to stop and the
        // level is left as it was.
        AOptions.SetArret(true);
        return;
    }
    // The row is read again because Tester keeps nothing between calls. This expects a row that
    // Tester has just failed, for which the level is not 0.
    const uint32_t niveau = Lire(ANumero).Niveau;
    // The current choices are loaded first when the level exists, because the service receives the
    // whole set and not just the addition. For a missing level the set keeps its default value
    // until the genre is added.
    TypeChoixValidationCompetence actif;
    if (base.XiNiveauDAcquisition->Existe(niveau))
        actif = base.XiNiveauDAcquisition->GetActifPour(niveau);
    // A level active for competences and used by an item row ends up with both genres, so the
    // pillar rows that rely on it still pass.
    actif.Inclure(Genre());
    service->ModifierActifPour(niveau, actif);
}

TVerificateurNiveauDAcquisitionDeRelation::TNiveauLu
TVerificateurNiveauDAcquisitionDeRelationEleveCompetence::Lire(uint32_t ANumero) {
    // For an absent row the empty braces keep the defaults of TNiveauLu, with Existe false and
    // level 0, and Tester then passes it.
    const auto *r = BaseViVur()->XiRelationEleveCompetence->Get(ANumero);
    if (!r) return {};
    return {true, r->NumeroNiveauDAcquisition, HorsAnnee(r->DateEvaluation)};
}
QString TVerificateurNiveauDAcquisitionDeRelationEleveCompetence::Texte() const {
    return TexteVerificateur(VerificateursNiveauxAcquisition_RS_Competence);
}

TVerificateurNiveauDAcquisitionDeRelation::TNiveauLu
TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier::Lire(uint32_t ANumero) {
    const auto *r = BaseViVur()->XiRelationEleveElementPilier->Get(ANumero);
    if (!r) return {};
    // This row type keeps its date in Date, where a competence row has DateEvaluation.
    return {true, r->NumeroNiveauDAcquisition, HorsAnnee(r->Date)};
}
QString TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier::Texte() const {
    return TexteVerificateur(VerificateursNiveauxAcquisition_RS_ElementPilier);
}

TVerificateurNiveauDAcquisitionDeRelation::TNiveauLu
TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence::Lire(uint32_t ANumero) {
    const auto *r = BaseViVur()->XiRelationElevePilierDeCompetence->Get(ANumero);
    if (!r) return {};
    // No exemption is possible here, and Genre is tGVC_Competence. A level active only for
    // tGVC_EvaluationEtItem therefore fails on a pillar row, though it would pass on an item row.
    return {true, r->NumeroNiveauDAcquisition, false};
}
QString TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence::Texte() const {
    return TexteVerificateur(VerificateursNiveauxAcquisition_RS_Pilier);
}

TVerificateurNiveauDAcquisitionDeRelation::TNiveauLu
TVerificateurNiveauDAcquisitionDeRelationEleveSousItem::Lire(uint32_t ANumero) {
    const auto *r = BaseViVur()->XiRelationEleveSousItem->Get(ANumero);
    if (!r) return {};
    return {true, r->NumeroNiveauDAcquisition, HorsAnnee(r->Date)};
}
QString TVerificateurNiveauDAcquisitionDeRelationEleveSousItem::Texte() const {
    return TexteVerificateur(VerificateursNiveauxAcquisition_RS_SousItem);
}

TVerificateurNiveauDAcquisitionDeRelation::TNiveauLu
TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve::Lire(uint32_t ANumero) {
    TBaseViVur &base = *BaseViVur();
    const auto *r = base.XiRelationEvaluationEleve->Get(ANumero);
    if (!r) return {};
    // The kind of evaluation is held by the linked sub-item row, not by the pupil's row, hence the
    // second lookup.
    const auto *sousItem =
        base.XiRelationEvaluationSousItem->Get(r->NumeroRelationEvaluationSousItem);
    // The null test must come before GenreEvaluation is read. A row whose sub-item link cannot be
    // found is not exempt, so its level has to be active.
    return {true, r->NumeroNiveauDAcquisition,
            sousItem && sousItem->GenreEvaluation == tGE_EvaluationHistorique};
}
QString TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve::Texte() const {
    return TexteVerificateur(VerificateursNiveauxAcquisition_RS_Evaluation);
}

void TVerificateurCoherenceRelationEleveCompetence::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const auto *r = BaseViVur()->XiRelationEleveCompetence->Get(ANumero);
    // An absent row passes, as in the level check. There is no Corriger here, since the repair
    // comes from the parent class, and the literal 0 in the text stands in the level's place.
    if (r && r->NumeroNiveauDAcquisition == 0)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateursNiveauxAcquisition_RS_NonRenseigne), 0, ANumero),
            ANumero);
}
