/*
 * Checks how a meeting's legal guardians are replaced, detached, separated and reunited, and when
 * the meeting keeps its place in the session, loses it or is deleted. The fixture builds a test
 * database with one session, and its helper writes meetings through the table objects, so a case
 * can start from states such as a guardian placed twice at one time. The service is then called
 * through Direct and the result read back from the tables. Where nothing may change, two snapshots
 * of the database are compared and must show no difference.
 */
#include "services/rencontres/ServiceRencontreDirect.h"

#include "services/rencontres/ServicesRencontresEssai.h"
#include "services/support/InstantaneBase.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/HorlogeEssai.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationRencontreResponsable.h"

#include "data/transactions/TransactionBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A session from 17:00 for two hours; pupil E with his first and second legal guardians R1
// and R2, teachers P and Q.
struct TEssaiResponsablesDeRencontres : ::testing::Test {
    // Members are built in this order: the tools, the services and the numbered rows below take
    // Base, and Direct refers into Services, so Base stays first and Services before Direct.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    IServiceRencontreDirect &Direct = *Services.Direct;
    uint32_t Session = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    uint32_t P = Outils.Professeur();
    uint32_t Q = Outils.Professeur();
    uint32_t E = Outils.Eleve();
    uint32_t R1 = Outils.Responsable();
    uint32_t R2 = Outils.Responsable();

    // The last argument is the guardian's rank for the pupil, 1 for R1 and 2 for R2; separating
    // and reuniting depend on who is first and who is second.
    TEssaiResponsablesDeRencontres() {
        Outils.Parente(E, R1, 1);
        Outils.Parente(E, R2, 2);
    }

    // A meeting of E (or AEleve) with the teacher, placed at APlace unless it is 1440, with
    // those guardians.
    uint32_t Rencontre(uint32_t AProfesseur, std::vector<uint32_t> AResponsables,
                       uint32_t APlace = TServiceRencontreDirect::PlaceNonPlacee,
                       uint32_t ASession = 0, uint32_t AEleve = 0) {
        // Session and E are members and can't be default arguments, so 0 stands for them here.
        TypeRencontre r =
            Outils.Nouvelle(ASession ? ASession : Session, AEleve ? AEleve : E, AProfesseur);
        r.Place = APlace;
        r.Duree = 15;
        // The state follows the place: 1440 gives APoser, and a minute such as 1020 gives Pose.
        r.Etat = APlace == TServiceRencontreDirect::PlaceNonPlacee ? APoser : Pose;
        const uint32_t n = Base->XiRencontre->Creer(r);
        // Guardians are rows of their own that refer to the meeting's number, so the meeting has
        // to be created first.
        for (const uint32_t g : AResponsables) Outils.Assister(n, g);
        return n;
    }
    // Sorted, so a comparison doesn't depend on the order in which the table returns the
    // guardians; expected lists must be ascending too.
    TCardinalDynArray Responsables(uint32_t ARencontre) const {
        TCardinalDynArray r =
            Base->XiRelationRencontreResponsable->ResponsablesDeRencontre(ARencontre);
        std::sort(r.begin(), r.end());
        return r;
    }
    bool EstPlacee(uint32_t ARencontre) const { return Base->XiRencontre->EstPlacee(ARencontre); }
    // E's meetings in the session, ascending, each as its guardians.
    std::vector<TCardinalDynArray> ResponsablesDesRencontres() const {
        TCardinalDynArray rencontres = Base->XiRencontre->RencontresDEleveDansSession(E, Session);
        std::sort(rencontres.begin(), rencontres.end());
        std::vector<TCardinalDynArray> r;
        for (const uint32_t m : rencontres) r.push_back(Responsables(m));
        return r;
    }
};

