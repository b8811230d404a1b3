/*
 * Declares and runs the checks on the tables that link teachers, levels, meta-subjects, national
 * staff rows and calendar periods, and on the timetable sequences. Each AjouterVerificateurs
 * declares its reference correctors before adding checks, some of which work on one row and others
 * on a whole table. The tests read the base directly, while the corrections shown here go through
 * a service and end early when it is not available. The check on national staff links keeps the
 * rows found by Tester for Corriger, so the two must run in that order on the same object. The
 * calendar check keeps nothing and walks the periods again in each method.
 */
#include "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h"

#include "verify/contrats/ServiceProfesseur.h"
#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/horaires/RegroupementPeriode.h"
#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/TypesBulletin.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QLocale>
#include <QStringList>

#include <functional>

TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_NiveauBidon,
              "Référénce NumeroNiveau Bidon")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_NiveauSansService,
              "RelationNiveauMetaMatiere sans service lié")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_ProfSansService,
              "Vérification : RelationProfMetaMatiere sans service lié numéro ")
TAV_RESSOURCE(
    VerificateursRelationsProfesseursPeriodes, RS_ProfesseurGEPPlusieursFois,
    "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP "
    "%d (professeurGEP=%d professeur=%d)")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_SuppressionLienGEP,
              "Suppression du RelationProfesseurProfesseurGEP numéro ")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_PlusieursCalendriers,
              "Le regroupement %d possede une periode %d rattachée à plusieurs calendriers")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_AutreCalendrier,
              "Le regroupement %d possede une periode %d(%d) d'un calendrier different du "
              "calendrier %d")
TAV_RESSOURCE(VerificateursRelationsProfesseursPeriodes, RS_Sequences,
              "Nombre articles sequence incohérent avec le nombre de séquences par jour")

namespace {

// The checks hold a general base pointer, and this is the one place where they turn it into a
// TBaseViVur. The cast is not checked, so they must only be used on such a base.
TBaseViVur &BaseRelationsProfesseurs(const TVerificationUnitaire &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

} // namespace

// --- levels and meta-subjects ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationNiveauMetaMatiere,
                                       TAV_SUPPR("NumeroNiveau"), TAV_SUPPR("NumeroMetaMatiere"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationNiveauMetaMatiere)

void TVerificateurRelationNiveauMetaMatiere::AjouterVerificateurs() {
    // The base class declares the correctors for the level and the meta-subject; the checks below
    // deal with links whose two ends exist but which have no use.
    TVerificateurRelationNiveauMetaMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNiveauRelationNiveauMetaMatiere>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere>());
}

void TVerificateurNiveauRelationNiveauMetaMatiere::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    const TypeRelationNiveauMetaMatiere *r = base.XiRelationNiveauMetaMatiere->Get(ANumero);
    // The level must exist before it is compared, so a lost reference is left to the reference
    // corrector. Only a link to the existing level that has an empty label is reported.
    if (r && base.XiNiveau->Existe(r->NumeroNiveau) &&
        r->NumeroNiveau == base.XiNiveau->NumeroNiveauDeLibelleVide())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRelationsProfesseursPeriodes_RS_NiveauBidon),
            ANumero);
}

void TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere::Tester(TPtr<IErreur> &AErreur,
                                                                    uint32_t ANumero,
                                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    const TypeRelationNiveauMetaMatiere *r = base.XiRelationNiveauMetaMatiere->Get(ANumero);
    // The link is justified by at least one service of the meta-subject at that level. An empty
    // answer is the fault, whatever the teachers concerned.
    if (r && base.RequetesServiceNotation
                 ->ServicesDeMetaMatiereAuNiveau(r->NumeroNiveau, r->NumeroMetaMatiere)
                 .isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursRelationsProfesseursPeriodes_RS_NiveauSansService),
            ANumero);
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationProfMetaMatiere,
                                       TAV_SUPPR("NumeroProfesseur"),
                                       TAV_SUPPR("NumeroMetaMatiere"), TAV_SUPPR("NumeroNiveau"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationProfMetaMatiere)

void TVerificateurRelationProfMetaMatiere::AjouterVerificateurs() {
    // This call declares the correctors for the three references; the check added after it looks
    // at the three together.
    TVerificateurRelationProfMetaMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurLiaisonServiceDeRelationProfMetaMatiere>());
}

