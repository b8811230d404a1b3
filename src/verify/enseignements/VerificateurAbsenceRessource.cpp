/*
 * Finds and repairs absences of resources whose places are reversed, leave the school year, fall
 * off the grid or overlap. Initialiser registers the reference correctors, then two checks that
 * see one absence at a time and one that sees the whole table; each check pairs a Tester that
 * reports with a Corriger that changes data through a service asked for by name. The year-bound
 * and overlap checks keep their findings in fields that Corriger consumes, so Tester has to run
 * first on the same object. The grid check keeps nothing and works from the stored places again.
 */
#include "verify/enseignements/VerificateurAbsenceRessource.h"

#include "verify/contrats/ServiceAbsenceRessource.h"
#include "verify/contrats/ServiceAnnulationCours.h"
#include "verify/tables/ServiceVerification.h"

#include "calc/traces/NomsAffichage.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

// The code below refers to each text as VerificateurAbsenceRessource_ followed by its RS_ name.
// The arguments given to Format must follow the placeholders in number and order, so a change to a
// text has to be matched at its call.
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_DebutApresFin,
              "Place début > place fin pour absence")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_HorsAnnee, "%s %s %s du %s au %s %s")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_LAbsence, "L'absence")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_EstHorsAnnee, "est hors année scolaire")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_Annulations,
              "%d annulation(s) de cours causée(s) par l'absence")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_Suppression, "Suppression d'absence de %s")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_DebutHorsGrille,
              "Place début (%d) hors grille pour absence de %s sur cycle %d")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_FinHorsGrille,
              "Place fin (%d) hors grille pour absence de %s sur cycle %d")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_CorrectionPlaces,
              "Correction places d'absence de %s")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_SuperpositionMemeMotif,
              "Superposition d'absences de même motif %s %s.")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_SuperpositionMotifsDifferents,
              "Superposition d'absences de motifs différents %s %s.")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_TitreCorrection,
              "**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_CorrectionMemeMotif,
              "Correction de superpositions d'absences de même motif %s %s.")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_CorrectionMotifsDifferents,
              "Correction de superpositions d'absences de motifs différents %s %s.")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_ImpossibleMemeMotif,
              "Correction impossible des superpositions d'absences de même motif %s %s.")
TAV_RESSOURCE(VerificateurAbsenceRessource, RS_ImpossibleMotifsDifferents,
              "Correction impossible des superpositions d'absences de motifs différents %s %s.")

namespace {

// The cast is unchecked and the pointer is dereferenced at once: the verification must be attached
// to a non-null TBaseViVur before any Tester or Corriger runs.
TBaseViVur &BaseAbsencesRessources(const TVerificationUnitaire &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

// A const view of the table: the checks read absences through it, and every change goes through a
// service instead.
const TXiAbsenceRessource &TableAbsencesRessources(const TBaseViVur &ABase) {
    return *ABase.XiAbsenceRessource;
}

QString NomDeLAbsence(const TBaseViVur &ABase, const TypeAbsenceRessource &AAbsence) {
    return StrNomRessource(ABase, AAbsence.GenreRessource, AAbsence.NumeroRessource);
}

// The kind as the year-bound message writes it; empty for the kinds it does not name.
QString TexteGenreHorsAnnee(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return QStringLiteral("du professeur");
    case TypeGenreRessource::Groupe: return QStringLiteral("du groupe");
    case TypeGenreRessource::Classe: return QStringLiteral("de la classe");
    case TypeGenreRessource::PartieDivision: return QStringLiteral("de la partie division");
    case TypeGenreRessource::Salle: return QStringLiteral("de la salle");
    // Personnel is one of the kinds that end here; the year-bound test then leaves out its
    // sentence with the name and dates.
    default: return {};
    }
}

// The kind as the overlap messages write it.
QString TexteGenreSuperposition(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return QStringLiteral("du professeur");
    case TypeGenreRessource::Groupe: return QStringLiteral("du groupe");
    case TypeGenreRessource::Classe: return QStringLiteral("de la classe");
    // The one wording that differs from the year-bound text, which is why the two functions are
    // not merged.
    case TypeGenreRessource::PartieDivision: return QStringLiteral("de la partie de classe");
    case TypeGenreRessource::Salle: return QStringLiteral("de la salle");
    default: return {};
    }
}

QString DateCourte(TDateTime ADate) { return FormaterDate(QStringLiteral("dd/mm/yyyy"), ADate); }

