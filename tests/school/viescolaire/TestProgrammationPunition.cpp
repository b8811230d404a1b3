/*
 * Checks the rows that schedule a punishment: how a place of the day is stored, when a row counts
 * as filled in, planned, postponed or done, and who supervises it. The fixture creates a pupil and
 * a detention kind, and its helpers then chain the references a schedule needs, from kind to
 * punishment to schedule. A row may also name a postponement, a location or supervisors, and those
 * links feed the lookups and block deletions. Number 999 plays the row that does not exist.
 */
#include "school/viescolaire/ProgrammationPunition.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/Type3Etats.h"
#include "school/viescolaire/GenreLieuDossier.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/PlaceDuJour.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"

using namespace Qt::StringLiterals;

namespace {
const double Lundi = Jour(2017, 9, 11);

// The base class is built first, so Base is ready when these members initialise. They run in
// declaration order, and Retenue already calls Nature(), which must therefore rely on nothing
// declared after it.
struct TProgrammationsEssai : TVieScolaireEssai {
    TXiProgrammationPunition &P = *Base->XiProgrammationPunition;
    TXiReportPunition &R = *Base->XiReportPunition;
    uint32_t Eleve1 = Eleve(u"Durand"_s);
    uint32_t Retenue = Nature(u"Retenue"_s, GP_Retenues, true);

    uint32_t Nature(const QString &ALibelle, TypeGenrePunition AGenre, bool AProgrammable) {
        TypeNaturePunition r;
        // Defaults go in first, so that the three fields set below override them and not the
        // reverse.
        Base->XiNaturePunition->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.GenrePunition = AGenre;
        r.Programmable = AProgrammable;
        return Base->XiNaturePunition->Creer(r);
    }
    uint32_t Punition(uint32_t ANature) {
        TypePunition r{};
        r.NumeroEleve = Eleve1;
        r.NumeroNaturePunition = ANature;
        r.DateDemande = Lundi;
        return Base->XiPunition->Creer(r);
    }
    // APlace is a place of the day, PlaceDuJourAucune for none.
    uint32_t Programmation(uint32_t APunition, double ADate, uint32_t APlace,
                           uint32_t AReport = 0) {
        TypeProgrammationPunition r{};
        r.NumeroPunition = APunition;
        r.DateExecution = ADate;
        // The row holds the stored form; converting here lets callers pass a plain place of the
        // day.
        r.PlaceExecution = PlaceDuJourStockee(APlace);
        r.NumeroReportPunition = AReport;
        return P.Creer(r);
    }
};
} // namespace

TEST_F(TProgrammationsEssai, PlacesStockeesPlusUn) {
    const uint32_t punition = Punition(Retenue);
    // The stored value is the place plus one, which frees 0 to mean no place: 0 is stored as 1, 3
    // as 4, PlaceDuJourAucune as 0. Without the shift, place 0 and no place would look the same.
    const struct { uint32_t place, stockee; } cas[] = {{0, 1}, {3, 4}, {PlaceDuJourAucune, 0}};
    for (const auto &c : cas) {
        const uint32_t n = Programmation(punition, Lundi, c.place);
        EXPECT_EQ(P.Get(n)->PlaceExecution, c.stockee) << c.place;
        EXPECT_EQ(P.GetPlaceExecution(n), c.place) << c.place;
    }
    // An unknown number gets a neutral answer, no place and a zero duration, instead of an
    // exception.
    EXPECT_EQ(P.GetPlaceExecution(999), PlaceDuJourAucune);
    EXPECT_EQ(P.GetDureeExecution(999).Valeur, 0.0);

    TypeReportPunition report{};
    report.DateReport = Lundi + 7;
    // Postponements share the encoding: place 0 goes in as 1 and reads back as 0, while a raw 0
    // reads back as PlaceDuJourAucune.
    report.PlaceReport = PlaceDuJourStockee(0);
    const uint32_t r = R.Creer(report);
    EXPECT_EQ(R.GetPlaceReport(r), 0u);
    report.PlaceReport = 0;
    EXPECT_EQ(R.GetPlaceReport(R.Creer(report)), PlaceDuJourAucune);
    EXPECT_EQ(R.GetPlaceReport(999), PlaceDuJourAucune);
    EXPECT_EQ(R.GetDateReport(r), Lundi + 7);
    EXPECT_EQ(R.GetDateReport(999), 0.0);
}

