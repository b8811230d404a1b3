#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/GenreEchec.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "core/dates/Calendrier.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include <set>

struct TResoluteurCoursEssai : TResolutionEssai {
    uint32_t P1 = 0, P2 = 0, K1 = 0, K2 = 0;
    std::vector<uint32_t> CoursEcole;

    // Six courses over two teachers and two classes, each pair sharing a teacher or a class.
    void Ecole() {
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            P2 = Prof(QStringLiteral("Durand"));
            K1 = Classe(QStringLiteral("6A"));
            K2 = Classe(QStringLiteral("6B"));
            for (auto [p, k] :
                 {std::pair{P1, K1}, {P1, K2}, {P2, K1}, {P2, K2}, {P1, K1}, {P2, K2}})
                CoursEcole.push_back(CoursDe({{GProf, p}, {GClasse, k}}));
        });
        Ouvrir();
    }
    TypeEnsembleCardinal Ensemble(const std::vector<uint32_t> &ACours) const {
        return TypeEnsembleCardinal(std::span<const uint32_t>(ACours.data(), ACours.size()));
    }
};

// Every course is placed, none shares a resource with another at a place, each stands where
// its constraints allow it, and the violation check finds nothing.
TEST_F(TResoluteurCoursEssai, EcolePlaceeEntierement) {
    Ecole();
    TControleEssai controle(*Base);
    const TypeListeCardinal reste = Resoudre(Ensemble(CoursEcole), controle);
    EXPECT_EQ(reste.Count(), 0);
    for (uint32_t c : CoursEcole) EXPECT_EQ(Ligne(c).Etat, Pose) << c;
    EXPECT_TRUE(SansChevauchement(*Base));
    for (uint32_t c : CoursEcole) {
        TValeursPlaces v(JeuDeContraintesCoursAnnuel(*Base).ContexteCours()->InfoBase);
        const TypeCours ligne = Ligne(c);
        TPtr<ITransactionBase> tr = Base->DebuterTransaction(true);
        TypeCours depose = ligne;
        depose.Etat = APoser;
        Base->XiCours->Modifier(c, depose);
        JeuDeContraintesCoursAnnuel(*Base).DiagnosticCoursAPlaceUnique(
            TypeDateEffet(), c, ligne.DomaineCours, ligne.Place, v, {}, nullptr, false);
        EXPECT_TRUE(v.Possible(ligne.DomaineCours, int32_t(ligne.Place))) << c;
        tr->Rollback();
    }
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(false, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
}

// One course more than the teacher's ten places: it ends in failure with a kind, the others
// are placed.
TEST_F(TResoluteurCoursEssai, CoursEnTropEnEchec) {
    std::vector<uint32_t> cours;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        for (int i = 0; i < 11; ++i) cours.push_back(CoursDe({{GProf, P1}}));
    });
    Ouvrir();
    TControleEssai controle(*Base);
    Resoudre(Ensemble(cours), controle, 1, 2);
    int echecs = 0;
    for (uint32_t c : cours) {
        const TypeCours l = Ligne(c);
        if (l.Etat == EnEchec) {
            ++echecs;
            EXPECT_NE(l.RaisonEchec, Indetermine);
        } else {
            EXPECT_EQ(l.Etat, Pose) << c;
        }
    }
    EXPECT_EQ(echecs, 1);
    EXPECT_TRUE(SansChevauchement(*Base));
    // Its last search ran into the depth limit: some branch reached it.
    for (uint32_t c : cours)
        if (Ligne(c).Etat == EnEchec) {
            TypeRaisonInterruption derniere = cResolSucces;
            for (auto [item, raison] : controle.Fins)
                if (item == c) derniere = raison;
            EXPECT_EQ(derniere, cResolLimite);
        }
}

