/*
 * Tests incidents through their reporter, their place and the individuals named under VU and RA.
 * An individual is a pair of genre and number, and both halves take part in storing and in
 * searching. The fixture's Incident helper makes quick rows where few fields matter; elsewhere a
 * zeroed record is filled by hand. The last test runs one table of cases over the three pairs and
 * the place to show which references are accepted.
 */
#include "school/viescolaire/Incident.h"

#include "school/viescolaire/IncidentEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreLieuDossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/LieuDossier.h"

using namespace Qt::StringLiterals;

TEST_F(TIncidentsEssai, IncidentsDeRapporteurDuPlusAncien) {
    const uint32_t prof = Professeur(u"Martin"_s), autre = Professeur(u"Bernard"_s);
    const double lundi = Jour(2024, 3, 11);
    // Created as late, early, middle (2.6, 0.4 and 1.5 days after Monday's midnight), so the
    // expected list shows a sort by date and time.
    const uint32_t tard = Incident(lundi + 2.6, GIA_Professeur, prof);
    const uint32_t tot = Incident(lundi + 0.4, GIA_Professeur, prof);
    const uint32_t milieu = Incident(lundi + 1.5, GIA_Professeur, prof);
    // These two must stay out of the answer: one has another teacher as reporter, the other a
    // staff member.
    Incident(lundi + 1, GIA_Professeur, autre);
    Incident(lundi, GIA_Personnel, Personnel(u"Roux"_s));
    EXPECT_EQ(I.IncidentsDeRapporteur(prof, GIA_Professeur),
              (TCardinalDynArray({tot, milieu, tard})));
    // The same number under another genre is another individual.
    EXPECT_EQ(I.IncidentsDeRapporteur(prof, GIA_Personnel).size(), 0);

    EXPECT_EQ(I.GetDateHeure(milieu), lundi + 1.5);
    EXPECT_EQ(I.GetGenreRapporteur(milieu), GIA_Professeur);
    EXPECT_EQ(I.GetNumeroRapporteur(milieu), prof);
    EXPECT_EQ(I.GetDateHeure(999), 0.0);
    // An unknown incident gives GIA_Administratif rather than an error, so the genre alone does
    // not tell that the row is missing.
    EXPECT_EQ(I.GetGenreRapporteur(999), GIA_Administratif);
    EXPECT_EQ(I.GetNumeroRapporteur(999), 0u);
}

TEST_F(TIncidentsEssai, LieuEtIndividusVuEtRA) {
    const uint32_t cour =
        Base->XiLieuDossier->Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_DirIzirorar, u"Cour"_s});
    const uint32_t cpe = Personnel(u"Roux"_s), prof = Professeur(u"Martin"_s);
    TypeIncident r{};
    r.NumeroLieuDossier = cour;
    r.VU = true;
    r.GenreIndividuVU = GIA_Personnel;
    r.NumeroIndividuVU = cpe;
    r.RA = true;
    r.GenreIndividuRA = GIA_Professeur;
    r.NumeroIndividuRA = prof;
    const uint32_t a = I.Creer(r);
    const uint32_t b = Incident(10);
    EXPECT_EQ(I.IncidentsDeLieu(cour), TCardinalDynArray({a}));
    // 0 works as a search key here and finds the incidents without a place.
    EXPECT_EQ(I.IncidentsDeLieu(0), TCardinalDynArray({b}));
    EXPECT_EQ(I.IncidentsDIndividuVU(cpe, GIA_Personnel), TCardinalDynArray({a}));
    EXPECT_EQ(I.IncidentsDIndividuRA(prof, GIA_Professeur), TCardinalDynArray({a}));
    // cpe is stored under VU in the same row, so this shows that the two pairs are searched apart.
    EXPECT_EQ(I.IncidentsDIndividuRA(cpe, GIA_Personnel).size(), 0);
    // A place in use stays.
    EXPECT_THROW(Base->XiLieuDossier->Supprimer({cour}),
                 EExceptionReferencementArticleSurSuppression);
}

// Every individual must exist in the table of its genre; 0 is allowed, and the
// administration names no one.
TEST_F(TIncidentsEssai, References) {
    // Measures and file elements of the incident kind are incidents.
    EXPECT_EQ(Base->TableDeGenre(MD_Incident), Base->XiIncident);
    const uint32_t prof = Professeur(u"Martin"_s);
    using G = TypeGenreIndividuAuteur TypeIncident::*;
    using N = uint32_t TypeIncident::*;
    // Pointers to members let a case choose which pair of fields it fills, so one loop serves the
    // three pairs.
    const G rapporteur = &TypeIncident::GenreRapporteur, vu = &TypeIncident::GenreIndividuVU,
            ra = &TypeIncident::GenreIndividuRA;
    const N numeroRapporteur = &TypeIncident::NumeroRapporteur,
            numeroVu = &TypeIncident::NumeroIndividuVU, numeroRa = &TypeIncident::NumeroIndividuRA;
    const struct {
        const char *cas;
        G genre;
        N numero;
        TypeGenreIndividuAuteur valeurGenre;
        uint32_t valeurNumero, lieu;
        bool accepte;
    } cas[] = {
        {"rapporteur", rapporteur, numeroRapporteur, GIA_Professeur, prof, 0, true},
        {"rapporteur absent", rapporteur, numeroRapporteur, GIA_Professeur, prof + 100, 0, false},
        {"rapporteur d'un autre genre", rapporteur, numeroRapporteur, GIA_Eleve, prof, 0, false},
        {"aucun rapporteur", rapporteur, numeroRapporteur, GIA_Professeur, 0, 0, true},
        {"vu par un absent", vu, numeroVu, GIA_Personnel, prof + 100, 0, false},
        {"RA par un absent", ra, numeroRa, GIA_Professeur, prof + 100, 0, false},
        {"RA", ra, numeroRa, GIA_Professeur, prof, 0, true},
        {"lieu absent", rapporteur, numeroRapporteur, GIA_Administratif, 0, 999, false},
    };
    for (const auto &c : cas) {
        // A new zeroed record on each turn: a refusal then comes from the case's own values and
        // not from a previous turn.
        TypeIncident r{};
        r.*c.genre = c.valeurGenre;
        r.*c.numero = c.valeurNumero;
        r.NumeroLieuDossier = c.lieu;
        if (c.accepte)
            EXPECT_NE(I.Creer(r), 0u) << c.cas;
        else
            EXPECT_THROW(I.Creer(r), EExceptionReferencementInvalide) << c.cas;
    }
}