TEST_F(TProgrammationsEssai, RenseigneeEtSurveillant) {
    const uint32_t punition = Punition(Retenue);
    const uint32_t personnel = Personnel(u"Martin"_s), professeur = Professeur(u"Bernard"_s);
    const uint32_t lieu = Base->XiLieuDossier->Creer(
        TypeLieuDossier{0, OCLD_Utilisateur, LD_DirIzirorar, u"Permanence"_s});
    // A date, a place, a location or a supervisor is enough to make a row filled in; a duration
    // alone is not. Place 0 counts because it is stored as 1. With both supervisors present the
    // teacher is returned; with neither, GIA_Personnel and number 0.
    const struct {
        const char *nom;
        double date;
        uint32_t place, lieu, personnel, professeur;
        double duree;
        bool renseignee;
        TypeIndividuAuteur surveillant;
    } cas[] = {
        {"vide", 0, PlaceDuJourAucune, 0, 0, 0, 0, false, {GIA_Personnel, 0}},
        {"durée seule", 0, PlaceDuJourAucune, 0, 0, 0, 1.0 / 24, false, {GIA_Personnel, 0}},
        {"personnel seul",
         0,
         PlaceDuJourAucune,
         0,
         personnel,
         0,
         0,
         true,
         {GIA_Personnel, personnel}},
        {"les deux surveillants",
         0,
         PlaceDuJourAucune,
         0,
         personnel,
         professeur,
         0,
         true,
         {GIA_Professeur, professeur}},
        {"date seule", Lundi, PlaceDuJourAucune, 0, 0, 0, 0, true, {GIA_Personnel, 0}},
        {"place 0 seule", 0, 0, 0, 0, 0, 0, true, {GIA_Personnel, 0}},
        {"lieu seul", 0, PlaceDuJourAucune, lieu, 0, 0, 0, true, {GIA_Personnel, 0}},
    };
    TCardinalDynArray vides;
    for (const auto &c : cas) {
        TypeProgrammationPunition r{};
        r.NumeroPunition = punition;
        r.DateExecution = c.date;
        r.PlaceExecution = PlaceDuJourStockee(c.place);
        r.NumeroLieuDossier = c.lieu;
        r.NumeroPersonnelSurveillant = c.personnel;
        r.NumeroProfesseurSurveillant = c.professeur;
        r.DureeExecution.Valeur = c.duree;
        const uint32_t n = P.Creer(r);
        EXPECT_EQ(P.EstRenseignee(n), c.renseignee) << c.nom;
        EXPECT_EQ(P.GetSurveillant(n), c.surveillant) << c.nom;
        // Gathers the rows that count as empty, here "vide" and "durée seule", for the lookup
        // after the loop.
        if (!c.renseignee) vides.append(n);
    }
    EXPECT_FALSE(P.EstRenseignee(999));
    // An unknown row answers GIA_Administratif, whereas an existing row without a supervisor
    // answers GIA_Personnel.
    EXPECT_EQ(P.GetSurveillant(999), (TypeIndividuAuteur{GIA_Administratif, 0}));
    // Both empty rows are undated: the index keeps them in creation order, first.
    EXPECT_EQ(P.ProgrammationVideDePunition(punition), vides.first());
    // Two rows name this staff member, "personnel seul" and "les deux surveillants": the lookup
    // follows the stored field, even where GetSurveillant prefers the teacher.
    EXPECT_EQ(P.ProgrammationsDePersonnelSurveillant(personnel).size(), 2);
    EXPECT_EQ(P.ProgrammationsDeProfesseurSurveillant(professeur).size(), 1);
    EXPECT_EQ(P.ProgrammationsDeLieu(lieu).size(), 1);
    EXPECT_THROW(Base->XiLieuDossier->Supprimer({lieu}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TProgrammationsEssai, ParPunition) {
    const uint32_t punition = Punition(Retenue), seule = Punition(Retenue),
                   sans = Punition(Retenue);
    // The later session is created first, so the expected order, tot then tard, has to come from
    // the dates.
    const uint32_t tard = Programmation(punition, Lundi + 1, 2);
    const uint32_t tot = Programmation(punition, Lundi, 5);
    const uint32_t unique = Programmation(seule, Lundi, 1);
    EXPECT_EQ(P.ProgrammationsDePunition(punition), (TCardinalDynArray{tot, tard}));

    // A number comes back only when the punishment has exactly one row. The other two cases both
    // answer 0, and the flag tells them apart: true for several rows, false for none.
    const struct {
        uint32_t punition, attendu;
        bool plusieurs;
    } cas[] = {{punition, 0, true}, {seule, unique, false}, {sans, 0, false}};
    for (const auto &c : cas) {
        // Starts at the opposite of the expected value, so the check fails if the method leaves
        // the flag untouched.
        bool plusieurs = !c.plusieurs;
        EXPECT_EQ(P.ProgrammationUniqueDePunition(c.punition, plusieurs), c.attendu);
        EXPECT_EQ(plusieurs, c.plusieurs);
    }
    // This lookup takes the stored form. Place 2 is stored as 3, which finds tard; a bare 2 means
    // place 1, where this punishment has no row, hence 0.
    EXPECT_EQ(P.ProgrammationDePunitionALaPlace(punition, Lundi + 1, PlaceDuJourStockee(2)), tard);
    EXPECT_EQ(P.ProgrammationDePunitionALaPlace(punition, Lundi + 1, 2), 0u);
    EXPECT_EQ(P.ProgrammationVideDePunition(punition), 0u);
    EXPECT_THROW(Programmation(0, Lundi, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiPunition->Supprimer({seule}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TProgrammationsEssai, ReportEtPlanification) {
    const uint32_t devoir = Nature(u"Copie"_s, GP_Devoir, true);
    const uint32_t nonProgrammable = Nature(u"Rangement"_s, GP_Autre, false);
    const uint32_t retenue = Punition(Retenue), copie = Punition(devoir),
                   rangement = Punition(nonProgrammable);

    TypeReportPunition report{};
    report.DateReport = Lundi + 7;
    const uint32_t r = R.Creer(report);
    const uint32_t reportee = Programmation(retenue, 0, PlaceDuJourAucune, r);
    const uint32_t datee = Programmation(retenue, Lundi, 1);
    const uint32_t vide = Programmation(retenue, 0, PlaceDuJourAucune);
    const uint32_t copieDatee = Programmation(copie, Lundi, 1);
    const uint32_t rangementDate = Programmation(rangement, Lundi, 1);
    // Being planned takes a date or a postponement, plus a kind that allows it. copieDatee fails
    // although its kind is flagged programmable, because its genre is GP_Devoir; rangementDate
    // fails on the flag itself.
    const struct {
        uint32_t programmation;
        bool planifiee, reportee;
    } cas[] = {
        {reportee, true, true},     {datee, true, false},          {vide, false, false},
        {copieDatee, false, false}, {rangementDate, false, false}, {999, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(P.EstPlanifiee(c.programmation), c.planifiee) << c.programmation;
        EXPECT_EQ(P.EstReportee(c.programmation), c.reportee) << c.programmation;
    }
    uint32_t numero = 0;
    EXPECT_TRUE(P.NumeroReportDeProgrammation(reportee, numero));
    EXPECT_EQ(numero, r);
    EXPECT_EQ(P.ProgrammationDeReport(r), reportee);
    EXPECT_EQ(P.ProgrammationsDeReport(r), TCardinalDynArray{reportee});
    EXPECT_EQ(P.ProgrammationDeReport(r + 1), 0u);
    EXPECT_TRUE(P.AUneDateDExecution(datee));
    // Only the row's own date counts: the postponement is set to Lundi + 7, but reportee was
    // created with date 0.
    EXPECT_FALSE(P.AUneDateDExecution(reportee));
    EXPECT_THROW(R.Supprimer({r}), EExceptionReferencementArticleSurSuppression);

    TypeProgrammationPunition faite = *P.Get(datee);
    faite.Etat = TE_Oui;
    P.Modifier(datee, faite);
    EXPECT_TRUE(P.EstRealisee(datee));
    EXPECT_FALSE(P.EstRealisee(vide));
    const uint32_t liste[] = {vide, reportee, datee};
    // The second argument is the last index examined, not a count: 1 covers vide and reportee, 2
    // reaches datee, the one that is done. A bound past the end still works, and -1 examines
    // nothing.
    EXPECT_FALSE(P.UneDesProgrammationsEstRealisee(liste, 1));
    EXPECT_TRUE(P.UneDesProgrammationsEstRealisee(liste, 2));
    EXPECT_TRUE(P.UneDesProgrammationsEstRealisee(liste, 10));
    EXPECT_FALSE(P.UneDesProgrammationsEstRealisee(liste, -1));
}
