/*
 * Covers the observations given to pupils, where a row ties a pupil and a kind of observation to a
 * place, an author and possibly a punishment. The fixture prepares kinds, pupils and authors, and
 * the tests create rows that refer to them. They check which references are required, how rows are
 * found by pupil, kind, author and range of places, and how the locking state depends on who asks.
 * Lookups by genre also draw on the table of kinds, so both tables must come from the same base.
 */
#include "school/viescolaire/ObservationIndividuEleve.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreObservationVS.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/OrigineCreationObservation.h"

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order: the two table references come first because the
// kinds below are created through O. The base class supplies Base.
struct TObservationsElevesEssai : TVieScolaireEssai {
    TXiObservationIndividuEleve &OE = *Base->XiObservationIndividuEleve;
    TXiObservation &O = *Base->XiObservation;
    uint32_t Carnet =
        O.Creer(TypeObservation{0, u"Défauts de carnet"_s, OCO_Pre_DefautDeCarnet, true});
    uint32_t Parents = O.Creer(TypeObservation{0, u"Observations à l'attention des parents"_s,
                                               OCO_Pre_ObservationParents, true});
    uint32_t Oubli = O.Creer(TypeObservation{0, u"Oubli de matériel"_s, OCO_Utilisateur, true});
    uint32_t Lea = Eleve(u"Durand"_s), Tom = Eleve(u"Petit"_s);
    uint32_t Prof = Professeur(u"Martin"_s), Autre = Professeur(u"Moreau"_s);
    uint32_t Cpe = Personnel(u"Roux"_s);

    // Defaults keep the calls short: without an author number a professor's row is given to Prof,
    // and for another author genre the number stays 0. Fields not set here, such as the
    // punishment, remain zero from the r{} initialisation.
    uint32_t Donner(uint32_t AEleve, uint32_t AObservation, uint32_t APlace,
                    TypeGenreIndividuAuteur AGenre = GIA_Professeur, uint32_t AAuteur = 0,
                    TDateTime AVu = 0) {
        TypeObservationIndividuEleve r{};
        r.NumeroEleve = AEleve;
        r.NumeroObservation = AObservation;
        r.Place = APlace;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AAuteur ? AAuteur : (AGenre == GIA_Professeur ? Prof : 0);
        // 0 stands for an observation not yet seen on the web, which EtatVerrouillage depends on.
        r.DTVisuWeb = AVu;
        return OE.Creer(r);
    }
};
} // namespace

