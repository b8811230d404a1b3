/*
 * Exercises the pair, group and membership services of the pupils' compatibility against a test
 * school base. Calls go through the service interfaces, while most checks read the base's own
 * tables, so a test sees what was stored as well as what was returned. The fixture attaches a
 * proxy list to the base, puts the three services in it and creates four pupils; its destructor
 * takes this apart before the inherited base goes. Under OOT_AnnulerSiErreur the array deletions
 * and memberships must throw and leave the tables as they were; under OOT_ContinuerSiErreur they
 * return a result that carries the error.
 */
#include "services/previsionnel/ServiceCoupleCompatibiliteEleve.h"
#include "services/previsionnel/ServiceGroupeCompatibiliteEleve.h"
#include "services/previsionnel/ServiceRelationEleveGroupeCompatibilite.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <utility>

namespace {

// Four pupils, and the three services of the pupils' compatibility.
struct TEssaiCompatibilite : TEcoleSuppressionEssai {
    // Declared before the service pointers, so it is destroyed after them.
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoupleCompatibiliteEleve> Couples;
    TPtr<IServiceGroupeCompatibiliteEleve> Groupes;
    TPtr<IServiceRelationEleveGroupeCompatibilite> Membres;
    // Row numbers handed out by the base; the tests sort them with min and max rather than count
    // on A being smaller than B.
    uint32_t A = 0, B = 0, C = 0, D = 0;

    TEssaiCompatibilite() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceCoupleCompatibiliteEleve>(&Liste, Base.get());
        Creer<TServiceGroupeCompatibiliteEleve>(&Liste, Base.get());
        Creer<TServiceRelationEleveGroupeCompatibilite>(&Liste, Base.get());
        // Asked for after the three creations above, since the list can give out only the services
        // already put in it.
        Couples = Liste.GetService<IServiceCoupleCompatibiliteEleve>();
        Groupes = Liste.GetService<IServiceGroupeCompatibiliteEleve>();
        Membres = Liste.GetService<IServiceRelationEleveGroupeCompatibilite>();
        A = Base->CreerEleve(u"ALPHA"_s);
        B = Base->CreerEleve(u"BETA"_s);
        C = Base->CreerEleve(u"GAMMA"_s);
        D = Base->CreerEleve(u"DELTA"_s);
    }
    ~TEssaiCompatibilite() override {
        // The interfaces are released before the list is emptied, and the base is detached last.
        // Base belongs to the parent struct and outlives Liste, so without the final call it would
        // be left with the address of a destroyed list.
        Couples.reset();
        Groupes.reset();
        Membres.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // (pupil 1, pupil 2, compatibility) of the pair's row; pupil 1 0 when there is none.
    std::tuple<uint32_t, uint32_t, bool> Couple(uint32_t AEleve1, uint32_t AEleve2) const {
        // The numbers returned come from the row and not from the arguments, which lets a test
        // check the order in which the pair was stored.
        const uint32_t n = Base->XiCoupleCompatibiliteEleve->CoupleDEleves(AEleve1, AEleve2);
        if (n == 0) return {0, 0, false};
        const TypeCoupleCompatibiliteEleve c = Base->XiCoupleCompatibiliteEleve->GetExistant(n);
        return {c.NumeroEleve1, c.NumeroEleve2, c.Compatibilite};
    }
    // Creates the group, then adds the pupils one at a time; the relation numbers are dropped
    // because callers use only the group's.
    uint32_t Groupe(const QString &ANom, std::initializer_list<uint32_t> AEleves) {
        uint32_t g = 0;
        Groupes->Creer(ANom, true, g);
        for (const uint32_t e : AEleves) {
            uint32_t r = 0;
            Membres->Creer(e, g, r);
        }
        return g;
    }
    // Gives the text of the Exception thrown by the call. When nothing is thrown, the fixed text
    // returned at the end differs from the expected message, so the comparison fails visibly; an
    // exception of another type passes through.
    static QString MessageDe(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"aucune erreur"_s;
    }
};

} // namespace

// A pair is stored smaller pupil first whatever order it was given in; a pupil with himself
// is refused.
TEST_F(TEssaiCompatibilite, CoupleRangeEtRefusAvecLuiMeme) {
    // minmax returns references; they stay valid here because A and B are fields of the fixture
    // and not temporaries.
    const auto [petit, grand] = std::minmax(A, B);
    uint32_t n = 0;
    // Given larger first on purpose, so that the stored order proves the swap.
    Couples->Creer(grand, petit, true, n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Couple(A, B), std::make_tuple(petit, grand, true));
    uint32_t double_ = 0;
    // The same pair in the other order, with another compatibility, is still a duplicate and is
    // refused.
    EXPECT_ANY_THROW(Couples->Creer(petit, grand, false, double_));
    EXPECT_EQ(MessageDe([&] { Couples->Creer(C, C, true, double_); }),
              u"Incompatibilité de l'élève avec lui-même ?"_s);
    EXPECT_THROW(Couples->Creer(C, C, true, double_), EArgumentInvalide);

    // Changed once, then nothing to change.
    EXPECT_TRUE(Couples->CreerOuModifierCompatibilite(petit, grand, false));
    EXPECT_EQ(Couple(A, B), std::make_tuple(petit, grand, false));
    // The order is swapped again: the call must find the same row, see that it already holds false
    // and report no change.
    EXPECT_FALSE(Couples->CreerOuModifierCompatibilite(grand, petit, false));
    // C and D have no row yet, so this call creates one, which counts as a change.
    EXPECT_TRUE(Couples->CreerOuModifierCompatibilite(C, D, true));
    EXPECT_EQ(std::get<2>(Couple(C, D)), true);
}