// Whatever the first width, a course that cannot be placed ends its search at the depth
// limit and leaves the base as it was.
TEST_F(TResoluteurCoursEssai, LargeursEtLimite) {
    std::vector<uint32_t> cours;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        for (int i = 0; i < 11; ++i) {
            cours.push_back(CoursDe({{GProf, P1}}));
            if (i < 10)
                Faux->Placer(TypeDateEffet(), cours.back(), uint32_t(i),
                             TypeGenrePeriode::SemaineAB, 0, Annee, {});
        }
    });
    Ouvrir();
    const auto avant = Instantane();
    for (int32_t largeur : {0, 1, 5}) {
        SCOPED_TRACE(largeur);
        TControleEssai controle(*Base);
        TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
        const TypeListeCardinal reste = TPasseResoluteur<TypePlacementVuz>::Lancer(
            {cours.back()}, placeur, controle, largeur, 2, nullptr);
        EXPECT_EQ(reste.Items(), TCardinalDynArray{cours.back()});
        ASSERT_FALSE(controle.Fins.empty());
        EXPECT_EQ(controle.Fins.back(), std::make_pair(cours.back(), cResolLimite));
        EXPECT_EQ(Instantane(), avant);
    }
}

// The same school run twice on two bases gives each course the same place.
TEST_F(TResoluteurCoursEssai, Reproductible) {
    Ecole();
    TControleEssai controle(*Base);
    Resoudre(Ensemble(CoursEcole), controle);
    const auto premier = Places();
    FermerContraintesCoursDeBase(*Base);
    Base = CreerBaseEcoleEssai();
    CoursEcole.clear();
    SetUp();
    Ecole();
    TControleEssai second(*Base);
    Resoudre(Ensemble(CoursEcole), second);
    EXPECT_EQ(Places(), premier);
}

// First fit fails: X takes place 0 first, the only place of Y; Y's search removes X, which
// goes to its second place. Without removals (MaxDepose 0) Y ends in failure.
TEST_F(TResoluteurCoursEssai, PremierChoixDefait) {
    struct Cas {
        int32_t MaxDepose;
        bool YPose;
    };
    for (const Cas &cas : {Cas{2, true}, Cas{0, false}}) {
        SCOPED_TRACE(cas.MaxDepose);
        uint32_t x = 0, y = 0, z = 0;
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            x = CoursDe({{GProf, P1}});
            y = CoursDe({{GProf, P1}});
            z = CoursDe({{GProf, P1}});
            Ouvertes(x, {0, 5});
            Ouvertes(y, {0});
        });
        Ouvrir();
        MaxDepose = cas.MaxDepose;
        CompteursSquelette = {};
        TControleEssai controle(*Base);
        TypeCompteursPlaceur compteurs;
        Resoudre(Ensemble({x, y, z}), controle, 1, 3, &compteurs);
        EXPECT_EQ(Ligne(y).Etat == Pose, cas.YPose);
        EXPECT_EQ(Ligne(x).Etat, Pose);
        EXPECT_EQ(Ligne(z).Etat, Pose);
        if (cas.YPose) {
            EXPECT_EQ(Ligne(y).Place, 0u);
            EXPECT_EQ(Ligne(x).Place, 5u);
            EXPECT_GE(compteurs.Deposes, 1);
            EXPECT_GE(CompteursSquelette.Rollbacks, 1);
        } else {
            EXPECT_EQ(Ligne(y).Etat, EnEchec);
            EXPECT_EQ(Ligne(y).RaisonEchec, AucuneSolution);
        }
        EXPECT_TRUE(SansChevauchement(*Base));
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
}