// The new guardian is free at the meeting's place, busy there with another teacher, or
// the meeting is not placed.
struct CasRemplacer {
    const char *Nom;
    bool Placee;
    bool NouveauOccupe;
    // Whether the meeting still has its place once the guardian is replaced; when it has, the
    // place must be the same 1020.
    bool PlaceeApres;
};

TEST_F(TEssaiResponsablesDeRencontres, RemplacerSurUneRencontreDeposeSiLeNouveauNePeutVenir) {
    // In the busy case the new guardian already has a meeting at 1020, so the replaced meeting,
    // also at 1020, takes him but loses its place. The unplaced case shows that being busy doesn't
    // prevent the replacement itself.
    const CasRemplacer cas[] = {
        {"libre", true, false, true},
        {"occupé", true, true, false},
        {"non placée", false, true, false},
    };
    for (const CasRemplacer &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new guardian each round, so a meeting given to him in an earlier case can't make him
        // busy in this one.
        const uint32_t n = Outils.Responsable();
        const uint32_t m =
            Rencontre(P, {R1}, c.Placee ? 1020 : TServiceRencontreDirect::PlaceNonPlacee);
        // Another teacher and another pupil, so the guardian is all that this meeting shares with
        // the one under test.
        if (c.NouveauOccupe) Rencontre(Q, {n}, 1020, 0, Outils.Eleve());
        Direct.RemplacerResponsableDeRencontre(m, R1, n);
        EXPECT_EQ(Responsables(m), TCardinalDynArray{n});
        EXPECT_EQ(EstPlacee(m), c.PlaceeApres);
        if (c.PlaceeApres) {
            EXPECT_EQ(Base->XiRencontre->PlaceDeRencontre(m), 1020u);
        }
    }
}

TEST_F(TEssaiResponsablesDeRencontres, RemplacerSansLAncienNeFaitRienEtRefuseUnNouveauAbsent) {
    const uint32_t m = Rencontre(P, {R1}, 1020);
    // Taken once and used for both comparisons below: neither the calls that do nothing nor the
    // one that is refused may leave a trace.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // Neither the meeting nor the guardians are looked at when the old one is not there.
    Direct.RemplacerResponsableDeRencontre(m, R2, 999);
    Direct.RemplacerResponsableDeRencontre(999, R1, R2);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // A new guardian naming no row is refused before the meeting is unplaced.
    EXPECT_THROW(Direct.RemplacerResponsableDeRencontre(m, R1, 999), EExceptionArticleInexistant);
    // The meeting is still at 1020 with R1, which shows that the refusal came before any write.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiResponsablesDeRencontres, RemplacerAVenirLaisseAujourdhuiEtLePasse) {
    // The sessions of the test day are held on 10 November 2021.
    const THorlogeEssai horloge(JourEssai(2021, 11, 10) + 14.0 / 24);
    TypeSessionRencontre s = Base->XiSessionRencontre->GetExistant(Session);
    // Makes a session like the fixture's on another day of November, with a label of its own.
    const auto session = [&](int32_t AJour) {
        s.Libelle = u"Jour "_s + QString::number(AJour);
        s.Jour = JourEssai(2021, 11, AJour);
        return Base->XiSessionRencontre->Creer(s);
    };
    const uint32_t passee = Rencontre(P, {R1, R2}, 1020, session(9));
    const uint32_t aujourdhui = Rencontre(P, {R1}, 1020, Session);
    const uint32_t avenir = Rencontre(P, {R1, R2}, 1020, session(11));
    // Later than today and with R1 as well, but for another pupil: the replacement must stay
    // within E's meetings.
    const uint32_t autreEleve = Rencontre(P, {R1}, 1020, session(12), Outils.Eleve());
    const uint32_t n = Outils.Responsable();
    Direct.RemplacerResponsableAVenirDEleve(E, R1, n);
    EXPECT_EQ(Responsables(passee), (TCardinalDynArray{R1, R2}));
    EXPECT_EQ(Responsables(aujourdhui), TCardinalDynArray{R1});
    // R2 isn't the one replaced and must remain beside the new guardian.
    TCardinalDynArray attendu{R2, n};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Responsables(avenir), attendu);
    EXPECT_EQ(Responsables(autreEleve), TCardinalDynArray{R1});

    // An unknown pupil, 0 as the old guardian and an unknown new guardian are each refused. The
    // calls are held as functions so that one loop can check them all.
    const std::function<void()> refuses[] = {
        [&] { Direct.RemplacerResponsableAVenirDEleve(999, R1, n); },
        [&] { Direct.RemplacerResponsableAVenirDEleve(E, 0, n); },
        [&] { Direct.RemplacerResponsableAVenirDEleve(E, R1, 999); },
    };
    for (const auto &appel : refuses) EXPECT_THROW(appel(), EExceptionArticleInexistant);
}