void TVerificateurLiaisonServiceDeRelationProfMetaMatiere::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    const TypeRelationProfMetaMatiere *r = base.XiRelationProfMetaMatiere->Get(ANumero);
    // The teacher, the meta-subject and the level are asked about together: a teacher who gives
    // the subject at another level only is still reported for this one.
    if (r && !base.RequetesServiceNotation->ProfesseurEnseigneMetaMatiereAuNiveau(
                 r->NumeroProfesseur, r->NumeroMetaMatiere, r->NumeroNiveau))
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursRelationsProfesseursPeriodes_RS_ProfSansService) +
                QString::number(ANumero),
            ANumero);
}

// --- teachers and national staff records ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationProfesseurProfesseurGEP,
                                       TAV_SUPPR("NumeroProfesseur"),
                                       TAV_SUPPR("NumeroProfesseurGEP"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationProfesseurProfesseurGEP)

void TVerificateurRelationProfesseurProfesseurGEP::AjouterVerificateurs() {
    // Links with a lost teacher or a lost national row are dealt with by these correctors, which
    // leaves the new check to look for links in excess.
    TVerificateurRelationProfesseurProfesseurGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP>());
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    // Emptied before the row is read, so that a missing row cannot leave Corriger with the links
    // of the row tested before.
    FTableauRelation.clear();
    const TypeRelationProfesseurProfesseurGEP *r =
        base.XiRelationProfesseurProfesseurGEP->Get(ANumero);
    if (!r) return;
    // The list holds the links to the same national row whatever their teacher. If links 4 and 9
    // both name national row 20, testing either one gathers both.
    FTableauRelation =
        base.XiRelationProfesseurProfesseurGEP->RelationsDuProfesseurGEP(r->NumeroProfesseurGEP);
    // A single link is the normal case. The list is emptied so that it is filled only when a fault
    // is reported.
    if (FTableauRelation.size() < 2) {
        FTableauRelation.clear();
        return;
    }
    // The three numbers follow the order of the %d in the text: the link, the national row, the
    // teacher.
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(
                   VerificateursRelationsProfesseursPeriodes_RS_ProfesseurGEPPlusieursFois),
               ANumero, r->NumeroProfesseurGEP, r->NumeroProfesseur),
        ANumero);
}

// The row number is not used: the work is on the list left by Tester, which can remove links other
// than the one reported.
void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(
    TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // No new test is asked for after this correction, whether links are removed or not.
    AOptions.SetReverifier(false);
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    const TPtr<IServiceRelationProfesseurProfesseurGEP> service =
        ServiceDeCorrection<IServiceRelationProfesseurProfesseurGEP>(
            base, QStringLiteral("IServiceRelationProfesseurProfesseurGEP"), AErreur);
    // Nothing is removed without the service; AErreur was passed to the lookup and goes back to
    // the caller as it stands.
    if (!service) return;
    const QLocale locale;
    for (const uint32_t n : FTableauRelation) {
        const TypeRelationProfesseurProfesseurGEP *r =
            base.XiRelationProfesseurProfesseurGEP->Get(n);
        // The link may have gone since the list was made, so a null row gives a null national row,
        // and both cases are skipped below.
        const TypeProfesseurGEP *gep =
            r ? base.XiProfesseurGEP->Get(r->NumeroProfesseurGEP) : nullptr;
        // A link is kept when the national number it carries equals the one on its national row,
        // ignoring case: "12a" and "12A" agree. Links that carry another number are removed, so it
        // is the number and not the order that decides.
        if (!gep || locale.toLower(r->NumeroIndividuGEP) == locale.toLower(gep->NumeroIndividu))
            continue;
        // Links are deleted one by one, each in its own call, so that each has its own message.
        service->SupprimerTableau(TCardinalDynArray{n}, OOT_AnnulerSiErreur);
        // Each deletion replaces the message before it, so after links 4 and 9 are removed the
        // caller receives the text for 9.
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateursRelationsProfesseursPeriodes_RS_SuppressionLienGEP) +
            QString::number(n));
    }
    // The numbers have been dealt with, so a second call without a new Tester does nothing.
    FTableauRelation.clear();
}

// --- groupings of calendar periods ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRegroupementPeriodePeriodeCalendrier,
                                       TAV_SUPPR("NumeroRegroupementPeriode"),
                                       TAV_SUPPR("NumeroPeriodeCalendrier"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationRegroupementPeriodePeriodeCalendrier)

void TVerificateurRelationRegroupementPeriodePeriodeCalendrier::AjouterVerificateurs() {
    // Lost groupings and lost periods are handled by the base class. Calendars are compared across
    // rows, which is why the next check is added for the table and not for each row.
    TVerificateurRelationRegroupementPeriodePeriodeCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurPeriodeMemeCalendrier>().get()));
}

