#include "services/resolution/EcolePlacementEssai.h"
#include "services/support/InstantaneBase.h"

#include "services/cours/APICoursNormal.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TResolutionServicesEssai : ::testing::Test {
    std::unique_ptr<TEcolePlacementEssai> Ecole = std::make_unique<TEcolePlacementEssai>();
    TBaseEcoleEssai &Base = *Ecole->Base;

    // The hand-made school, unplaced, the calculation objects opened.
    void Preparer() {
        Ecole->RemplirEcoleEssai();
        Ecole->ToutDeposer();
        Ecole->OuvrirCalcul();
    }
    // Every placed course of AP is possible at its own place, as a fresh evaluation of it
    // there says with the course taken out.
    void ChaqueCoursPossibleASaPlace(TEcolePlacementEssai &AEcole) {
        TBaseViVur &b = *AEcole.Base;
        for (uint32_t c : AEcole.AP) {
            const TypeCours ligne = b.XiCours->GetExistant(c);
            if (ligne.Etat != Pose) continue;
            TValeursPlaces v(JeuDeContraintesCoursAnnuel(b).ContexteCours()->InfoBase);
            const TPtr<ITransactionBase> tr = b.DebuterTransaction(true);
            TypeCours depose = ligne;
            depose.Etat = APoser;
            b.XiCours->Modifier(c, depose);
            JeuDeContraintesCoursAnnuel(b).DiagnosticCoursAPlaceUnique(
                TypeDateEffet(), c, ligne.DomaineCours, ligne.Place, v, {}, nullptr, false);
            EXPECT_TRUE(v.Possible(ligne.DomaineCours, int32_t(ligne.Place)))
                << "course " << c << " at " << ligne.Place;
            tr->Rollback();
        }
    }
    // Per course, in the order the school made them: state, place, weeks.
    static std::vector<std::tuple<int, uint32_t, uint64_t>>
    Places(const TEcolePlacementEssai &AEcole) {
        std::vector<std::tuple<int, uint32_t, uint64_t>> r;
        for (uint32_t n : AEcole.Tous) {
            const TypeCours c = AEcole.Base->XiCours->GetExistant(n);
            r.emplace_back(int(c.Etat), c.Place, c.DomaineCours.Valeur);
        }
        return r;
    }
};

} // namespace