// The meeting's guardians, the number given, and whether the meeting stays with which
// guardians.
struct CasDetacher {
    const char *Nom;
    std::vector<int> Responsables; // indices into {R1, R2, autre}
    int Donne;                     // index, or -1 for 0
    // False when the call is expected to delete the meeting itself rather than take a guardian off
    // it.
    bool Reste;
    // Indices as in Responsables; not read when the meeting is deleted.
    std::vector<int> Apres;
};

// With a single guardian the meeting is deleted whichever valid number is given, even another
// guardian's or 0. With two, the one named is detached and the meeting stays; a third who doesn't
// attend changes nothing. A meeting without guardians stays as it is.
TEST_F(TEssaiResponsablesDeRencontres, SupprimerOuDetacherSelonLesResponsables) {
    const uint32_t autre = Outils.Responsable();
    // The order gives the indices used in the cases: 0 is R1, 1 is R2 and 2 is the guardian who
    // attends none of these meetings.
    const uint32_t numeros[] = {R1, R2, autre};
    const CasDetacher cas[] = {
        {"seul responsable, lui", {0}, 0, false, {}},
        {"seul responsable, un autre", {0}, 1, false, {}},
        {"seul responsable, 0", {0}, -1, false, {}},
        {"deux, l'un", {0, 1}, 0, true, {1}},
        {"deux, un troisième", {0, 1}, 2, true, {0, 1}},
        {"sans responsable", {}, 0, true, {}},
    };
    for (const CasDetacher &c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<uint32_t> g;
        for (const int i : c.Responsables) g.push_back(numeros[i]);
        const uint32_t m = Rencontre(P, g);
        Direct.SupprimerOuDetacherResponsable(m, c.Donne < 0 ? 0 : numeros[c.Donne]);
        ASSERT_EQ(Base->XiRencontre->Existe(m), c.Reste);
        // A deleted meeting has no guardians left to compare.
        if (!c.Reste) continue;
        TCardinalDynArray attendu;
        for (const int i : c.Apres) attendu.append(numeros[i]);
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(Responsables(m), attendu);
    }
    // A lone guardian's meeting would go for 0 or for any existing guardian, so its survival below
    // shows that an unknown number is refused before the deletion.
    const uint32_t m = Rencontre(P, {R1});
    EXPECT_THROW(Direct.SupprimerOuDetacherResponsable(m, 999), EExceptionArticleInexistant);
    EXPECT_THROW(Direct.SupprimerOuDetacherResponsable(999, R1), EExceptionArticleInexistant);
    EXPECT_TRUE(Base->XiRencontre->Existe(m));
}

