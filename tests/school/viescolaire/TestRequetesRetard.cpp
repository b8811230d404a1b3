/*
 * Checks the queries on pupils' lateness: by range of dates, by flags, by reason, the moment of a
 * lateness and who may change it. A lateness is stored at a place of the year, so dates are turned
 * into first and last places before rows are compared. The fixture creates a reason and two
 * pupils, Motif and Retard write further rows, and the expected lists check the order of the
 * results as well as their content.
 */
#include "school/viescolaire/RequetesRetard.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/Retard.h"

using namespace Qt::StringLiterals;

namespace {
struct TRequetesRetardEssai : TDisciplineEssai {
    TRequetesRetard &Q = *Base->RequetesRetard;
    TXiRetard &R = *Base->XiRetard;
    // Created while the members are initialised, so this reason exists before a test writes its
    // first lateness.
    uint32_t NonConnu = Motif(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu,
                              u"Motif non encore connu"_s);
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);
    // Tuesday 7 and Wednesday 8 September 2021.
    const TDateTime Mardi = Lundi + 1, Mercredi = Lundi + 2;

    uint32_t Motif(TypeOrigineCreationMotifRetard AOrigine, const QString &ALibelle,
                   bool AHorsBulletin = false) {
        // Starts from the predefined reason of that origin, then replaces its label and its report
        // card setting.
        TypeMotifRetard r = Base->XiMotifRetard->ArticlePredefini(AOrigine);
        r.Libelle = ALibelle;
        r.NePasComptabiliserBulletin = AHorsBulletin;
        return Base->XiMotifRetard->Creer(r);
    }
    uint32_t Retard(uint32_t AEleve, uint32_t APlace, bool ARecevable = false, bool ARegle = false,
                    TypeGenreIndividuAuteur AAuteur = GIA_Personnel, uint32_t AMotif = 0) {
        TypeRetard r;
        R.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        r.MotifRecevable = ARecevable;
        r.Regle = ARegle;
        r.GenreIndividu = AAuteur;
        // With 0, the reason set by the default values is kept.
        if (AMotif) r.NumeroMotif = AMotif;
        return R.Creer(r);
    }
};
} // namespace

// The range runs from the first place of the first date to the last place of the last date,
// both included, with or without filters.
TEST_F(TRequetesRetardEssai, BornesDesDates) {
    // A day has ten places, so Tuesday's last is its first plus 9.
    const uint32_t premiere = PremierePlace(Lundi), derniere = PremierePlace(Mardi) + 9;
    // One row just outside each end and one exactly on each end, all with both flags set so that
    // the filters below let them through.
    const uint32_t avant = Retard(Eleve1, premiere - 1, true, true);
    const uint32_t debut = Retard(Eleve1, premiere, true, true);
    const uint32_t fin = Retard(Eleve1, derniere, true, true);
    const uint32_t apres = Retard(Eleve1, PremierePlace(Mercredi), true, true);
    EXPECT_EQ(Q.RetardsDEleveEntreDates(Eleve1, Lundi, Mardi, false),
              (TCardinalDynArray{debut, fin}));
    for (const int32_t recevable : {0, 1})
        for (const int32_t regle : {0, 1})
            EXPECT_EQ(Q.RetardsEntreDates(Lundi, Mardi, recevable, regle),
                      (TCardinalDynArray{debut, fin}))
                << recevable << regle;
    // Reversed dates give an empty list; they are not swapped.
    EXPECT_TRUE(Q.RetardsEntreDates(Mardi, Lundi, 0, 0).isEmpty());
    EXPECT_TRUE(Q.RetardsDEleveEntreDates(Eleve1, Mardi, Lundi, false).isEmpty());
    // A single day holds its ten places.
    EXPECT_EQ(Q.RetardsEntreDates(Mercredi, Mercredi, 0, 0), TCardinalDynArray{apres});
    EXPECT_EQ(Q.RetardsEntreDates(Lundi - 1, Lundi - 1, 0, 0), TCardinalDynArray{avant});
    // Dates wholly before the year do not reach its first place.
    const uint32_t place0 = Retard(Eleve1, 0);
    // If this row had not been created, the empty results below would prove nothing.
    ASSERT_NE(place0, 0u);
    EXPECT_TRUE(Q.RetardsEntreDates(Jour(2021, 8, 20), Jour(2021, 8, 25), 0, 0).isEmpty());
    EXPECT_TRUE(
        Q.RetardsDEleveEntreDates(Eleve1, Jour(2021, 8, 20), Jour(2021, 8, 25), false).isEmpty());
}