namespace {

// Each period of a grouping that has several calendars or another calendar than the
// reference: AFaute(grouping, period, its message). The reference is the calendar of the
// last period of one calendar met, carried from one grouping to the next.
void PourPeriodesHorsCalendrier(
    const TBaseViVur &ABase,
    const std::function<void(uint32_t, uint32_t, const QString &)> &AFaute) {
    // Zero means that no calendar has been met yet, so the first period with a single calendar
    // sets the reference and cannot be at fault.
    uint32_t reference = 0;
    for (const uint32_t g : ABase.XiRegroupementPeriode->TousLesNumeros())
        for (const uint32_t p :
             ABase.XiRelationRegroupementPeriodePeriodeCalendrier->PeriodesDeRegroupement(g)) {
            // The calendars are found through the alternation links of the period, so one period
            // can have none, one or several.
            const TypeEnsembleCardinal calendriers =
                ABase.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(p);
            if (calendriers.Count() >= 2) {
                AFaute(
                    g, p,
                    Format(TexteVerificateur(
                               VerificateursRelationsProfesseursPeriodes_RS_PlusieursCalendriers),
                           g, p));
                // A period with several calendars gives no usable reference, so the previous one
                // is kept for the next period.
                continue;
            }
            // A period without a calendar is neither a fault nor a reference. After this line
            // there is exactly one calendar, which makes reading index 0 valid.
            if (calendriers.Count() != 1) continue;
            const uint32_t calendrier = calendriers[0];
            // The message shows the grouping, the period, the period's own calendar in brackets
            // and then the reference it was compared with.
            if (reference != 0 && calendrier != reference)
                AFaute(g, p,
                       Format(TexteVerificateur(
                                  VerificateursRelationsProfesseursPeriodes_RS_AutreCalendrier),
                              g, p, calendrier, reference));
            // The reference moves even after a fault. With calendars 1, 1, 2, 2 only the third
            // period is reported; with 1, 2, 1 the second and the third are.
            reference = calendrier;
        }
}

} // namespace

// The check covers the whole table, so it has no row number to report: the groupings and periods
// concerned are named in the text itself.
void TVerificateurPeriodeMemeCalendrier::Tester(TPtr<IErreur> &AErreur,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    QStringList textes;
    // The walk calls back at once for each fault, before it returns, so the lambda can hold the
    // local list by reference.
    PourPeriodesHorsCalendrier(BaseRelationsProfesseurs(*this),
                               [&](uint32_t, uint32_t, const QString &T) { textes << T; });
    // The faults make a single error, one per line; an empty list leaves AErreur null.
    if (!textes.isEmpty()) AErreur = GenerationErreurStandard(textes.join(QStringLiteral("\r\n")));
}

// The walk is the same as in Tester, so on an unchanged base the periods removed are the ones that
// were reported.
void TVerificateurPeriodeMemeCalendrier::Corriger(TPtr<IErreur> &AErreur,
                                                  TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // The table is not tested again after the removals. The setting comes before the lookup, so it
    // also holds when there is no service.
    AOptions.SetReverifier(false);
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    const TPtr<IServiceRegroupementPeriodeVerifie> service =
        ServiceDeCorrection<IServiceRegroupementPeriodeVerifie>(
            base, QStringLiteral("IServiceRegroupementPeriodeVerifie"), AErreur);
    if (!service) return;
    // Gathered first: each removal changes the walk.
    QList<std::pair<uint32_t, uint32_t>> fautes;
    // The message is ignored here; the grouping and the period are enough to name the link to
    // remove.
    PourPeriodesHorsCalendrier(base, [&](uint32_t G, uint32_t P, const QString &) {
        fautes.append({G, P});
    });
    // Removes the period from this grouping only, so a period at fault in two groupings appears as
    // two pairs.
    for (const auto &[g, p] : fautes) service->SupprimerPeriode(g, p);
}

// --- timetable sequences ---

void TVerificateurSequenceHoraire_Base::AjouterVerificateurs() {}
TAV_INITIALISER_VERIFICATEUR(TVerificateurSequenceHoraire)

void TVerificateurSequenceHoraire::AjouterVerificateurs() {
    // The base class declares nothing for this table; the call keeps the same order as in the
    // other verifiers, should references be added there.
    TVerificateurSequenceHoraire_Base::AjouterVerificateurs();
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurCoherenceSequenceParJour>().get()));
}