TEST_F(TObservationsElevesEssai, References) {
    // A refused case has one bad reference, so its cause is clear. Pupil and kind are required,
    // whereas punishment 0 and, for staff or administration, author 0 are accepted as "none". A
    // number other than 0 must name an existing row.
    const struct {
        const char *cas;
        uint32_t eleve, observation, punition;
        TypeGenreIndividuAuteur genre;
        uint32_t individu;
        bool accepte;
    } cas[] = {
        {"sans élève", 0, Oubli, 0, GIA_Professeur, Prof, false},
        {"élève absent", 999, Oubli, 0, GIA_Professeur, Prof, false},
        {"sans observation", Lea, 0, 0, GIA_Professeur, Prof, false},
        {"punition absente", Lea, Oubli, 999, GIA_Professeur, Prof, false},
        {"professeur absent", Lea, Oubli, 0, GIA_Professeur, 999, false},
        {"sans auteur", Lea, Oubli, 0, GIA_Personnel, 0, true},
        {"administration", Lea, Oubli, 0, GIA_Administratif, 0, true},
        {"personnel", Lea, Oubli, 0, GIA_Personnel, Cpe, true},
    };
    for (const auto &c : cas) {
        TypeObservationIndividuEleve r{};
        r.NumeroEleve = c.eleve;
        r.NumeroObservation = c.observation;
        r.NumeroPunition = c.punition;
        r.GenreIndividu = c.genre;
        r.NumeroIndividu = c.individu;
        if (c.accepte)
            EXPECT_NE(OE.Creer(r), 0u) << c.cas;
        else
            EXPECT_THROW(OE.Creer(r), EExceptionReferencementInvalide) << c.cas;
    }
    // A kind given to a pupil cannot go.
    EXPECT_THROW(O.Supprimer({Oubli}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TObservationsElevesEssai, ParcoursEntrePlaces) {
    // Rows are created out of place order on purpose, so that a list in creation order would fail
    // the checks on Lea's rows.
    const uint32_t l30 = Donner(Lea, Oubli, 30), l10 = Donner(Lea, Carnet, 10);
    const uint32_t l20 = Donner(Lea, Oubli, 20), l50 = Donner(Lea, Parents, 50);
    const uint32_t t20 = Donner(Tom, Oubli, 20), t5 = Donner(Tom, Carnet, 5);
    EXPECT_EQ(OE.ObservationsDeEleve(Lea), TCardinalDynArray({l10, l20, l30, l50}));
    // Here l10 precedes t5 although its place is higher, so this list is not ordered by place as
    // the pupil's list is.
    EXPECT_EQ(OE.ObservationsDeObservation(Carnet), TCardinalDynArray({l10, t5}));
    EXPECT_EQ(OE.ObservationsDeAuteur(Prof, GIA_Professeur).size(), 6);
    // An author is the pair of number and genre: the number of Prof under another genre finds
    // nothing.
    EXPECT_TRUE(OE.ObservationsDeAuteur(Prof, GIA_Personnel).isEmpty());
    // 0 works as an ordinary key here and returns the rows that have no punishment.
    EXPECT_EQ(OE.ObservationsDePunition(0).size(), 6);

    // Both bounds are included: 20 to 20 still finds l20 and t20. A range that falls between
    // places, such as 31 to 49, is empty, and so is a reversed one, such as 40 to 10, which raises
    // no error.
    const struct {
        uint32_t premiere, derniere;
        TypeEnsembleCardinal tous, lea;
    } cas[] = {
        {10, 30, {l10, l20, l30, t20}, {l10, l20, l30}},
        {20, 20, {l20, t20}, {l20}},
        {0, 0xFFFFFFFF, {l10, l20, l30, l50, t20, t5}, {l10, l20, l30, l50}},
        {31, 49, {}, {}},
        {40, 10, {}, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(OE.ObservationsEntrePlaces(c.premiere, c.derniere), c.tous) << c.premiere;
        EXPECT_EQ(OE.ObservationsDeEleveEntrePlaces(Lea, c.premiere, c.derniere), c.lea)
            << c.premiere;
    }
    // In place order, only the kind asked.
    EXPECT_EQ(OE.ObservationsDeEleveEtObservation(Lea, Oubli, 0, 100).Items(),
              TCardinalDynArray({l20, l30}));
    // The lower bound 25 drops l20, at place 20, and keeps l30.
    EXPECT_EQ(OE.ObservationsDeEleveEtObservation(Lea, Oubli, 25, 100).Items(),
              TCardinalDynArray({l30}));
    EXPECT_EQ(OE.ObservationsDeEleveEtObservation(Tom, Parents, 0, 100).Count(), 0);
    // The genre's kinds as the observations table gives them.
    EXPECT_EQ(OE.ObservationsDeEleveDuGenre(Lea, OVS_Autres, 0, 100),
              TypeEnsembleCardinal({l20, l30}));
    // Lea's one row of this genre is at place 10, just below the bound of 11.
    EXPECT_EQ(OE.ObservationsDeEleveDuGenre(Lea, OVS_DefautCarnet, 11, 100),
              TypeEnsembleCardinal());
    EXPECT_EQ(OE.ObservationsDeEleveDuGenre(Lea, OVS_ObservationParent, 0, 100),
              TypeEnsembleCardinal({l50}));
    EXPECT_EQ(OE.NumeroEleve(t20), Tom);
    EXPECT_EQ(OE.NumeroEleve(999), 0u);
}

TEST_F(TObservationsElevesEssai, EtatVerrouillage) {
    const uint32_t parentsProf = Donner(Lea, Parents, 1, GIA_Professeur, Prof);
    const uint32_t parentsCpe = Donner(Lea, Parents, 2, GIA_Personnel, Cpe);
    const uint32_t oubliProf = Donner(Lea, Oubli, 3, GIA_Professeur, Prof);
    const uint32_t vu = Donner(Lea, Oubli, 4, GIA_Professeur, Prof, Jour(2024, 3, 1));
    // For the administration, having been seen does not matter, and the state is 2 just for a
    // parents' observation given by a professor. For others, a row already seen gives 1 whoever
    // asks, so that test comes before the one on the author. An unseen row gives 0 to its author
    // and 2 to anyone else, genre and number both having to match.
    const struct {
        const char *cas;
        uint32_t numero;
        TypeGenreIndividuAuteur genre;
        uint32_t individu;
        int32_t etat;
    } cas[] = {
        {"administration, parents par un professeur", parentsProf, GIA_Administratif, 0, 2},
        {"administration, parents par un personnel", parentsCpe, GIA_Administratif, 0, 0},
        {"administration, autre observation", oubliProf, GIA_Administratif, 0, 0},
        {"administration, déjà vue", vu, GIA_Administratif, 0, 0},
        {"son auteur, pas encore vue", oubliProf, GIA_Professeur, Prof, 0},
        {"autre professeur", oubliProf, GIA_Professeur, Autre, 2},
        {"même numéro, autre genre", oubliProf, GIA_Personnel, Prof, 2},
        {"son auteur, déjà vue", vu, GIA_Professeur, Prof, 1},
        {"autre personne, déjà vue", vu, GIA_Personnel, Cpe, 1},
    };
    for (const auto &c : cas) {
        // -1 is not among the expected states, so a call that left etat unwritten would show up.
        int32_t etat = -1;
        EXPECT_TRUE(OE.EtatVerrouillage(c.numero, c.genre, c.individu, etat)) << c.cas;
        EXPECT_EQ(etat, c.etat) << c.cas;
    }
    int32_t etat = -1;
    // A missing row is reported by the return value, and etat keeps what the caller had put in it.
    EXPECT_FALSE(OE.EtatVerrouillage(999, GIA_Professeur, Prof, etat));
    EXPECT_EQ(etat, -1);
}