// Without a filter in table order, with filters in place order; each filter keeps its value.
TEST_F(TRequetesRetardEssai, Filtres) {
    const uint32_t p = PremierePlace(Lundi);
    // Creation order differs from place order, which is p + 1, p + 2, p + 3, p + 5, so the two
    // ways of sorting can be told apart.
    const uint32_t tard = Retard(Eleve1, p + 5, true, false);
    const uint32_t tot = Retard(Eleve2, p + 1, false, true);
    const uint32_t milieu = Retard(Eleve2, p + 3, true, true);
    const uint32_t rien = Retard(Eleve1, p + 2, false, false);
    // For each filter, 0 ignores the flag, 1 wants it set and 2 wants it unset. With {1, 0},
    // milieu at p + 3 comes before tard at p + 5, although tard was created first.
    const struct {
        int32_t recevable, regle;
        TCardinalDynArray attendu;
    } cas[] = {
        {0, 0, {tard, tot, milieu, rien}},
        {1, 0, {milieu, tard}},
        {2, 0, {tot, rien}},
        {0, 1, {tot, milieu}},
        {0, 2, {rien, tard}},
        {1, 1, {milieu}},
        {2, 2, {rien}},
        {1, 2, {tard}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.RetardsEntreDates(Lundi, Lundi, c.recevable, c.regle), c.attendu)
            << c.recevable << c.regle;
}

// The reasons not counted on report cards are left out on demand.
TEST_F(TRequetesRetardEssai, NonComptabilises) {
    const uint32_t horsBulletin =
        Motif(TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport, u"TRANSPORT"_s, true);
    const uint32_t p = PremierePlace(Lundi);
    const uint32_t compte = Retard(Eleve1, p + 1);
    const uint32_t nonCompte = Retard(Eleve1, p + 2, false, false, GIA_Personnel, horsBulletin);
    // A lateness of the other pupil, which neither list may contain.
    Retard(Eleve2, p + 3);
    EXPECT_EQ(Q.RetardsDEleveEntreDates(Eleve1, Lundi, Lundi, false),
              (TCardinalDynArray{compte, nonCompte}));
    EXPECT_EQ(Q.RetardsDEleveEntreDates(Eleve1, Lundi, Lundi, true), TCardinalDynArray{compte});
}

TEST_F(TRequetesRetardEssai, DateDeRetard) {
    // The hours are needed to turn a place into a time of day.
    Horaires();
    const uint32_t r = Retard(Eleve1, PremierePlace(Mardi) + 2);
    // Place 2 starts two hours after 08:00, hence 10 / 24 of a day added to the date.
    EXPECT_DOUBLE_EQ(Q.DateDeRetard(r), Mardi + 10 / 24.0);
    EXPECT_EQ(Q.DateDeRetard(999), 0.0);
}

// The office changes any lateness; teachers and staff any but the office's, which the
// absence parameters may open to them; nobody else.
TEST_F(TRequetesRetardEssai, RetardModifiablePar) {
    const uint32_t p = PremierePlace(Lundi);
    const uint32_t parPersonnel = Retard(Eleve1, p, false, false, GIA_Personnel);
    const uint32_t parBureau = Retard(Eleve1, p + 1, false, false, GIA_Administratif);
    // The last field tells whether the office entered the lateness, whoever asks and whatever the
    // right to change it: an inspector gets true for parBureau but may not change it. An unknown
    // lateness gives false for both, even to the office.
    const struct {
        TypeGenreIndividuAuteur auteur;
        uint32_t retard;
        bool autorisation, attendu, parVieScolaire;
    } cas[] = {
        {GIA_Professeur, parPersonnel, false, true, false},
        {GIA_Professeur, parBureau, false, false, true},
        {GIA_Professeur, parBureau, true, true, true},
        {GIA_Personnel, parBureau, false, false, true},
        {GIA_Administratif, parBureau, false, true, true},
        {GIA_Inspecteur, parPersonnel, true, false, false},
        {GIA_Inspecteur, parBureau, true, false, true},
        {GIA_Administratif, 999, true, false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(int(&c - cas));
        // The parameter is shared by the cases, so it is set again for each one.
        Base->ParametresAbsenceEleve->SetAutorisationProfASupprimerAbsenceVS(c.autorisation);
        // Starts at the opposite of the expected value, so that the query has to write it.
        bool parVieScolaire = !c.parVieScolaire;
        EXPECT_EQ(Q.RetardModifiablePar(TypeIndividuAuteur(c.auteur, 1), c.retard, parVieScolaire),
                  c.attendu);
        EXPECT_EQ(parVieScolaire, c.parVieScolaire);
    }
}
