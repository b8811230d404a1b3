/*
 * Checks the lookup of pupils' observations by single day, by range of days and for a group of
 * pupils. The fixture opens a school year, then creates two kinds of observation, two pupils and a
 * teacher while its members are initialised. Donner writes the rows, and the tests compare the
 * numbers it returned with those the queries give back.
 */
#include "school/viescolaire/RequetesObservationIndividuEleve.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/ObservationIndividuEleve.h"
#include "school/viescolaire/OrigineCreationObservation.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesObservationsEssai : TVieScolaireEssai {
    // Member order matters: this lambda sets the year's bounds before the members below create
    // their rows.
    TDateTime Premiere = [this] {
        Base->ParametresAnnee->SetPremiereDate(43346);
        Base->ParametresAnnee->SetDerniereDate(43646);
        return TDateTime(43346);
    }();
    TDateTime Derniere = 43646;
    TXiObservation &O = *Base->XiObservation;
    TRequetesObservationIndividuEleve &R = *Base->RequetesObservationIndividuEleve;
    uint32_t Carnet =
        O.Creer(TypeObservation{0, u"Défauts de carnet"_s, OCO_Pre_DefautDeCarnet, true});
    uint32_t Oubli = O.Creer(TypeObservation{0, u"Oubli de matériel"_s, OCO_Utilisateur, true});
    uint32_t Lea = Eleve(u"Durand"_s), Tom = Eleve(u"Petit"_s);
    uint32_t Prof = Professeur(u"Martin"_s);

    // At the given slot of the day.
    uint32_t Donner(uint32_t AEleve, uint32_t AObservation, TDateTime AJour, int32_t ACreneau) {
        TypeObservationIndividuEleve r{};
        r.NumeroEleve = AEleve;
        r.NumeroObservation = AObservation;
        // The row stores a place counted over the year, so the day's first place is looked up and
        // the slot added to it.
        r.Place = uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(AJour) + ACreneau);
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = Prof;
        return Base->XiObservationIndividuEleve->Creer(r);
    }
};
} // namespace

TEST_F(TRequetesObservationsEssai, EntreDates) {
    const TDateTime jour = Premiere + 10;
    const uint32_t matin = Donner(Lea, Carnet, jour, 0);
    const uint32_t lendemain = Donner(Lea, Carnet, jour + 1, 2);
    const uint32_t dernierJour = Donner(Lea, Carnet, Derniere, 0);
    // This other kind of observation, and Tom's row below, fall inside the tested ranges and must
    // not come back.
    Donner(Lea, Oubli, jour, 1);
    Donner(Tom, Carnet, jour, 1);
    // A bound outside the year empties the result instead of being clipped: from Premiere - 1 to
    // jour, clipping would return matin.
    const struct {
        const char *Nom;
        TDateTime Debut, Fin;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {"one day", jour, jour, {matin}},
        {"two days", jour, jour + 1, {matin, lendemain}},
        {"the year's last day", Derniere, Derniere, {dernierJour}},
        {"end after the year", jour, Derniere + 1, {}},
        {"start before the year", Premiere - 1, jour, {}},
        {"end before start", jour + 1, jour, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeEnsembleCardinal r = R.ObservationsDeLEleveEntre(Lea, c.Debut, c.Fin);
        EXPECT_EQ(r.GetItems(), QList<uint32_t>(c.Attendu.begin(), c.Attendu.end()));
    }
}

TEST_F(TRequetesObservationsEssai, ALaDate) {
    const TDateTime jour = Premiere + 10;
    const uint32_t lea = Donner(Lea, Carnet, jour, 3);
    const uint32_t tom = Donner(Tom, Carnet, jour, 0);
    // Oubli is not the kind searched for, so Tom has nothing on this day.
    Donner(Tom, Oubli, jour + 1, 0);
    EXPECT_EQ(R.ObservationDeLEleveA(Lea, jour), lea);
    EXPECT_TRUE(R.ADesObservationsA(Lea, jour));
    EXPECT_EQ(R.ObservationDeLEleveA(Tom, jour + 1), 0u);
    EXPECT_FALSE(R.ADesObservationsA(Tom, jour + 1));
    // Lea is listed twice and Tom first, yet the result holds each row once, in ascending order.
    const std::vector<uint32_t> eleves{Tom, Lea, Lea};
    EXPECT_EQ(R.ObservationsDesElevesA(eleves, jour).GetItems(),
              (QList<uint32_t>{std::min(lea, tom), std::max(lea, tom)}));
    EXPECT_TRUE(R.ObservationsDesElevesA(eleves, Derniere + 1).IsEmpty());
}
