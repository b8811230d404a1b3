/*
 * Checks the unavailability intervals kept for a council and for a participant of a session:
 * adding, removing, array forms, missing rows and shifts by whole days. The fixture adds the two
 * tested services to the base prepared by its parent class and keeps one council for the tests.
 * Intervals are pairs of places with both ends included, so two intervals that follow each other
 * without a gap count as one. The tests act through the services, then read the rows from the
 * tables as sorted lists, and the same cases serve councils and participants.
 */
#include "services/conseils/ServiceIndisponibiliteConseil.h"
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/socle/ResultatOperationTableau.h"

#include "calc/conseils/ConseilsEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using TIntervalles = std::vector<std::pair<uint32_t, uint32_t>>;

struct IndisponibilitesConseil : TConseilsEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceIndisponibiliteConseil> Conseils;
    TPtr<IServiceIndisponibiliteParticipantConseil> Participants;
    uint32_t Numero = 0;

    // The parent's SetUp comes first because Base and the council made at the end depend on it.
    void SetUp() override {
        TConseilsEssai::SetUp();
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceIndisponibiliteConseil>(&Liste, Base.get());
        ::Creer<TServiceIndisponibiliteParticipantConseil>(&Liste, Base.get());
        Conseils = Liste.GetService<IServiceIndisponibiliteConseil>();
        Participants = Liste.GetService<IServiceIndisponibiliteParticipantConseil>();
        Numero = ConseilDe(Conseil(0, APoser));
    }
    // Base is inherited and outlives the members of this class, Liste among them, so it has to let
    // go of the list here. The two service pointers are released before the list is emptied.
    void TearDown() override {
        Conseils.reset();
        Participants.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // The council's intervals, sorted.
    TIntervalles DuConseil(uint32_t AConseil) const {
        TIntervalles r;
        for (uint32_t n : Base->XiIndisponibiliteConseil->IndisponibilitesDeConseil(AConseil)) {
            const auto &i = Base->XiIndisponibiliteConseil->GetExistant(n);
            r.push_back({i.PlaceDebut, i.PlaceFin});
        }
        // Pairs sort by start, then by end, so the comparison does not depend on the order in
        // which the table hands out its rows.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Reads the rows of one professor in the fixture's session; the same number under another kind
    // of participant would not be found here.
    TIntervalles DuParticipant(uint32_t AParticipant) const {
        TIntervalles r;
        for (uint32_t n :
             Base->XiIndisponibiliteParticipantConseil->IndisposDuParticipantDansLaSession(
                 AParticipant, PC_Professeur, Session)) {
            const auto &i = Base->XiIndisponibiliteParticipantConseil->GetExistant(n);
            r.push_back({i.PlaceDebut, i.PlaceFin});
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    // Clears what the previous case left on the council, then creates the starting intervals.
    // Needed because one council serves the whole table of cases.
    void Remplacer(uint32_t AConseil, const TIntervalles &AIntervalles) {
        for (uint32_t n : Base->XiIndisponibiliteConseil->IndisponibilitesDeConseil(AConseil))
            Conseils->Supprimer(n);
        for (const auto &[d, f] : AIntervalles) {
            uint32_t cree = 0;
            Conseils->Creer(AConseil, d, f, cree);
        }
    }
};

// Adding merges with every interval met or touched; removing cuts and keeps the rest.
TEST_F(IndisponibilitesConseil, IntervallesFusionnesEtCoupes) {
    // Ajout chooses between adding and removing Debut to Fin. Adding 5 to 7 beside 8 to 10 gives 5
    // to 10, since 7 and 8 are neighbours, while 9 beside 5 to 6 stays apart because 7 and 8 are
    // free. Removing 6 to 9 from 5 to 6 and 9 to 12 leaves 5 to 5 and 10 to 12.
    const struct {
        const char *Cas;
        TIntervalles Avant;
        bool Ajout;
        uint32_t Debut, Fin;
        TIntervalles Apres;
    } cas[] = {
        {"touching before", {{8, 10}}, true, 5, 7, {{5, 10}}},
        {"touching after", {{5, 7}}, true, 8, 10, {{5, 10}}},
        {"over two", {{5, 6}, {9, 10}}, true, 3, 12, {{3, 12}}},
        {"bridging two", {{5, 6}, {9, 10}}, true, 7, 8, {{5, 10}}},
        {"inside", {{5, 10}}, true, 6, 7, {{5, 10}}},
        {"apart", {{5, 6}}, true, 9, 9, {{5, 6}, {9, 9}}},
        {"into nothing", {}, true, 0, 0, {{0, 0}}},
        {"middle removed", {{5, 10}}, false, 6, 7, {{5, 5}, {8, 10}}},
        {"both covered", {{5, 6}, {9, 10}}, false, 4, 12, {}},
        {"ends cut", {{5, 6}, {9, 12}}, false, 6, 9, {{5, 5}, {10, 12}}},
        {"touching none", {{5, 6}}, false, 7, 9, {{5, 6}}},
        {"exactly", {{5, 6}}, false, 5, 6, {}},
    };
    for (const auto &c : cas) {
        // Puts the name of the case in failure messages, as the assertions of the loop are shared
        // by the twelve cases.
        SCOPED_TRACE(c.Cas);
        Remplacer(Numero, c.Avant);
        if (c.Ajout)
            Conseils->AjouterAuConseil(Numero, c.Debut, c.Fin);
        else
            Conseils->EnleverAuConseil(Numero, c.Debut, c.Fin);
        EXPECT_EQ(DuConseil(Numero), c.Apres);
        // The participant's intervals follow the same rule.
        const uint32_t prof = Prof(QString::fromLatin1(c.Cas));
        for (const auto &[d, f] : c.Avant) {
            uint32_t cree = 0;
            Participants->Creer(Session, d, f, PC_Professeur, prof, cree);
        }
        if (c.Ajout)
            Participants->AjouterAuParticipantConseil(Session, PC_Professeur, prof, c.Debut, c.Fin);
        else
            Participants->EnleverAuParticipantConseil(Session, PC_Professeur, prof, c.Debut, c.Fin);
        EXPECT_EQ(DuParticipant(prof), c.Apres);
    }
}

TEST_F(IndisponibilitesConseil, FormesTableauParPlagesContigues) {
    const uint32_t autre = ConseilDe(Conseil(4, APoser));
    // Unsorted and with 4 given twice: the places have to be ordered and the duplicate dropped
    // before runs are formed. 3, 4 and 5 make one interval, 9 another.
    const uint32_t places[] = {9, 4, 3, 5, 4};
    // A null result means that no element failed; the test of EstErreur further down concerns a
    // result that does exist.
    EXPECT_FALSE(Conseils->AjouterAuConseilTableau(TCardinalDynArray{Numero, autre}, places,
                                                   OOT_ContinuerSiErreur));
    EXPECT_EQ(DuConseil(Numero), (TIntervalles{{3, 5}, {9, 9}}));
    EXPECT_EQ(DuConseil(autre), (TIntervalles{{3, 5}, {9, 9}}));
    // Removing 4 splits 3 to 5 into two single places, and removing 9 deletes the other interval.
    // Council 999 fails, but Numero is still treated because the mode continues after an error.
    const uint32_t enleves[] = {4, 9};
    const TPtr<IResultat> r = Conseils->EnleverAuConseilTableau(TCardinalDynArray{Numero, 999},
                                                                enleves, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(DuConseil(Numero), (TIntervalles{{3, 3}, {5, 5}}));

    // The participants' array form reports a failed participant by one of its rows in the
    // session, and cancelling on error takes back what the others got.
    const uint32_t a = Prof(QStringLiteral("A"));
    uint32_t ligne = 0;
    // An interval away from the places added; it has to come through the array calls unchanged.
    Participants->Creer(Session, 20, 20, PC_Professeur, a, ligne);
    EXPECT_FALSE(Participants->AjouterAuParticipantConseilTableau(
        Session, PC_Professeur, TCardinalDynArray{a}, places, OOT_AnnulerSiErreur));
    EXPECT_EQ(DuParticipant(a), (TIntervalles{{3, 5}, {9, 9}, {20, 20}}));
    // With an unknown session the call raises instead of returning a result; the check accepts any
    // standard exception, then verifies that the intervals are as before.
    EXPECT_THROW(Participants->AjouterAuParticipantConseilTableau(
                     999, PC_Professeur, TCardinalDynArray{a}, places, OOT_AnnulerSiErreur),
                 std::exception);
    EXPECT_EQ(DuParticipant(a), (TIntervalles{{3, 5}, {9, 9}, {20, 20}}));
}

// Missing owners and rows are refused before anything changes.
TEST_F(IndisponibilitesConseil, ProprietairesEtLignesManquants) {
    EXPECT_THROW(Conseils->AjouterAuConseil(999, 1, 2), EExceptionArticleInexistant);
    EXPECT_THROW(Conseils->EnleverAuConseil(0, 1, 2), EExceptionArticleInexistant);
    EXPECT_THROW(Conseils->ModifierPlaces(999, 1, 2), EExceptionArticleInexistant);
    EXPECT_THROW(Conseils->Supprimer(999), EExceptionArticleInexistant);
    EXPECT_THROW(Participants->AjouterAuParticipantConseil(999, PC_Professeur, 1, 1, 2),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Participants->DecalerSurModification(999, 1, 10), EExceptionArticleInexistant);
    // A shift of 0 days is accepted even for a missing row, whereas the line above, with 1 day, is
    // refused: the row matters only when there is something to move.
    EXPECT_NO_THROW(Participants->DecalerSurModification(999, 0, 10));
    EXPECT_EQ(Base->XiIndisponibiliteConseil->NombreArticles(), 0);
}

// A shift keeps the date and time of the interval; what would fall before place 0 is cut off,
// and an interval left with nothing goes.
TEST_F(IndisponibilitesConseil, DecalageParJoursEntiers) {
    // With 20 places a day, a positive number of days moves the interval earlier: 45 to 47 shifted
    // by 2 gives 5 to 7, and 5 to 7 shifted by -1 gives 25 to 27. Shifted by 1, 15 to 25 would be
    // -5 to 5 and is cut to 0 to 5, while 5 to 7 would end at -13 and disappears.
    const struct {
        const char *Cas;
        uint32_t Debut, Fin;
        int32_t Jours;
        bool Reste;
        uint32_t DebutApres, FinApres;
    } cas[] = {
        {"two days earlier", 45, 47, 2, true, 5, 7}, {"no shift", 45, 47, 0, true, 45, 47},
        {"one day later", 5, 7, -1, true, 25, 27},   {"cut at 0", 15, 25, 1, true, 0, 5},
        {"wholly before 0", 5, 7, 1, false, 0, 0},
    };
    const uint32_t prof = Prof(QStringLiteral("Décalé"));
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        uint32_t n = 0;
        Participants->Creer(Session, c.Debut, c.Fin, PC_Professeur, prof, n);
        // The last argument is the number of places in a day, the factor that turns days into
        // places.
        Participants->DecalerSurModification(n, c.Jours, 20);
        // Fatal on a mismatch, because the lines below read the row and must not do so when it is
        // missing.
        ASSERT_EQ(Base->XiIndisponibiliteParticipantConseil->Existe(n), c.Reste);
        if (!c.Reste) continue;
        const auto &i = Base->XiIndisponibiliteParticipantConseil->GetExistant(n);
        EXPECT_EQ(i.PlaceDebut, c.DebutApres);
        EXPECT_EQ(i.PlaceFin, c.FinApres);
        // Clears the place for the next case, which uses the same professor in the same session.
        // It comes after the checks because i refers to the row being deleted.
        Participants->Supprimer(n);
    }
}

} // namespace