// The conversion is made only for its found flag; the other output is required by the call and
// ignored.
bool SurJourDeGrille(TRequetesPlaces &APlaces, uint32_t APlace) {
    int32_t semaine = 0;
    bool trouve = false;
    APlaces.PlaceCycleDePlaceAnnuelle(int32_t(APlace), semaine, trouve);
    return trouve;
}

} // namespace

void TVerificateurAbsenceRessource_Base::AjouterVerificateurs() {
    // The fields are named by strings, which the compiler cannot check: renaming one of them means
    // changing the string here too.
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroMotif")));
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroRessource")));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroSessionDeStage"), 0));
}

void TVerificateurAbsenceRessource::Initialiser() {
    // The table's own set-up runs before anything is registered. AjouterVerificateurs is virtual,
    // so an override in a derived class would be the one called.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurAbsenceRessource::AjouterVerificateurs() {
    TVerificateurAbsenceRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDatesDAbsenceRessource>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurPlacesDAbsenceRessource>());
    // Overlaps show only when absences are compared with one another, so this check is registered
    // for the table, while the two above receive one absence number at a time.
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurSuperpositionDAbsenceRessource>().get()));
}

// The three entry points differ only in the second template argument, which selects the check to
// run on the absence table.
void TVerificateurAbsenceRessource::VerifierDatesDAbsenceRessource(TBaseViVur &ABase,
                                                                   TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurAbsenceRessource, TVerificateurDatesDAbsenceRessource>(
        ABase, ABase.XiAbsenceRessource, AResultat);
}

void TVerificateurAbsenceRessource::VerifierPlacesDAbsenceRessource(TBaseViVur &ABase,
                                                                    TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurAbsenceRessource, TVerificateurPlacesDAbsenceRessource>(
        ABase, ABase.XiAbsenceRessource, AResultat);
}

void TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurAbsenceRessource, TVerificateurSuperpositionDAbsenceRessource>(
        ABase, ABase.XiAbsenceRessource, AResultat);
}

// --- year bounds ---

