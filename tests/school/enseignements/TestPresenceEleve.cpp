/*
 * Tests the table of pupil presences, where a row covers a span of places and names a pupil, a
 * supervising person, a subject and possibly a lesson. The fixture creates these referenced rows
 * first; the tests then add presences and search them by reference, by exact first place or by
 * overlap with a span. Search methods fill an array passed by the caller. Most of the arrays start
 * with a stray 99, so a method that appended without clearing would fail the comparison.
 */
#include "school/enseignements/PresenceEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Qt compares two empty lists through a null pointer: compared as vectors instead.
std::vector<uint32_t> V(const TCardinalDynArray &A) { return {A.begin(), A.end()}; }

// The order of the members matters: Base comes first, and the pupils, teacher, subject and lessons
// are created through it before any helper uses their numbers.
struct TPresencesEleveEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPresenceEleve &P = *Base->XiPresenceEleve;
    uint32_t Eleve1 = Base->CreerEleve(u"Durand"_s), Eleve2 = Base->CreerEleve(u"Petit"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // The lambda is called on the spot, so the member holds the new subject's number, not the
    // lambda.
    uint32_t Etude = [this] {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = u"ETUDE"_s;
        return Base->XiMatiere->Creer(r);
    }();
    uint32_t Cours1 = Cours(), Cours2 = Cours();

    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    // A lesson left at 0 means a presence outside lessons. A subject left at 0 is replaced by
    // Etude, so a row with no subject cannot be made here and the test of that refusal calls Creer
    // itself.
    uint32_t Presence(uint32_t AEleve, int32_t ADebut, int32_t AFin, uint32_t ACours = 0,
                      uint32_t AMatiere = 0) {
        TypePresenceEleve r{};
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = Prof;
        r.NumeroMatiere = AMatiere ? AMatiere : Etude;
        r.NumeroCours = ACours;
        return P.Creer(r);
    }
    TCardinalDynArray Pendant(uint32_t AEleve, int32_t ADebut, int32_t AFin) const {
        TCardinalDynArray r{99};
        P.PresencesDeLElevePendantPlaces(r, AEleve, ADebut, AFin);
        return r;
    }
};
} // namespace