// A refused solution leaves the base in the node's situation and the next candidate is
// tried; a run interrupted at once returns nothing and leaves the base as it was.
TEST_F(TResoluteurCoursEssai, RefusEtInterruption) {
    Ecole();
    const auto avant = Instantane();
    {
        TControleEssai controle(*Base);
        std::vector<std::vector<TypeLigne>> vus;
        controle.Accepter = [&](const TCardinalDynArray &) {
            vus.push_back(Instantane());
            return 0;
        };
        const uint32_t un = CoursEcole[0];
        TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
        const TypeListeCardinal reste =
            TPasseResoluteur<TypePlacementVuz>::Lancer({un}, placeur, controle, 1, 1, nullptr);
        // Each refused solution was a different place of the course, from the same base.
        ASSERT_GE(vus.size(), 2u);
        std::set<uint32_t> places;
        for (const auto &v : vus)
            for (const TypeLigne &l : v)
                if (std::get<0>(l) == un) places.insert(std::get<2>(l));
        EXPECT_EQ(places.size(), vus.size());
        EXPECT_EQ(Instantane(), avant);
        EXPECT_EQ(reste.Count(), 0);
        EXPECT_EQ(controle.Fins.back().second, cResolPasseVide);
    }
    {
        TControleEssai controle(*Base);
        controle.Interrompre = [] { return true; };
        TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
        const TypeListeCardinal reste = TPasseResoluteur<TypePlacementVuz>::Lancer(
            TCardinalDynArray(CoursEcole.begin(), CoursEcole.end()), placeur, controle, 1, 3,
            nullptr);
        EXPECT_EQ(reste.Count(), 0);
        EXPECT_EQ(Instantane(), avant);
        ASSERT_FALSE(controle.Fins.empty());
        EXPECT_EQ(controle.Fins.back(), std::make_pair(0u, cResolAbort));
    }
}

// An exception raised while a final placement's transaction is open (here by the control
// object) goes to the caller and nothing of the pass stays in the base.
TEST_F(TResoluteurCoursEssai, ExceptionPendantPlacementFinal) {
    Ecole();
    const auto avant = Instantane();
    TControleEssai controle(*Base);
    controle.Accepter = [](const TCardinalDynArray &) -> int32_t {
        throw EErreurAnormale(QStringLiteral("refus du contrôle"));
    };
    TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
    EXPECT_THROW(TPasseResoluteur<TypePlacementVuz>::Lancer({CoursEcole[0]}, placeur, controle, 1,
                                                            3, nullptr),
                 EErreurAnormale);
    EXPECT_EQ(Instantane(), avant);
    // Through the driver the display inhibition is lifted on the way out.
    EXPECT_THROW(Resoudre(Ensemble(CoursEcole), controle), EErreurAnormale);
    EXPECT_FALSE(Base->Publisher().AffichageInhibe());
}

// Code 2 keeps the course in the list of courses worth another attempt.
TEST_F(TResoluteurCoursEssai, AmeliorationGardeLeCours) {
    Ecole();
    TControleEssai controle(*Base);
    controle.Reponse = 2;
    const uint32_t un = CoursEcole[0];
    TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
    const TypeListeCardinal reste =
        TPasseResoluteur<TypePlacementVuz>::Lancer({un}, placeur, controle, 1, 1, nullptr);
    EXPECT_EQ(reste.Items(), TCardinalDynArray{un});
    EXPECT_EQ(Ligne(un).Etat, Pose);
    EXPECT_EQ(controle.Fins.back(), std::make_pair(un, cResolSucces));
}

// A splittable course whose calendar holds only weeks 1 and 2 of the four asked: with
// splitting allowed, the part on weeks 3 and 4 is split off, marked for the user and excluded,
// and the course is placed on its two weeks; without, the course is placed as it is.
TEST_F(TResoluteurCoursEssai, SeparationDesSemainesHorsCalendrier) {
    for (const bool separer : {true, false}) {
        SCOPED_TRACE(separer);
        uint32_t c = 0;
        // A year of six weeks, so that the calendar's periods do not cover it.
        TEcoleCalculEssai::Annee(TMethodesCalendrier::EncoderDate(2026, 9, 7),
                                 TMethodesCalendrier::EncoderDate(2026, 10, 16));
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            const uint32_t calendrier =
                Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("C"), Personnalise, 1});
            for (const uint32_t p : {Periode(Semaines(1, 2)), Periode(Semaines(5, 6))})
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                    TypeRelationAlternancePeriodeCalendrierCalendrier{
                        0, OCRAPCC_Utilisateur,
                        Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), p, calendrier});
            c = CoursDe({{GProf, P1}});
            TypeCours r = Ligne(c);
            r.NumeroCalendrier = calendrier;
            r.Fractionnable = true;
            Base->XiCours->Modifier(c, r);
        });
        Ouvrir();
        TControleEssai controle(*Base);
        TypeEnsembleCardinal cours(std::span<const uint32_t>(&c, 1));
        TypeEnsembleCardinal exclus;
        ResoudreCoursParPasses(*Base, TypeDateEffet(), cours, Annee, false, 1, 3, Adaptateur(),
                               controle, exclus, separer, nullptr);
        EXPECT_EQ(cours.Items(), TCardinalDynArray{c});
        EXPECT_EQ(Ligne(c).Etat, Pose);
        const uint32_t bit = 1u << TXiCours::BitCoursMarque;
        if (separer) {
            ASSERT_EQ(exclus.Count(), 1);
            const uint32_t partie = exclus.Items()[0];
            EXPECT_NE(partie, c);
            EXPECT_EQ(Ligne(partie).DomainePotentiel, Semaines(3, 4));
            EXPECT_TRUE(Ligne(partie).Familles & bit);
            EXPECT_NE(Ligne(partie).Etat, Pose);
            EXPECT_EQ(Ligne(c).DomainePotentiel, Semaines(1, 2));
        } else {
            EXPECT_EQ(exclus.Count(), 0);
            EXPECT_EQ(Base->XiCours->NombreArticles(), 1);
            EXPECT_EQ(Ligne(c).DomainePotentiel, Annee);
        }
        EXPECT_FALSE(Ligne(c).Familles & bit);
        Recommencer();
    }
}