void TVerificateurDatesDAbsenceRessource::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    // The same object tests one absence after another, so what an earlier one left is cleared
    // first; otherwise Corriger could meet cancellations that belong to another row.
    AErreur = nullptr;
    FAbsence = 0;
    FAnnulations.clear();
    TBaseViVur &base = BaseAbsencesRessources(*this);
    const TypeAbsenceRessource &absence = TableAbsencesRessources(base).GetExistant(ANumero);
    // Reversed places are reported on their own and end the test, before any date is computed.
    // Equal places are valid: 12 to 12 passes, 12 to 11 does not.
    if (absence.PlaceFin < absence.PlaceDebut) {
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurAbsenceRessource_RS_DebutApresFin), ANumero);
        return;
    }
    TRequetesPlaces &places = *base.RequetesPlaces;
    const TDateTime debut = places.DateDePlaceAnnuelle(int32_t(absence.PlaceDebut));
    const TDateTime fin = places.DateDePlaceAnnuelle(int32_t(absence.PlaceFin));
    // Both limits are inclusive and compared by whole day, since floor drops the time. An absence
    // ending at 45000.75 passes when the last date is 45000.0, because both become 45000; without
    // floor it would be reported.
    if (std::floor(debut) >= std::floor(base.ParametresAnnee->GetPremiereDate()) &&
        std::floor(fin) <= std::floor(base.ParametresAnnee->GetDerniereDate()))
        return;
    // The number is stored beside the list so that Corriger can tell whether the cancellations
    // were gathered for the absence it is given.
    FAbsence = ANumero;
    FAnnulations = base.XiAnnulationCours->AnnulationsDeLAbsence(ANumero);
    QString texte;
    const QString genre = TexteGenreHorsAnnee(absence.GenreRessource);
    if (!genre.isEmpty())
        texte = Format(TexteVerificateur(VerificateurAbsenceRessource_RS_HorsAnnee),
                       TexteVerificateur(VerificateurAbsenceRessource_RS_LAbsence), genre,
                       NomDeLAbsence(base, absence), DateCourte(debut), DateCourte(fin),
                       TexteVerificateur(VerificateurAbsenceRessource_RS_EstHorsAnnee));
    // The count goes on a second line under the sentence about the dates, or stands alone when the
    // kind has no wording.
    if (!FAnnulations.isEmpty()) {
        const QString annulations =
            Format(TexteVerificateur(VerificateurAbsenceRessource_RS_Annulations),
                   int32_t(FAnnulations.size()));
        texte = texte.isEmpty() ? annulations : texte + QStringLiteral("\r\n") + annulations;
    }
    GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurDatesDAbsenceRessource::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the first possible return, so that every way out carries it, including those
    // where a service is missing and nothing is deleted.
    AOptions.SetArret(true);
    TBaseViVur &base = BaseAbsencesRessources(*this);
    const TPtr<IServiceAbsenceRessource> service = ServiceDeCorrection<IServiceAbsenceRessource>(
        base, QStringLiteral("IServiceAbsenceRessource"), AErreur);
    if (!service) return;
    // The list is used only if the last test kept it for this absence; otherwise an empty one is
    // taken. The exchange also empties the field, so a second call cannot withdraw the same
    // cancellations again.
    const TCardinalDynArray annulations =
        FAbsence == ANumero ? std::exchange(FAnnulations, {}) : TCardinalDynArray();
    FAbsence = 0;
    const TXiAnnulationCours &table = *base.XiAnnulationCours;
    // The second service is asked for only when there is something to withdraw. If it is missing,
    // the return leaves the absence in place, so its cancellations do not lose their cause.
    if (!annulations.isEmpty()) {
        const TPtr<IServiceAnnulationCours> service2 = ServiceDeCorrection<IServiceAnnulationCours>(
            base, QStringLiteral("IServiceAnnulationCours"), AErreur);
        if (!service2) return;
        // A cancellation that has no row any more is skipped. The withdrawal is addressed by
        // course, cause and domain, not by row number, which is why the row has to be read first.
        for (const uint32_t n : annulations)
            if (const TypeAnnulationCours *a = table.Get(n))
                service2->EnleverPourLeCours(a->NumeroCours, a->GenreCauseAnnulation,
                                             a->NumeroCauseAnnulation, a->DomaineAnnulation);
    }
    // Read before the deletion, because the kind and number that lead to the name are in the row
    // about to go.
    const QString nom = NomDeLAbsence(base, TableAbsencesRessources(base).GetExistant(ANumero));
    service->Supprimer(TCardinalDynArray{ANumero});
    // In a correction AErreur also carries the account of what was done, so a non-null value here
    // does not mean failure.
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurAbsenceRessource_RS_Suppression), nom));
}

// --- bounds on the grid ---

void TVerificateurPlacesDAbsenceRessource::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = BaseAbsencesRessources(*this);
    TRequetesPlaces &places = *base.RequetesPlaces;
    const TypeAbsenceRessource &absence = TableAbsencesRessources(base).GetExistant(ANumero);
    // Tests one bound and adds a child error when it is on no grid day. Both bounds are tested
    // independently: an absence with both ends off the grid gets two children, and one with both
    // on it leaves AErreur null.
    const auto borne = [&](uint32_t APlace, const TChaineRessource &AMessage) {
        int32_t cycle = 0;
        bool trouve = false;
        places.PlaceCycleDePlaceAnnuelle(int32_t(APlace), cycle, trouve);
        if (trouve) return;
        AjouterErreurFille(
            GenerationErreurStandard(Format(TexteVerificateur(AMessage), int64_t(APlace),
                                            NomDeLAbsence(base, absence), cycle)),
            AErreur);
    };
    borne(absence.PlaceDebut, VerificateurAbsenceRessource_RS_DebutHorsGrille);
    borne(absence.PlaceFin, VerificateurAbsenceRessource_RS_FinHorsGrille);
}

