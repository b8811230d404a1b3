/*
 * Checks the rights that let a teacher or staff member book rooms and equipment. A right joins a
 * genre, a person and a resource; the tests write rights through the table P and question them
 * either there or through Q, which can also climb from a room to the groups that contain it. The
 * fixture builds the chain S1 and S2 in G, G in H, so that a right placed at one level can be
 * looked for at another. Creation order matters: it is chosen so that number order and name order
 * differ.
 */
#include "school/requetes/RequetesPrecisionDroit.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Materiel.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Rooms S1 and S2 in the group G, itself in the group H; a teacher, a second teacher and a
// staff member.
struct TPrecisionsEssai : ::testing::Test {
    // Members are initialised in declaration order, and those below call through Base, so it must
    // stay first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPrecisionDroit &P = *Base->XiPrecisionDroit;
    TRequetesPrecisionDroit &Q = *Base->RequetesPrecisionDroit;
    // S2 is created before S1, and both before G and H, so a list sorted by name can't be mistaken
    // for one in creation order.
    uint32_t S2 = Salle(u"S2"_s), S1 = Salle(u"S1"_s), G = Salle(u"G"_s), H = Salle(u"H"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Eve"_s));
    uint32_t Perso = [this] {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"BLANC"_s;
        // The same authenticator serves both fields.
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
        return Base->XiPersonnel->Creer(p);
    }();

    void SetUp() override {
        // The links form a chain: S1 and S2 go up to G, and G goes up to H.
        Dans(S1, G);
        Dans(S2, G);
        Dans(G, H);
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    // A group is itself a row of the room table, which is why G can be put in H with the same
    // call.
    void Dans(uint32_t ASalle, uint32_t AGroupe) {
        TypeRelationSalles r{};
        r.NumeroSalle = ASalle;
        r.NumeroGroupe = AGroupe;
        Base->XiRelationSalles->Creer(r);
    }
    uint32_t Droit(TypeGenrePrecisionDroitPour APour, uint32_t ANumeroPour,
                   TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur,
                   TypeGenrePrecisionDroit AGenre = GPD_ReservationSalleHebdo) {
        // Creer answers the new right's number and throws when the table refuses the row; the
        // exception passes through to the caller, where the tests expect it.
        return P.Creer(TypePrecisionDroit{0, AGenre, {APour, ANumeroPour}, {ASur, ANumeroSur}});
    }
    // A number means nothing without its genre: teacher and pupil rows may share one, so the two
    // travel together.
    static TypeIndividuAuteur I(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
        return IndividuAuteur(ANumero, AGenre);
    }
};
} // namespace

// The keys, references and refused values of the table, and its look-ups.
TEST_F(TPrecisionsEssai, Table) {
    // d1 and d3 share the person, d1 and d2 share the room. The look-ups below tell the rights
    // apart by these overlaps.
    const uint32_t d1 = Droit(GPDP_Professeur, Prof, GPDS_Salle, S1);
    const uint32_t d2 = Droit(GPDP_Personnel, Perso, GPDS_Salle, S1);
    const uint32_t d3 = Droit(GPDP_Professeur, Prof, GPDS_Salle, S2);
    // Same genre, person and room as d1: a second identical right is refused.
    EXPECT_THROW(Droit(GPDP_Professeur, Prof, GPDS_Salle, S1), EExceptionCreationImpossible);
    EXPECT_THROW(Droit(GPDP_Professeur, 0, GPDS_Salle, S1), EExceptionReferencementInvalide);
    EXPECT_THROW(Droit(GPDP_Professeur, 999, GPDS_Salle, S1), EExceptionReferencementInvalide);
    // The number exists, but it belongs to a reserved teacher, which can't hold a right any more
    // than number 0 or an unknown one. The empty room is refused in the same way as a target.
    EXPECT_THROW(
        Droit(GPDP_Professeur, Base->XiProfesseur->PremierProfesseurReserve(), GPDS_Salle, S2),
        EExceptionReferencementInvalide);
    EXPECT_THROW(Droit(GPDP_Professeur, Prof2, GPDS_Salle, Base->XiSalle->NumeroSalleVide()),
                 EExceptionReferencementInvalide);
    // S2 is still named by d3 and by its link to G, so it can't be deleted.
    EXPECT_THROW(Base->XiSalle->Supprimer({S2}), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(P.NumeroPrecision(GPDS_Salle, S1, GPDP_Personnel, Perso, GPD_ReservationSalleHebdo),
              d2);
    // The person and room match d2 but the genre doesn't: 0 stands for no right.
    EXPECT_EQ(P.NumeroPrecision(GPDS_Salle, S1, GPDP_Personnel, Perso, GPD_SuppressionCours), 0u);
    // d3 comes before d1 although it was created later: the list isn't in creation order, and S2,
    // the older room, comes first.
    EXPECT_EQ(P.PrecisionsPour(Prof, GPDP_Professeur), (TCardinalDynArray{d3, d1}));
    EXPECT_EQ(P.PrecisionsSur(S1, GPDS_Salle), (TCardinalDynArray{d1, d2}));
    EXPECT_EQ(P.PrecisionsDeGenreSur(GPD_ReservationSalleHebdo, GPDS_Salle, S1),
              (TypeListeCardinal{d1, d2}));
    EXPECT_EQ(P.PrecisionsDeGenreSur(GPD_SuppressionCours, GPDS_Salle, S1), TypeListeCardinal{});
    EXPECT_EQ(P.PrecisionsDeGenrePour({GPDP_Professeur, Prof}, GPD_ReservationSalleHebdo).size(),
              2);
    const TypePrecisionDroitPour pour[] = {{GPDP_Professeur, Prof}, {GPDP_Personnel, Perso}};
    const TypePrecisionDroitSur sur[] = {{GPDS_Salle, S1}, {GPDS_Salle, S2}};
    // Two people and two rooms make four pairs. Three have a right; the staff member has none on
    // S2, and that pair puts 0 in the set.
    EXPECT_EQ(P.NumerosPrecisions(GPD_ReservationSalleHebdo, pour, sur),
              (TypeEnsembleCardinal{0, d1, d2, d3}));
}

// A right on a group reaches the rooms below it, not the other way; a cycle of groups ends
// the climb.
TEST_F(TPrecisionsEssai, GroupesDeSalles) {
    // Placed on the top group, this right has to come down two levels to reach S2.
    Droit(GPDP_Professeur, Prof, GPDS_Salle, H);
    Droit(GPDP_Professeur, Prof2, GPDS_Salle, S1);
    const auto prof = I(Prof, GIA_Professeur), prof2 = I(Prof2, GIA_Professeur);
    EXPECT_TRUE(Q.EstReservableParIndividu(TypeGenreRessource::Salle, S2, prof));
    EXPECT_TRUE(
        Q.PrecisionExiste(GPDS_Salle, S1, GPDP_Professeur, Prof, GPD_ReservationSalleHebdo, true));
    // With the last argument false the climb is off, and S1 itself carries no right for this
    // teacher.
    EXPECT_FALSE(
        Q.PrecisionExiste(GPDS_Salle, S1, GPDP_Professeur, Prof, GPD_ReservationSalleHebdo, false));
    // The right on S1 doesn't extend to the group that contains it.
    EXPECT_FALSE(Q.EstReservableParIndividu(TypeGenreRessource::Salle, G, prof2));
    // The group holding the right is listed along with everything below it, by name and not by
    // number.
    EXPECT_EQ(Q.RessourcesReservablesParIndividu(TypeGenreRessource::Salle, prof),
              (TCardinalDynArray{G, H, S1, S2}));
    EXPECT_EQ(Q.RessourcesReservablesParIndividu(TypeGenreRessource::Salle, prof2),
              TCardinalDynArray{S1});

    // Refused without a look-up: other genres, other people, number 0.
    const struct {
        // This teacher can book S2, as shown above, so each refusal here comes from the one
        // element that was changed.
        TypeGenreRessource Genre;
        TypeIndividuAuteur Individu;
    } refuses[] = {{TypeGenreRessource::Classe, prof},
                   {TypeGenreRessource::Salle, I(Prof, GIA_Eleve)},
                   {TypeGenreRessource::Salle, I(Prof, GIA_Responsable)},
                   {TypeGenreRessource::Salle, I(0, GIA_Professeur)}};
    for (const auto &r : refuses) {
        EXPECT_FALSE(Q.EstReservableParIndividu(r.Genre, S2, r.Individu));
        EXPECT_TRUE(Q.RessourcesReservablesParIndividu(r.Genre, r.Individu).isEmpty());
    }
}

// A damaged file may hold groups in a cycle, which the link table's hook refuses to write:
// the row is written back as a rollback does, past the hook.
TEST_F(TPrecisionsEssai, CycleDeGroupes) {
    const uint32_t x = Salle(u"X"_s), y = Salle(u"Y"_s), z = Salle(u"Z"_s);
    Dans(x, y);
    Dans(y, z);
    // The link from y to z is the row to redirect. Pointing it at x gives x in y and y in x, and
    // leaves z out of the chain.
    const uint32_t lien = Base->XiRelationSalles->NumeroRelationDeSalle(y);
    TypeRelationSalles boucle = Base->XiRelationSalles->GetExistant(lien);
    boucle.NumeroGroupe = x;
    Base->XiRelationSalles->RestaurerArticle(lien, &boucle);
    // Without the loop in place, the checks below would pass without proving anything.
    ASSERT_EQ(Base->XiRelationSalles->GetGroupeDeSalle(y), x);
    // No right exists yet, so the search can't stop on a match: it has to notice the loop and
    // answer false.
    EXPECT_FALSE(
        Q.PrecisionExiste(GPDS_Salle, x, GPDP_Professeur, Prof, GPD_ReservationSalleHebdo, true));
    Droit(GPDP_Professeur, Prof, GPDS_Salle, y);
    EXPECT_TRUE(Q.EstReservableParIndividu(TypeGenreRessource::Salle, x, I(Prof, GIA_Professeur)));
}

// Who may book: none, some or all of each population; the placeholders are never counted.
TEST_F(TPrecisionsEssai, IndividusAutorises) {
    // Deliberately wrong starting values: a pupil in the set and RPP_Tous twice. The call must
    // replace them, not add to them.
    TypeEnsembleIndividuAuteur individus{I(1, GIA_Eleve)};
    TypeReservablePar profs = RPP_Tous, personnels = RPP_Tous;
    Q.IndividusAutorisesSurRessource(TypeGenreRessource::Salle, S1, individus, profs, personnels,
                                     true);
    EXPECT_TRUE(individus.IsEmpty());
    EXPECT_EQ(profs, RPP_Aucun);
    EXPECT_EQ(personnels, RPP_Aucun);

    Droit(GPDP_Professeur, Prof, GPDS_Salle, G);
    Q.IndividusAutorisesSurRessource(TypeGenreRessource::Salle, S1, individus, profs, personnels,
                                     true);
    // The right on G counts for S1. One teacher of two is authorised, hence RPP_Certains.
    EXPECT_EQ(individus, TypeEnsembleIndividuAuteur{I(Prof, GIA_Professeur)});
    EXPECT_EQ(profs, RPP_Certains);
    Q.IndividusAutorisesSurRessource(TypeGenreRessource::Salle, S1, individus, profs, personnels,
                                     false);
    // Without the climb, the right on G is no longer seen from S1.
    EXPECT_TRUE(individus.IsEmpty());

    Droit(GPDP_Professeur, Prof2, GPDS_Salle, S1);
    Droit(GPDP_Personnel, Perso, GPDS_Salle, S1);
    Q.IndividusAutorisesSurRessource(TypeGenreRessource::Salle, S1, individus, profs, personnels,
                                     true);
    // One teacher comes through G, the other and the staff member directly. Both teachers make
    // RPP_Tous, even though the table also holds reserved ones.
    EXPECT_EQ(individus.Count(), 3);
    EXPECT_EQ(profs, RPP_Tous);
    EXPECT_EQ(personnels, RPP_Tous);
    Q.IndividusAutorisesSurRessource(TypeGenreRessource::Classe, S1, individus, profs, personnels,
                                     true);
    // A class can't be booked, and the three people from the previous call must be cleared.
    EXPECT_TRUE(individus.IsEmpty());
    EXPECT_EQ(profs, RPP_Aucun);
}

// Equipment is booked by its own right, sorted by name.
TEST_F(TPrecisionsEssai, Materiels) {
    // b is created first but comes second by name, so the expected order can't come from the
    // numbers.
    const uint32_t b = Base->XiMateriel->Creer(TypeMateriel{0, u"Beamer"_s, 1, {}, false}),
                   a = Base->XiMateriel->Creer(TypeMateriel{0, u"Appareil"_s, 1, {}, false});
    Droit(GPDP_Personnel, Perso, GPDS_Materiel, b, GPD_ReservationMaterielHebdo);
    Droit(GPDP_Personnel, Perso, GPDS_Materiel, a, GPD_ReservationMaterielHebdo);
    // A room right for the same person, which must not appear in the equipment list.
    Droit(GPDP_Personnel, Perso, GPDS_Salle, S1);
    EXPECT_EQ(
        Q.RessourcesReservablesParIndividu(TypeGenreRessource::Materiel, I(Perso, GIA_Personnel)),
        (TCardinalDynArray{a, b}));
}