TEST_F(TEssaiCompatibilite, CompatibilitesEnNombre) {
    // One pupil forms no pair: the call returns false and writes no row.
    const uint32_t seul[] = {A};
    EXPECT_FALSE(Couples->CreerOuModifierCompatibiliteTableau(seul, true, OOT_AnnulerSiErreur));
    EXPECT_EQ(Base->XiCoupleCompatibiliteEleve->NombreArticles(), 0);

    // Three pupils give three pairs, A-B, A-C and B-C. D is not in the array, so A-D must still
    // have no row.
    const uint32_t trois[] = {A, B, C};
    EXPECT_TRUE(Couples->CreerOuModifierCompatibiliteTableau(trois, true, OOT_AnnulerSiErreur));
    for (const auto &[p, q] : {std::pair{A, B}, std::pair{A, C}, std::pair{B, C}})
        EXPECT_EQ(std::get<2>(Couple(p, q)), true) << p << " " << q;
    EXPECT_EQ(std::get<0>(Couple(A, D)), 0u);

    // The pupil with himself is skipped, the rest still set.
    const uint32_t avecSoi[] = {D, A};
    EXPECT_TRUE(Couples->CreerOuModifierCompatibiliteEleveEtTableau(D, avecSoi, false,
                                                                    OOT_AnnulerSiErreur));
    EXPECT_EQ(Couple(A, D), std::make_tuple(std::min(A, D), std::max(A, D), false));
    // An empty array gives true here, unlike the array of a single pupil passed to the other
    // method above.
    EXPECT_TRUE(
        Couples->CreerOuModifierCompatibiliteEleveEtTableau(D, {}, false, OOT_AnnulerSiErreur));
    // B appears twice, which must neither fail the call nor stop the pair B-C from going from true
    // to false.
    const uint32_t repete[] = {B, B, C};
    EXPECT_TRUE(Couples->CreerOuModifierCompatibiliteTableau(repete, false, OOT_ContinuerSiErreur));
    EXPECT_EQ(std::get<2>(Couple(B, C)), false);
}

TEST_F(TEssaiCompatibilite, SuppressionDesCouples) {
    uint32_t ab = 0, cd = 0;
    Couples->Creer(A, B, true, ab);
    Couples->Creer(C, D, true, cd);
    // 999 is the number of no pair. It comes after ab, so a deletion that stopped halfway would
    // already have removed ab.
    const uint32_t tableau[] = {ab, 999};
    EXPECT_ANY_THROW(Couples->SupprimerTableau(tableau, OOT_AnnulerSiErreur));
    EXPECT_TRUE(Base->XiCoupleCompatibiliteEleve->Existe(ab));
    // Same array, other option: ab goes, and the failure on 999 is reported in the result instead
    // of thrown.
    const TPtr<IResultat> r = Couples->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Base->XiCoupleCompatibiliteEleve->Existe(ab));
    Couples->Supprimer(cd);
    EXPECT_EQ(Base->XiCoupleCompatibiliteEleve->NombreArticles(), 0);
}

// A pupil already in the group is reported; the others join.
TEST_F(TEssaiCompatibilite, MembresCreesEnNombre) {
    // B is already a member, so of the three pupils given only A and C are new: 1 + 2 = 3 rows,
    // with an error for B.
    const uint32_t g = Groupe(u"JUMEAUX"_s, {B});
    const uint32_t eleves[] = {A, B, C};
    const TPtr<IResultat> r = Membres->CreerTableau(eleves, g, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Base->XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(g).size(), 3);
    // All or nothing under OOT_AnnulerSiErreur.
    const uint32_t h = Groupe(u"AMIS"_s, {C});
    // D is valid and comes before C, the duplicate; a partial run would leave two rows instead of
    // one.
    const uint32_t autres[] = {D, C};
    EXPECT_ANY_THROW(Membres->CreerTableau(autres, h, OOT_AnnulerSiErreur));
    EXPECT_EQ(Base->XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(h).size(), 1);
}

// A group goes with its pupil rows only; the array is all or nothing under
// OOT_AnnulerSiErreur and goes on past a failure otherwise.
TEST_F(TEssaiCompatibilite, SuppressionDesGroupes) {
    // A and B are both a pair and members of the same group, and A is in a second group too, so
    // the checks can tell what the deletion must leave alone.
    uint32_t ab = 0;
    Couples->Creer(A, B, false, ab);
    const uint32_t premier = Groupe(u"PREMIER"_s, {A, B});
    const uint32_t autre = Groupe(u"AUTRE"_s, {A});
    const uint32_t tableau[] = {premier, 999};
    EXPECT_ANY_THROW(Groupes->SupprimerTableau(tableau, OOT_AnnulerSiErreur));
    EXPECT_TRUE(Base->XiGroupeCompatibiliteEleve->Existe(premier));
    // The memberships are counted as well as the group, because a cancelled deletion must not
    // leave the group without its pupils.
    EXPECT_EQ(Base->XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(premier).size(), 2);

    const TPtr<IResultat> r = Groupes->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Base->XiGroupeCompatibiliteEleve->Existe(premier));
    EXPECT_TRUE(Base->XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(premier).isEmpty());
    EXPECT_EQ(Base->XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(autre).size(), 1);
    EXPECT_TRUE(Base->XiCoupleCompatibiliteEleve->Existe(ab));
    EXPECT_TRUE(Base->XiEleve->Existe(A));

    Groupes->ModifierNom(autre, u"RENOMME"_s);
    EXPECT_EQ(Base->XiGroupeCompatibiliteEleve->GetExistant(autre).Nom, u"RENOMME"_s);
    // The name is taken since the renaming just above. The second argument differs from the one
    // Groupe passes, and the creation is refused all the same.
    uint32_t double_ = 0;
    EXPECT_ANY_THROW(Groupes->Creer(u"RENOMME"_s, false, double_));
}