// The run enters the course service's bracket and the substitute service's lock for its
// whole length and leaves both, also when the control object raises.
TEST_F(TResoluteurCoursEssai, CrochetsDuRun) {
    Ecole();
    for (const bool lever : {false, true}) {
        SCOPED_TRACE(lever);
        TControleEssai controle(*Base);
        std::vector<std::pair<int32_t, int32_t>> pendant;
        controle.Accepter = [&](const TCardinalDynArray &) -> int32_t {
            pendant.emplace_back(Faux->NiveauResolution, Faux->VerrouAnnulations);
            if (lever) throw EErreurAnormale(QStringLiteral("refus du contrôle"));
            return 1;
        };
        if (lever)
            EXPECT_THROW(Resoudre(Ensemble(CoursEcole), controle), EErreurAnormale);
        else
            Resoudre(Ensemble(CoursEcole), controle);
        ASSERT_FALSE(pendant.empty());
        for (const auto &p : pendant) EXPECT_EQ(p, std::make_pair(1, 1));
        EXPECT_EQ(Faux->NiveauResolution, 0);
        EXPECT_EQ(Faux->VerrouAnnulations, 0);
    }
}

// With a tracer for every item, a run writes its passes, its choices, its steps and its
// transactions; with a tracer for one course, only the lines about that course.
TEST_F(TResoluteurCoursEssai, LignesDeTrace) {
    Ecole();
    const uint32_t premier = CoursEcole[0];
    auto contient = [](const QStringList &ALignes, const QString &ADebut) {
        for (const QString &l : ALignes)
            if (l.trimmed().startsWith(ADebut)) return true;
        return false;
    };
    {
        TControleEssai controle(*Base);
        controle.Trace = Creer<TTraceurItems>(std::set<int64_t>{-1});
        TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
        TPasseResoluteur<TypePlacementVuz>::Lancer({premier}, placeur, controle, 1, 1, nullptr);
        const QStringList &l = controle.Trace->Lignes;
        EXPECT_TRUE(contient(l, QStringLiteral("Début passe 0 (en largeur)")));
        EXPECT_TRUE(contient(l, QStringLiteral("Cherche à replacer cours %1").arg(premier)));
        EXPECT_TRUE(contient(l, QStringLiteral("* cours %1 posé").arg(premier)));
        EXPECT_TRUE(contient(l, QStringLiteral("trans ")));
    }
    {
        TControleEssai controle(*Base);
        controle.Trace = Creer<TTraceurItems>(std::set<int64_t>{int64_t(CoursEcole[1])});
        TPlaceurResoluteurCours placeur(*Base, TypeDateEffet(), Annee, false, Adaptateur(), false);
        TPasseResoluteur<TypePlacementVuz>::Lancer({premier}, placeur, controle, 1, 1, nullptr);
        EXPECT_EQ(controle.Trace->Lignes, QStringList());
    }
}