void TVerificateurPlacesDAbsenceRessource::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = BaseAbsencesRessources(*this);
    const TPtr<IServiceAbsenceRessource> service = ServiceDeCorrection<IServiceAbsenceRessource>(
        base, QStringLiteral("IServiceAbsenceRessource"), AErreur);
    if (!service) {
        // Set here and on deletion only; when the absence is merely shrunk, the options are left
        // as they came.
        AOptions.SetArret(true);
        return;
    }
    TRequetesPlaces &places = *base.RequetesPlaces;
    // Taken by value, so these values do not depend on the row that the service changes or deletes
    // below.
    const TypeAbsenceRessource absence = TableAbsencesRessources(base).GetExistant(ANumero);
    // The two ends move inwards until each meets a grid day. For places 10 to 14 with only 11 and
    // 12 on grid days, debut stops at 11 and fin at 12. With none, debut reaches 15, the second
    // loop does not start and debut > fin leads to deletion; reversed places skip both loops and
    // end the same way. The places are unsigned, and fin != 0 keeps the decrement from wrapping
    // round.
    uint32_t debut = absence.PlaceDebut, fin = absence.PlaceFin;
    while (debut <= fin && !SurJourDeGrille(places, debut)) ++debut;
    while (fin != 0 && debut <= fin && !SurJourDeGrille(places, fin)) --fin;
    const QString nom = NomDeLAbsence(base, absence);
    if (debut > fin) {
        AOptions.SetArret(true);
        service->Supprimer(TCardinalDynArray{ANumero});
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurAbsenceRessource_RS_Suppression), nom));
        return;
    }
    // Both bounds are always passed, even when only one has moved.
    service->ModifierLesPlaces(ANumero, debut, fin);
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurAbsenceRessource_RS_CorrectionPlaces), nom));
}

// --- overlaps ---

void TVerificateurSuperpositionDAbsenceRessource::Tester(TPtr<IErreur> &AErreur,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied first, so that a new test does not report resources kept from the previous one.
    FMemeMotif.clear();
    FMotifsDifferents.clear();
    TBaseViVur &base = BaseAbsencesRessources(*this);
    const TXiAbsenceRessource &absences = TableAbsencesRessources(base);
    // The fields the sweep needs, copied out of the table so that they can be sorted without
    // touching its rows.
    struct TLue {
        TypeGenreRessource Genre;
        uint32_t Ressource, Debut, Fin, Motif;
    };
    // Groups and rooms are not followed: their absences never enter the sweep, even when they
    // overlap.
    const auto suivie = [](TypeGenreRessource AGenre) {
        return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe ||
               AGenre == TypeGenreRessource::PartieDivision ||
               AGenre == TypeGenreRessource::Personnel;
    };
    std::vector<TLue> lues;
    for (const uint32_t n : absences.TousLesNumeros()) {
        const TypeAbsenceRessource &a = absences.GetExistant(n);
        // Reversed absences are left out, since the sweep relies on each end being at or after its
        // start; the year-bound check reports them.
        if (suivie(a.GenreRessource) && a.PlaceDebut <= a.PlaceFin)
            lues.push_back(
                {a.GenreRessource, a.NumeroRessource, a.PlaceDebut, a.PlaceFin, a.NumeroMotif});
    }
    // The sweep depends on this order. Absences of one resource become neighbours, and each
    // earlier one starts no later than the current one, so comparing its end with the current
    // start is enough. Equal starts may come in either order and overlap in both cases.
    std::sort(lues.begin(), lues.end(), [](const TLue &A, const TLue &B) {
        return std::tie(A.Genre, A.Ressource, A.Debut) < std::tie(B.Genre, B.Ressource, B.Debut);
    });
    // Per resource, the latest end met so far of each reason: an absence overlaps an earlier
    // one of a reason when it starts before that end. A resource has few reasons: a flat list.
    std::vector<std::pair<uint32_t, uint32_t>> finParMotif;
    for (size_t i = 0; i < lues.size(); ++i) {
        const TLue &a = lues[i];
        // At a change of resource the ends are forgotten, or an absence would be compared with
        // those of someone else.
        if (i == 0 || a.Genre != lues[i - 1].Genre || a.Ressource != lues[i - 1].Ressource)
            finParMotif.clear();
        const TRessource r{a.Genre, a.Ressource};
        bool vu = false;
        // Take reason 1 on 10-20, reason 2 on 15-18, then reason 1 on 20-25. The second meets end
        // 20 >= 15 of reason 1 and counts as different reasons. The third meets 20 >= 20 and
        // counts as the same reason, as bounds are inclusive, while end 18 of reason 2 is before
        // 20 and adds nothing.
        for (auto &[motif, fin] : finParMotif) {
            // Compared before the end is raised; in the other order an absence would meet its own
            // end and always count as overlapping.
            if (fin >= a.Debut) (motif == a.Motif ? FMemeMotif : FMotifsDifferents).insert(r);
            if (motif == a.Motif) {
                // The maximum keeps the end of a long absence that contains a shorter one: after
                // 10-30 and 12-15 it stays 30, so an absence starting at 20 is still caught.
                fin = std::max(fin, a.Fin);
                vu = true;
            }
        }
        // A new reason is added after the loop, because growing the vector while iterating over it
        // could invalidate the iterators.
        if (!vu) finParMotif.emplace_back(a.Motif, a.Fin);
    }
    // Only resources that are still there: a lost one takes its absences with it.
    for (auto *ensemble : {&FMemeMotif, &FMotifsDifferents})
        for (auto it = ensemble->begin(); it != ensemble->end();) {
            // A kind without a table counts as lost too. erase returns the element after the
            // removed one, so the iterator moves forward exactly once on either branch.
            const TXiClientServeur_ *table = base.XiDeGenreRessource(it->first);
            it = table && table->Existe(it->second) ? std::next(it) : ensemble->erase(it);
        }
    // The union visits each resource once, so its two possible messages follow each other, the
    // same-reason one first.
    std::set<TRessource> toutes = FMemeMotif;
    toutes.insert(FMotifsDifferents.cbegin(), FMotifsDifferents.cend());
    for (const TRessource &r : toutes) {
        const QString genre = TexteGenreSuperposition(r.first);
        const QString nom = StrNomRessource(base, r.first, r.second);
        if (FMemeMotif.contains(r))
            AjouterErreurFille(
                GenerationErreurStandard(Format(
                    TexteVerificateur(VerificateurAbsenceRessource_RS_SuperpositionMemeMotif),
                    genre, nom)),
                AErreur);
        if (FMotifsDifferents.contains(r))
            AjouterErreurFille(
                GenerationErreurStandard(
                    Format(TexteVerificateur(
                               VerificateurAbsenceRessource_RS_SuperpositionMotifsDifferents),
                           genre, nom)),
                AErreur);
    }
}