// The hand-made timetable keeps every rule: the plain row check accepts it and each course is
// possible at its place; the row check refuses each kind of shared resource.
TEST_F(TResolutionServicesEssai, EmploiDuTempsFaitMain) {
    Ecole->RemplirEcoleEssai();
    Ecole->OuvrirCalcul();
    EXPECT_TRUE(SansRessourcePartagee(Base));
    ChaqueCoursPossibleASaPlace(*Ecole);

    // Course (by its row of the school) moved to the place of another.
    struct Cas {
        const char *nom;
        size_t Cours;
        uint32_t Place;
        bool Partage;
    };
    const Cas cas[] = {
        {"one teacher", 0, 5, true},                    // MAT C1 onto MAT C2 (T1, R3)
        {"a class and its half", 19, 4, true},          // PHY C1a onto MAT C1
        {"a group and a half", 23, 2, true},            // EPS G (C1a, C2a) onto ANG C1
        {"a room of a full room group", 25, 7, true},   // R1 beside both rooms of GS
        {"a child at its father's place", 21, 8, true}, // T5, C2a and R1 with the child
        {"a free place", 23, 19, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        FaireEtAnnuler(Base, [&] {
            const uint32_t n = Ecole->AP[c.Cours];
            TypeCours r = Base.XiCours->GetExistant(n);
            r.Place = c.Place;
            Base.XiCours->Modifier(n, r);
            EXPECT_EQ(SansRessourcePartagee(Base), !c.Partage);
        });
    }
}

// Through the course facade, the placement and violation services: every course placed, no
// resource shared, each course possible at its place.
TEST_F(TResolutionServicesEssai, EcolePlaceeParLesServices) {
    Preparer();
    ASSERT_NE(dynamic_cast<TAPICoursNormal *>(AccesServiceCours(Base).get()), nullptr);
    TControlePlacementEssai controle(Base);
    Ecole->Placer(controle);
    Ecole->ResoudreEchecs();
    for (uint32_t c : Ecole->AP) {
        const TypeCours l = Base.XiCours->GetExistant(c);
        EXPECT_EQ(l.Etat, Pose) << c << " failure " << int(l.RaisonEchec);
    }
    EXPECT_TRUE(SansRessourcePartagee(Base));
    ChaqueCoursPossibleASaPlace(*Ecole);
}

// With violation management on and T1's maximum tightened to one place a day, relaxable: the
// run records violations, and the stored violations agree with the timetable, before and
// after their rebuild.
TEST_F(TResolutionServicesEssai, ViolationsCoherentes) {
    Ecole->RemplirEcoleEssai();
    Ecole->ToutDeposer();
    Ecole->Construire([&] {
        for (uint32_t p : Base.XiProfesseur->TousLesNumeros()) {
            const TypeProfesseur prof = Base.XiProfesseur->GetExistant(p);
            if (prof.Nom != QStringLiteral("T1")) continue;
            TypeContraintesProfesseur c =
                Base.XiContraintesProfesseur->GetExistant(prof.NumeroContraintes);
            c.MaxHeuresParJour = 1;
            Base.XiContraintesProfesseur->Modifier(prof.NumeroContraintes, c);
        }
    });
    Ecole->OuvrirCalcul();
    TJeuDAssouplissements &jeu = *JeuDAssouplissements(Base);
    jeu.MettreSeuilsParDefaut();
    int relachees = 0;
    for (int32_t i = 0; i < jeu.Count(); ++i)
        if (!jeu.Element(i)->EstPseudo() && jeu.Element(i)->Genre() == aspMaxHoraireProf) {
            jeu.Element(i)->SetActif(true);
            ++relachees;
        }
    ASSERT_EQ(relachees, 1);
    TGestionViolationsDeBase &gestion = *GestionViolationsDeBase(Base);
    gestion.Activer(true);
    ASSERT_TRUE(Base.ParametresCalculateur->GetViolationsActives());

    TControlePlacementEssai controle(Base);
    Ecole->Placer(controle);
    // Six places of T1 on four days, one excess allowed: a course may be left failed by the
    // driver, with its reason.
    for (uint32_t c : Ecole->NonPlaces()) {
        const TypeCours l = Base.XiCours->GetExistant(c);
        EXPECT_EQ(l.Etat, EnEchec) << c;
        EXPECT_NE(l.RaisonEchec, Indetermine) << c;
    }
    Ecole->ResoudreEchecs();
    // The resolver's last pass leaves no course still to try: each keeps a reason.
    for (uint32_t c : Ecole->NonPlaces()) {
        const TypeCours l = Base.XiCours->GetExistant(c);
        EXPECT_EQ(l.Etat, EnEchec) << c;
        EXPECT_NE(l.RaisonEchec, Indetermine) << c;
    }
    EXPECT_LE(Ecole->NonPlaces().size(), 1u);
    EXPECT_TRUE(SansRessourcePartagee(Base));
    EXPECT_GT(Base.XiViolation->NombreArticles(), 0);
    EXPECT_TRUE(gestion.VerifierCoherenceXis(false, false))
        << gestion.Incoherences().join(u'\n').toStdString();
    EXPECT_TRUE(gestion.VerifierCoherenceXis(true, false))
        << gestion.Incoherences().join(u'\n').toStdString();
}

namespace {

// Takes the base's snapshot as each course's pass begins.
struct TControleInstantanes : TControlePlacementEssai {
    using TControlePlacementEssai::TControlePlacementEssai;
    TInstantaneBase AvantPasse;
    int32_t Passes = 0;
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {
        AvantPasse = TInstantaneBase::Prendre(Base);
        ++Passes;
    }
};

} // namespace

// A stop asked half-way leaves the base as it was before the interrupted pass; a second run
// from there places the rest.
TEST_F(TResolutionServicesEssai, InterruptionPuisReprise) {
    int64_t questions = 0;
    {
        TEcolePlacementEssai entiere;
        entiere.RemplirEcoleEssai();
        entiere.ToutDeposer();
        entiere.OuvrirCalcul();
        TControlePlacementEssai controle(*entiere.Base);
        controle.InterrompreApres = INT64_MAX;
        entiere.Placer(controle);
        questions = controle.Questions;
    }
    ASSERT_GT(questions, 2);
    Preparer();
    TControleInstantanes controle(Base);
    controle.InterrompreApres = questions / 2;
    Ecole->Placer(controle);
    ASSERT_GT(controle.Passes, 1);
    EXPECT_EQ(TInstantaneBase::Difference(controle.AvantPasse, TInstantaneBase::Prendre(Base)),
              QString());
    const size_t restants = Ecole->NonPlaces().size();
    EXPECT_GT(restants, 0u);
    EXPECT_LT(restants, Ecole->AP.size());

    TControlePlacementEssai suite(Base);
    Ecole->Placer(suite);
    Ecole->ResoudreEchecs();
    EXPECT_TRUE(Ecole->NonPlaces().empty());
    EXPECT_TRUE(SansRessourcePartagee(Base));
}

// The same school placed on two bases: every course at the same place and weeks.
TEST_F(TResolutionServicesEssai, Reproductible) {
    Preparer();
    TControlePlacementEssai controle(Base);
    Ecole->Placer(controle);
    Ecole->ResoudreEchecs();
    TEcolePlacementEssai autre;
    autre.RemplirEcoleEssai();
    autre.ToutDeposer();
    autre.OuvrirCalcul();
    TControlePlacementEssai controleAutre(*autre.Base);
    autre.Placer(controleAutre);
    autre.ResoudreEchecs();
    EXPECT_EQ(Places(*Ecole), Places(autre));
}