TEST_F(TEssaiResponsablesDeRencontres, SupprimerOuDetacherTableau) {
    // One call has two outcomes for R1: this meeting, where he is alone, is deleted, and the
    // shared one just loses him and keeps R2.
    const uint32_t seul = Rencontre(P, {R1});
    const uint32_t partagee = Rencontre(Q, {R1, R2});
    const TCardinalDynArray tableau{seul, partagee};
    // All or nothing: a missing meeting undoes the others.
    const TCardinalDynArray avecAbsente{seul, 999, partagee};
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The missing number stands between two valid meetings, so work done on either side of it
    // would show in the comparison that follows.
    EXPECT_ANY_THROW(
        Direct.SupprimerOuDetacherResponsableTableau(avecAbsente, R1, OOT_AnnulerSiErreur));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    Direct.SupprimerOuDetacherResponsableTableau(tableau, R1, OOT_AnnulerSiErreur);
    EXPECT_FALSE(Base->XiRencontre->Existe(seul));
    EXPECT_EQ(Responsables(partagee), TCardinalDynArray{R2});
}

TEST_F(TEssaiResponsablesDeRencontres, SeparerCopieChaqueRencontreDuPremierPourLeSecond) {
    const uint32_t matiere = MatiereEssai(*Base, u"MATH"_s);
    // The joint meeting is placed and has a subject, to tell what the original keeps from what the
    // copy receives.
    const uint32_t ensemble = Rencontre(P, {R1, R2}, 1020);
    uint32_t ligne = 0;
    Services.Liste.GetService<IServiceRelationRencontreMatiere>()->Creer(ensemble, matiere, ligne);
    // R1 attends this one alone, and R2 is still expected to get a copy of it, because the
    // separation covers the pupil's meetings with the first guardian and not just the joint one.
    const uint32_t premierSeul = Rencontre(Q, {R1});
    Direct.SeparerResponsablesDElevePourSession(E, Session);

    EXPECT_EQ(Responsables(ensemble), TCardinalDynArray{R1});
    // The original keeps its place at 1020 with R1; the copies for R2 start unplaced.
    EXPECT_TRUE(EstPlacee(ensemble));
    EXPECT_EQ(Responsables(premierSeul), TCardinalDynArray{R1});
    // One unplaced copy for R2 of each, with its subjects.
    const TCardinalDynArray deR2 =
        Base->XiRelationRencontreResponsable->RencontresDeResponsablePourEleveDansSession(R2, E,
                                                                                          Session);
    ASSERT_EQ(deR2.size(), 2);
    std::vector<uint32_t> professeurs;
    for (const uint32_t c : deR2) {
        EXPECT_EQ(Responsables(c), TCardinalDynArray{R2});
        EXPECT_FALSE(EstPlacee(c));
        const uint32_t p = Base->XiRencontre->ProfesseurDeRencontre(c);
        professeurs.push_back(p);
        // P's meeting was given one subject and Q's none, so the copies must have 1 and 0.
        EXPECT_EQ(Base->XiRelationRencontreMatiere->MatieresDeRencontre(c, true).size(),
                  p == P ? 1 : 0);
    }
    std::sort(professeurs.begin(), professeurs.end());
    // The copies come in no promised order, hence the sort; the expected list relies on P, created
    // first, having the lower number.
    EXPECT_EQ(professeurs, (std::vector<uint32_t>{P, Q}));
}