void TVerificateurSuperpositionDAbsenceRessource::Corriger(TPtr<IErreur> &AErreur,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    // Nothing was found, or an earlier correction already took the results: the service is not
    // even asked for.
    if (FMemeMotif.empty() && FMotifsDifferents.empty()) return;
    TBaseViVur &base = BaseAbsencesRessources(*this);
    const TPtr<IServiceCorrectionAbsenceRessource> service =
        ServiceDeCorrection<IServiceCorrectionAbsenceRessource>(
            base, QStringLiteral("IServiceCorrectionAbsenceRessource"), AErreur);
    if (!service) return;
    // The sets are taken only once the service is there, and the fields are left empty so that one
    // test feeds one correction. memeMotif has to be copied from toutes before the other set is
    // added to it.
    std::set<TRessource> toutes = std::exchange(FMemeMotif, {});
    const std::set<TRessource> differents = std::exchange(FMotifsDifferents, {});
    const std::set<TRessource> memeMotif = toutes;
    toutes.insert(differents.cbegin(), differents.cend());
    const QString titre = TexteVerificateur(VerificateurAbsenceRessource_RS_TitreCorrection);
    for (const TRessource &r : toutes) {
        const QString genre = TexteGenreSuperposition(r.first);
        const QString nom = StrNomRessource(base, r.first, r.second);
        // The same reason first: a merge of different reasons then sees the merged ones.
        for (const bool meme : {true, false}) {
            if (!(meme ? memeMotif : differents).contains(r)) continue;
            const TChaineRessource &faite =
                meme ? VerificateurAbsenceRessource_RS_CorrectionMemeMotif
                     : VerificateurAbsenceRessource_RS_CorrectionMotifsDifferents;
            const TChaineRessource &impossible =
                meme ? VerificateurAbsenceRessource_RS_ImpossibleMemeMotif
                     : VerificateurAbsenceRessource_RS_ImpossibleMotifsDifferents;
            // Tells whether the service changed anything; if it stays false and nothing is thrown,
            // this pass adds no message.
            bool corrige = false;
            // The try sits inside both loops, so a failure costs one resource and one pass: it is
            // logged and reported, then the next pass runs, even the different-reasons one after a
            // failed same-reason merge.
            try {
                service->CorrigerSuperpositions(r.first, r.second, meme, corrige);
            } catch (const std::exception &e) {
                MessageExceptionVerification(e);
                AjouterErreurFille(
                    GenerationErreurStandard(Format(TexteVerificateur(impossible), genre, nom)),
                    AErreur, titre);
                continue;
            }
            if (corrige)
                AjouterErreurFille(
                    GenerationErreurStandard(Format(TexteVerificateur(faite), genre, nom)), AErreur,
                    titre);
        }
    }
}