TEST_F(TPresencesEleveEssai, ReferencesEtRecherches) {
    const uint32_t p = Presence(Eleve1, 10, 12, Cours1);
    // The key is the pupil with the first place: 10 to 11 clashes with 10 to 12 although the last
    // places differ.
    EXPECT_THROW(Presence(Eleve1, 10, 11), EExceptionCreationImpossible);
    EXPECT_THROW(Presence(0, 20, 21), EExceptionReferencementInvalide);
    EXPECT_THROW(Presence(Eleve1, 20, 21, 999), EExceptionReferencementInvalide);
    TypePresenceEleve r = *P.Get(p);
    // Moving the first place away from 10 keeps the duplicate rule from being the reason for the
    // refusals that follow.
    r.PlaceDebut = 30;
    r.NumeroMatiere = 0;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    // The subject is restored before the person is broken, so that each refusal has a single
    // cause.
    r.NumeroMatiere = Etude;
    r.NumeroIndividu = 0;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    // The person is checked in the table of its genre.
    r.GenreIndividu = GIA_Personnel;
    r.NumeroIndividu = Prof;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    // The presence p still refers to Cours1, and the lesson cannot be deleted while it does.
    EXPECT_THROW(Base->XiCours->Supprimer({Cours1}), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(P.NumeroPresenceEleve(Eleve1, 10), p);
    EXPECT_EQ(P.NumeroPresenceEleve(Eleve1, 11), 0u); // inside the span, not its first place
    EXPECT_EQ(P.NumeroPresenceEleve(Eleve2, 10), 0u);
    const uint32_t sansCours = Presence(Eleve1, 40, 41);
    EXPECT_EQ(P.CoursDeLaPresence(p), Cours1);
    EXPECT_EQ(P.CoursDeLaPresence(sansCours), 0u);
    // An unknown presence and one without a lesson both answer 0, so a caller cannot tell them
    // apart by this result.
    EXPECT_EQ(P.CoursDeLaPresence(999), 0u);

    TCardinalDynArray n{99};
    P.PresencesDuCours(n, Cours1);
    EXPECT_EQ(n, TCardinalDynArray({p}));
    P.PresencesDeLaMatiere(n, Etude);
    EXPECT_EQ(n, TCardinalDynArray({p, sansCours}));
    P.PresencesDeLIndividu(n, Prof, GIA_Professeur);
    EXPECT_EQ(n, TCardinalDynArray({p, sansCours}));
    // The same number asked as staff is another person.
    P.PresencesDeLIndividu(n, Prof, GIA_Personnel);
    EXPECT_TRUE(n.isEmpty());
    // Neither presence was given a room, and asking for room 0 lists them both.
    P.PresencesDeLaSalle(n, 0);
    EXPECT_EQ(n, TCardinalDynArray({p, sansCours}));
}

// The four rows of Eleve1 leave a gap from 13 to 19 and are created out of place order. The row of
// Eleve2 lies inside that gap, so it would show up at once if the search mixed pupils.
TEST_F(TPresencesEleveEssai, PendantPlaces) {
    const uint32_t a = Presence(Eleve1, 26, 30);
    const uint32_t b = Presence(Eleve1, 2, 9);
    const uint32_t c = Presence(Eleve1, 20, 25);
    const uint32_t d = Presence(Eleve1, 10, 12);
    Presence(Eleve2, 15, 16);
    TCardinalDynArray parFin{99};
    // The list by pupil follows the places, with last places 9, 12, 25 and 30, unlike the search
    // over a span below.
    P.PresencesDeLEleve(parFin, Eleve1);
    EXPECT_EQ(parFin, TCardinalDynArray({b, d, c, a}));
    // Both ends of a span count. Asking 10 to 20 finds d (10 to 12) and c (20 to 25), which just
    // touches it at 20; asking 9 to 9 finds b, whose last place is 9.
    const struct {
        int32_t debut, fin;
        TCardinalDynArray attendu;
    } cas[] = {
        {10, 20, {c, d}}, // ascending row numbers, not by place
        {9, 9, {b}},      {13, 19, {}}, {0, 100, {a, b, c, d}}, {31, 40, {}},
    };
    for (const auto &k : cas)
        EXPECT_EQ(V(Pendant(Eleve1, k.debut, k.fin)), V(k.attendu)) << k.debut;
}

// A row ending later may start earlier: the walk by last place must not stop at 30-40.
TEST_F(TPresencesEleveEssai, PendantPlacesLigneEnglobante) {
    // For the request 20 to 25, this row is met first by last place and starts too late at 30. The
    // row from 10 to 50 ends later still, yet covers the request.
    Presence(Eleve1, 30, 40);
    const uint32_t englobante = Presence(Eleve1, 10, 50);
    EXPECT_EQ(Pendant(Eleve1, 20, 25), TCardinalDynArray({englobante}));
}

// Eleve2 attends 10 to 12 and 20 to 22, Eleve1 attends 12 to 20, so both are there at 12 and at
// 20, the shared ends, and Eleve1 alone at 15. Pupils come in the order of their numbers although
// the rows of Eleve2 were created first.
TEST_F(TPresencesEleveEssai, ElevesDuCoursALaPlace) {
    Presence(Eleve2, 10, 12, Cours1);
    Presence(Eleve2, 20, 22, Cours1);
    Presence(Eleve1, 12, 20, Cours1);
    Presence(Eleve1, 30, 40, Cours2);
    const struct {
        int32_t place;
        TCardinalDynArray attendu;
    } cas[] = {
        {10, {Eleve2}}, {12, {Eleve1, Eleve2}}, {20, {Eleve1, Eleve2}}, {15, {Eleve1}}, {23, {}},
    };
    for (const auto &k : cas) {
        TCardinalDynArray n{99};
        P.ElevesDuCoursALaPlace(n, Cours1, k.place);
        EXPECT_EQ(V(n), V(k.attendu)) << k.place;
    }
}