// Nothing to separate: not a row written, not even a transaction level opened.
TEST_F(TEssaiResponsablesDeRencontres, SeparerSansRencontreADeuxNeFaitRien) {
    int32_t niveaux = 0;
    // Called as transaction levels open, which makes it a counter; it returns a null pointer
    // because it has no information to attach.
    const int32_t fournisseur = Base->AjouterFournisseurInfosTransaction([&](ITransactionBase &) {
        ++niveaux;
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    });
    const auto separer = [&](uint32_t AEleve) {
        // Reset here, after the preparation has run, so that levels opened while creating the
        // meetings aren't counted.
        niveaux = 0;
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        Direct.SeparerResponsablesDElevePourSession(AEleve, Session);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
        EXPECT_EQ(niveaux, 0);
    };
    // First no meeting at all, then R1 alone with P and R2 alone with Q. Neither has both
    // guardians in one meeting, so no copy is made.
    const std::function<void()> preparations[] = {
        [&] {},
        [&] {
            Rencontre(P, {R1});
            Rencontre(Q, {R2});
        },
    };
    for (const auto &preparer : preparations) {
        preparer();
        separer(E);
    }
    // With one legal guardian only there are none to separate.
    const uint32_t seul = Outils.Eleve();
    // R2 attends the meeting below without being this pupil's guardian, so two people present
    // aren't enough: the pupil needs a second legal guardian.
    Outils.Parente(seul, R1, 1);
    Rencontre(P, {R1, R2}, TServiceRencontreDirect::PlaceNonPlacee, 0, seul);
    separer(seul);
    // The count sees the level of a separation that has work.
    niveaux = 0;
    // A joint meeting for E at last gives the separation work. Without this check the zeros above
    // would also pass if the counter were never called.
    Rencontre(P, {R1, R2});
    Direct.SeparerResponsablesDElevePourSession(E, Session);
    EXPECT_GE(niveaux, 1);
    // The counter is a local captured by reference and Base outlives the test body, so the
    // function is removed before the variable goes.
    Base->RemplacerFournisseurInfosTransaction(fournisseur, {});
    EXPECT_THROW(Direct.SeparerResponsablesDElevePourSession(999, Session),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Direct.SeparerResponsablesDElevePourSession(E, 999), EExceptionArticleInexistant);
}

// Both guardians have a meeting with the same teacher: the two become one, and it is the first
// guardian's that survives.
TEST_F(TEssaiResponsablesDeRencontres, ReunirGardeLePremierQuiAUneRencontre) {
    // R1's and R2's meetings with P: R2's goes, R1's receives him.
    const uint32_t deR1 = Rencontre(P, {R1});
    const uint32_t deR2 = Rencontre(P, {R2});
    Direct.ReunirResponsablesDElevePourSession(E, Session);
    EXPECT_FALSE(Base->XiRencontre->Existe(deR2));
    EXPECT_EQ(Responsables(deR1), (TCardinalDynArray{std::min(R1, R2), std::max(R1, R2)}));
}

TEST_F(TEssaiResponsablesDeRencontres, ReunirQuandSeulLeSecondADesRencontres) {
    // With R1 having no meeting of E's, R2's are kept and R1 is added to them, instead of the
    // other way round.
    const uint32_t libre = Rencontre(P, {R2}, 1020);
    // Meetings last 15 minutes, so this one runs from 1040 to 1055 and collides with R1's other
    // meeting, while the one from 1020 to 1035 doesn't.
    const uint32_t genee = Rencontre(Q, {R2}, 1040);
    // R1 is busy at 1040 with another pupil's teacher.
    const uint32_t autre = Outils.Eleve();
    Rencontre(Outils.Professeur(), {R1}, 1040, 0, autre);
    Direct.ReunirResponsablesDElevePourSession(E, Session);
    const TCardinalDynArray deux{std::min(R1, R2), std::max(R1, R2)};
    EXPECT_EQ(Responsables(libre), deux);
    EXPECT_EQ(Responsables(genee), deux);
    EXPECT_TRUE(EstPlacee(libre));
    // R1 joins even where he is busy; the meeting gives up its place rather than its second
    // guardian.
    EXPECT_FALSE(EstPlacee(genee));
}

TEST_F(TEssaiResponsablesDeRencontres, ReunirSansSecondResponsableNeChangeRien) {
    const uint32_t seul = Outils.Eleve();
    Outils.Parente(seul, R1, 1);
    // The first guardian has a meeting, so it is the lack of a second one that leaves nothing to
    // do.
    Rencontre(P, {R1}, TServiceRencontreDirect::PlaceNonPlacee, 0, seul);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Direct.ReunirResponsablesDElevePourSession(seul, Session);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_THROW(Direct.ReunirResponsablesDElevePourSession(999, Session),
                 EExceptionArticleInexistant);
}

} // namespace