void TVerificateurCoherenceSequenceParJour::Tester(TPtr<IErreur> &AErreur,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = BaseRelationsProfesseurs(*this);
    // The table must hold exactly one row per sequence of the day: with 10 sequences a day, both 9
    // and 11 rows are reported. The cast puts both counts in the same unsigned type.
    if (uint32_t(base.XiSequenceHoraire->NombreArticles()) !=
        base.ParametresGrille->GetSequencesParJour())
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateursRelationsProfesseursPeriodes_RS_Sequences));
}

void TVerificateurCoherenceSequenceParJour::Corriger(TPtr<IErreur> &AErreur,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // The filling is not followed by a new test of the count.
    AOptions.SetReverifier(false);
    // The service lives only for this statement; when the lookup gives none, the sequences are
    // left as they are.
    if (const TPtr<IServiceSequenceHoraireVerifiee> service =
            ServiceDeCorrection<IServiceSequenceHoraireVerifiee>(
                BaseRelationsProfesseurs(*this), QStringLiteral("IServiceSequenceHoraireVerifiee"),
                AErreur))
        service->RemplirSequencesParDefaut();
}

// --- references only ---

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationNiveauPalier, TAV_SUPPR("NumeroNiveau"),
                                  TAV_SUPPR("NumeroPalier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationNiveauPeriodeNotation,
                                  TAV_SUPPR("NumeroNiveau"), TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationPalierPilierDeCompetence,
                                  TAV_SUPPR("NumeroPalier"), TAV_SUPPR("NumeroReferentiel"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationParcoursPeriodeNotation,
                                  TAV_SUPPR("NumeroParcoursEducatif"),
                                  TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationPeriodeNotationEleve,
                                  TAV_SUPPR("NumeroPeriodeNotation"), TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroMention"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationPeriodeNotationService,
                                  TAV_SUPPR("NumeroService"), TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfAHE, TAV_SUPPR("NumeroAHE"),
                                  TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurDiscipline,
                                  TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroDiscipline"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurEtablissementVS,
                                  TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurGEPDisciplineGEP,
                                  TAV_SUPPR("NumeroProfesseurGEP"),
                                  TAV_SUPPR("NumeroDisciplineGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurIndemnite,
                                  TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroIndemnite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfMatiere, TAV_SUPPR("NumeroProf"),
                                  TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfNiveau, TAV_SUPPR("NumeroProf"),
                                  TAV_SUPPR("NumeroNiveau"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfPoleDisciplinaire,
                                  TAV_SUPPR("NumeroProf"), TAV_SUPPR("NumeroPole"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfsIncompatibles, TAV_SUPPR("NumeroProf1"),
                                  TAV_SUPPR("NumeroProf2"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProgressionProfesseur,
                                  TAV_SUPPR("NumeroProgression"), TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationRemplacantMatiere,
                                  TAV_SUPPR("NumeroRemplacant"), TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSousMatiere, TAV_SUPPR("NumeroMatiereMere"))

void TVerificateurRelationPeriodeNotationClasse_Base::AjouterVerificateurs() {
    // The base is needed here for the default report number, which the list of simple correctors
    // cannot supply. It must be a TBaseViVur, as the cast is not checked.
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteursReferences(*this,
                                  {TAV_SUPPR("NumeroClasse"), TAV_SUPPR("NumeroPeriodeNotation")});
    // A lost report is replaced by the one that NumeroDOrigine gives for OCB_Pre_Standard, so the
    // class keeps its link to the period. The number is read once, when the corrector is declared.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroBulletin"), base.XiBulletin->NumeroDOrigine(OCB_Pre_Standard)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationPeriodeNotationClasse)

void TVerificateurServiceGEP_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // Only the discipline is declared with TAV_ZERO, so this row can do without it, unlike the
    // four other references in the list.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroModalite"), TAV_SUPPR("NumeroMatiere"),
                                          TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroGroupe"),
                                          TAV_ZERO("NumeroDiscipline")});
    // The establishment falls back on the main one, read at declaration, so a service row is not
    // lost with its establishment.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroEtablissement"),
        base.XiEtablissementBase->NumeroEtablissementBasePrincipal()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurServiceGEP)

void TVerificateurSessionConseil_Base::AjouterVerificateurs() {
    // A council session that loses its period is attached to the first official period of the
    // annual kind. The period is looked up once, at declaration, and the same number serves for
    // the rows corrected afterwards.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroPeriodeNotation"),
        static_cast<TBaseViVur *>(BaseXi())->XiPeriodeNotation->PremierePeriodeOfficielle(
            TypeGenreNotation::Annuelle)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurSessionConseil)
