/*
 * Checks that pupils' observations are stored and read back correctly: a full round trip, the
 * layout used below 26, and the ways an author can be named. Rows name other articles by stored
 * identifier, while articles in memory use numbers, so the tests convert with IdentDeNumero before
 * building a row and compare numbers after the reading. The pupil is created in the base before
 * Lire, so that the row's reference can be found. Apart from the round trip, a test hands over a
 * one-row table and looks at both the error text and what the base then holds.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetObservationIndividuEleve.h"

#include "school/classes/Eleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/ObservationIndividuEleve.h"

#include <gtest/gtest.h>

namespace {

uint32_t EleveObsInd(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Durand")); }

// The identifier is fixed at 1, so a caller reading several such rows into one base empties the
// table between them.
TypeNetObservationIndividuEleveAvant26_0_0 AncienneObsInd(const TBasesEcole &AB, uint32_t AEleve,
                                                          double ADate, bool AHorsCours) {
    TypeNetObservationIndividuEleveAvant26_0_0 r{};
    r.Ident = 1;
    r.IdentObservation =
        AB.Base->XiObservation->IdentDeNumero(AB.Base->XiObservation->NumeroDefautDeCarnet());
    r.IdentEleve = AB.Base->XiEleve->IdentDeNumero(AEleve);
    r.DTObservation = ADate;
    r.HorsCours = AHorsCours;
    r.Commentaire = QStringLiteral("C");
    return r;
}

} // namespace

TEST(NetObservationIndividuEleve, AllerRetour) {
    TBasesEcole b;
    TypeObservationIndividuEleve o = b.Base->XiObservationIndividuEleve->Defaut();
    o.NumeroObservation = b.Base->XiObservation->NumeroEncouragement();
    o.NumeroEleve = EleveObsInd(*b.Base);
    // The genre says where NumeroIndividu is to be looked up: the two fields have to be set
    // together.
    o.GenreIndividu = GIA_Professeur;
    o.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    o.Place = 1234;
    // The emoji takes two UTF-16 units, so a text cut or converted unit by unit would show here.
    o.Commentaire = QStringLiteral("Bravo 😀");
    o.PublicationWeb = true;
    o.DTVisuWeb = 45000.5;
    b.Base->XiObservationIndividuEleve->Creer(o);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveObsInd(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 a dated observation is placed: during a course at the place of its time, out of one
// at the first place of its day; dated outside the school year it is dropped.
TEST(NetObservationIndividuEleve, FormeAvant26) {
    TBasesEcole cible(true, {25, 0, 0, 0});
    const uint32_t eleve = EleveObsInd(*cible.Base);
    TParametresAnnee &annee = *cible.Base->ParametresAnnee;
    annee.SetPremiereDate(45170); // 2023-09-01
    annee.SetDerniereDate(45473); // 2024-06-30
    TRequetesPlaces &places = *cible.Base->RequetesPlaces;
    const double jour = annee.GetPremiereDate() + 14;
    // A date counts days and its fraction is the time: 14:10 is 850 minutes, 850 / 1440 = 0.5903,
    // hence 45184.5903 for day 45184.
    const double aQuatorzeHeuresDix = jour + (14 * 60 + 10) / 1440.0;
    // The expected places are asked for once the year's bounds are set. The last case is dated
    // 45474, one day past the end; its place 0 is not compared, since the loop leaves before that.
    const struct {
        double date;
        bool horsCours;
        bool lue;
        int32_t place;
    } cas[] = {
        {aQuatorzeHeuresDix, false, true, places.PlaceAnnuelleDeDateHeure(aQuatorzeHeuresDix)},
        {aQuatorzeHeuresDix, true, true, places.PremierePlaceAnnuelleDeDate(jour)},
        {annee.GetDerniereDate() + 1, false, false, 0},
    };
    // If both places were equal, the first two cases could not tell one placing rule from the
    // other.
    EXPECT_NE(cas[0].place, cas[1].place);
    for (const auto &c : cas) {
        // One base serves the three cases: without this, the count below would include the
        // preceding case's observation.
        cible.Base->XiObservationIndividuEleve->Vider();
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetObservationIndividuEleveAvant26_0_0>(
                QStringLiteral("OBSERVATIONINDIVIDUELEVE"),
                {AncienneObsInd(cible, eleve, c.date, c.horsCours)}));
        // The dropped observation must be silent too: no error is expected in its case either.
        EXPECT_EQ(erreurs.toStdString(), "");
        const TCardinalDynArray n = cible.Base->XiObservationIndividuEleve->TousLesNumeros();
        ASSERT_EQ(n.size(), c.lue ? 1 : 0);
        if (!c.lue) continue;
        const TypeObservationIndividuEleve *o =
            cible.Base->XiObservationIndividuEleve->GetArticleExistant(n.first());
        EXPECT_EQ(o->Place, uint32_t(c.place));
        EXPECT_EQ(o->NumeroEleve, eleve);
        EXPECT_EQ(o->HorsCours, c.horsCours);
    }
}

// The administration names nobody; a pupil as author is refused by genre; a teacher no
// longer found is a missing required reference.
TEST(NetObservationIndividuEleve, Auteur) {
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t ident;
        const char *erreur;
    } cas[] = {{GIA_Administratif, 5, ""},
               {GIA_Eleve, 1, "Article IndividuAuteur inexistant pour le genre"},
               {GIA_Professeur, 0, "IDENT = 0"}};
    for (const auto &c : cas) {
        TBasesEcole cible;
        const uint32_t eleve = EleveObsInd(*cible.Base);
        TypeNetObservationIndividuEleve r{};
        r.Ident = 1;
        // The kind and the pupil are valid, which leaves the author as the cause of an error.
        r.IdentObservation = cible.Base->XiObservation->IdentDeNumero(
            cible.Base->XiObservation->NumeroDefautDeCarnet());
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
        r.GenreIndividu = c.genre;
        r.IdentIndividu = c.ident;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetObservationIndividuEleve>(
            QStringLiteral("OBSERVATIONINDIVIDUELEVE"), {r}));
        // Every string contains the empty one, so this proves nothing for the administration's
        // case; the equality below does.
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        if (!*c.erreur) {
            EXPECT_EQ(erreurs.toStdString(), "");
        }
    }
}
