#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/CalculServiceSubstitut.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/StatistiquesBase.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/OptionsResoluteur.h"
#include "calc/resolution/ResoluteurEchecs.h"
#include "core/objets/ObjetInterfacable.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Records the pass numbers shown.
class TProgressionEssai : public TObjetInterfacable, public IProgressionSolutionneur {
    TAV_INTERFACES(TProgressionEssai, TObjetInterfacable, IProgressionSolutionneur)
public:
    TProgressionEssai() : TObjetInterfacable(true) {}
    std::set<int32_t> Passes;
    bool Interrompre = false;
    std::function<void()> PendantUnePasse;
    bool InterruptionDemandee() override { return Interrompre; }
    void AfficherPasse(int32_t APasse, int32_t) override {
        if (!APasse) return;
        Passes.insert(APasse);
        if (PendantUnePasse) PendantUnePasse();
    }
    void AfficherCompteurs(const TypeCompteursSolutionneur &) override {}
    void CoursTraite() override {}
};

// Counts the clearings of the statistics engine.
class TStatistiquesEssai : public TObjetInterfacable, public IStatistiquesBase {
    TAV_INTERFACES(TStatistiquesEssai, TObjetInterfacable, IStatistiquesBase)
public:
    TStatistiquesEssai() : TObjetInterfacable(true) {}
    int32_t Effacements = 0;
    void ClearStats() override { ++Effacements; }
};

// Records the calculation brackets the substitute-course service is told of.
class TSubstitutsEssai : public TObjetInterfacable, public ICalculServiceSubstitut {
    TAV_INTERFACES(TSubstitutsEssai, TObjetInterfacable, ICalculServiceSubstitut)
public:
    TSubstitutsEssai() : TObjetInterfacable(true) {}
    std::vector<bool> Crochets; // true: a start
    void DebuterCalcul() override { Crochets.push_back(true); }
    void TerminerCalcul() override { Crochets.push_back(false); }
};

} // namespace

struct TResoluteurEchecsEssai : TResolutionEssai {
    uint32_t P1 = 0, C = 0, D = 0, E = 0;

    void SetUp() override {
        TResolutionEssai::SetUp();
        NiveauDeResolutionOptimisation().RevenirDefauts();
        OptionsResoluteur = DefautsOptionsResoluteur;
    }
    void TearDown() override {
        OptionsResoluteur = DefautsOptionsResoluteur;
        TResolutionEssai::TearDown();
    }
    void Poser(uint32_t ACours, uint32_t APlace) {
        Faux->Placer(TypeDateEffet(), ACours, APlace, TypeGenrePeriode::SemaineAB, 0, Annee, {});
    }
    // The run works on the courses of the extraction only.
    void EnEchec(uint32_t ACours, bool AExtrait = true) {
        TypeCours l = Base->XiCours->GetExistant(ACours);
        l.Etat = TypeEtatCours::EnEchec;
        l.RaisonEchec = Indetermine;
        l.EstExtrait = AExtrait;
        Base->XiCours->Modifier(ACours, l);
    }
    void Recommencer() {
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
    // C failed, its only place 2 held by D; D may go to 7; with AChaine, 7 is E's, which has
    // free places, so that D can move only one level deeper.
    void Ecole(bool AChaine) {
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            C = CoursDe({{GProf, P1}});
            D = CoursDe({{GProf, P1}});
            Ouvertes(C, {2});
            Ouvertes(D, {2, 7});
            Poser(D, 2);
            if (AChaine) {
                E = CoursDe({{GProf, P1}});
                Ouvertes(E, {7, 8, 9});
                Poser(E, 7);
            }
            EnEchec(C);
        });
        Ouvrir();
    }
};

// A failed course left out of the extraction is not the run's: over all courses it keeps its
// state and place, and the one in its way stays where it is.
TEST_F(TResoluteurEchecsEssai, EchecHorsExtractionIgnore) {
    Ecole(false);
    EnEchec(C, false);
    TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
    TypeEnsembleCardinal deplaces;
    ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {}, progression.get(), Annee,
                         {}, false, deplaces, 0, 0);
    EXPECT_EQ(Ligne(C).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(Ligne(D).Place, 2u);
    EXPECT_EQ(deplaces.Count(), 0);
}

// The failed course takes the place of the one in its way, which moves to its other place;
// over all courses and for the one course, through both names of the run.
TEST_F(TResoluteurEchecsEssai, EchecResoluEnUnePasse) {
    using TypeResultat = std::pair<bool, std::vector<TypeLigne>>;
    std::vector<TypeResultat> resultats;
    for (bool tous : {true, false})
        for (bool alias : {false, true}) {
            SCOPED_TRACE(testing::Message() << tous << alias);
            Ecole(false);
            NombreEchecsInitial() = 1;
            TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
            TypeEnsembleCardinal deplaces;
            const uint32_t numero = tous ? 0 : C;
            const bool r = alias
                               ? ResoudreEchecsParNiveaux(*Base, TypeDateEffet(), roResolutionCours,
                                                          {}, progression.get(), Annee, {}, false,
                                                          deplaces, numero, 0)
                               : ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {},
                                                      progression.get(), Annee, {}, false, deplaces,
                                                      numero, 0);
            EXPECT_TRUE(r);
            EXPECT_EQ(Ligne(C).Etat, Pose);
            EXPECT_EQ(Ligne(C).Place, 2u);
            EXPECT_EQ(Ligne(D).Place, 7u);
            EXPECT_TRUE(deplaces.Contains(C) && deplaces.Contains(D));
            EXPECT_EQ(progression->Passes, std::set<int32_t>{1});
            if (tous) {
                EXPECT_EQ(NombreEchecsInitial(), 0u);
            }
            EXPECT_TRUE(SansChevauchement(*Base));
            for (uint32_t c : {C, D}) {
                const TypeCours ligne = Ligne(c);
                TValeursPlaces v(JeuDeContraintesCoursAnnuel(*Base).ContexteCours()->InfoBase);
                TPtr<ITransactionBase> tr = Base->DebuterTransaction(true);
                TypeCours depose = ligne;
                depose.Etat = APoser;
                Base->XiCours->Modifier(c, depose);
                JeuDeContraintesCoursAnnuel(*Base).DiagnosticCoursAPlaceUnique(
                    TypeDateEffet(), c, ligne.DomaineCours, ligne.Place, v, {}, nullptr, false);
                EXPECT_TRUE(v.Possible(ligne.DomaineCours, int32_t(ligne.Place))) << c;
                tr->Rollback();
            }
            resultats.emplace_back(r, Instantane());
            Recommencer();
        }
    EXPECT_EQ(resultats[0], resultats[1]);
    EXPECT_EQ(resultats[2], resultats[3]);
}

// A failure at the depth limit is retried one level deeper unless the pass limit stops it;
// a failure without it is final after one pass, and so is one at the deepest level (the
// kind whose removals stop at depth 2 reaches the limit at every pass).
TEST_F(TResoluteurEchecsEssai, PassesEtLimiteDeProfondeur) {
    struct Cas {
        const char *nom;
        TypeResolutionOptimisation genre;
        bool chaine;
        bool impose;
        bool tous;
        int32_t passesMax;
        bool resultat;
        std::set<int32_t> passes;
        TypeRaisonEchec raison;
        int32_t limiteDeveloppeur = 0;
    };
    const std::set<int32_t> jusquAuPlusProfond{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Cas cas[] = {
        {"plus profond", roResolutionCours, true, false, false, 0, true, {1, 2}, Indetermine},
        {"une passe permise", roResolutionCours, true, false, false, 1, false, {1}, Indetermine},
        // The developer limit narrows the caller's, never widens it.
        {"dev 1, demandé 2", roResolutionCours, true, false, false, 2, false, {1}, Indetermine, 1},
        {"dev 1, aucune", roResolutionCours, true, false, false, 0, false, {1}, Indetermine, 1},
        {"dev 5, demandé 1", roResolutionCours, true, false, false, 1, false, {1}, Indetermine, 5},
        {"sans solution", roResolutionCours, false, true, false, 0, false, {1}, AucuneSolution},
        {"au plus profond, un cours", roResoluteurIntegreSolutionEchec, true, false, false, 0,
         false, jusquAuPlusProfond, AucuneSolution},
        {"au plus profond, tous les cours",
         roResoluteurIntegreSolutionEchec,
         true,
         false,
         true,
         0,
         false,
         {},
         AucuneSolution},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        Ecole(k.chaine);
        if (k.impose) {
            TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
            TypeCours l = Ligne(D);
            l.Etat = Impose;
            Base->XiCours->Modifier(D, l);
            t->Commit();
        }
        NombreEchecsInitial() = 1;
        OptionsResoluteur.limite_nb_passes = k.limiteDeveloppeur;
        TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
        TypeEnsembleCardinal deplaces;
        EXPECT_EQ(ResoudreCoursEnEchec(*Base, TypeDateEffet(), k.genre, {}, progression.get(),
                                       Annee, {}, false, deplaces, k.tous ? 0 : C, k.passesMax),
                  k.resultat);
        if (!k.tous) {
            EXPECT_EQ(progression->Passes, k.passes);
        }
        if (k.resultat) {
            EXPECT_EQ(Ligne(C).Place, 2u);
            EXPECT_EQ(Ligne(D).Place, 7u);
        } else {
            EXPECT_EQ(Ligne(C).Etat, TypeEtatCours::EnEchec);
            EXPECT_EQ(Ligne(C).RaisonEchec, k.raison);
            EXPECT_EQ(Ligne(D).Place, 2u);
        }
        EXPECT_TRUE(SansChevauchement(*Base));
        Recommencer();
    }
}

// A run over all courses works on the count of failed courses it is given, and leaves the
// count it ends with for the next run; a known failure reason is forgotten at its start.
TEST_F(TResoluteurEchecsEssai, CompteDesEchecsEtRaisonsConnues) {
    struct Cas {
        const char *nom;
        uint32_t initial;
        TypeRaisonEchec raisonAvant;
        std::set<int32_t> passes;
        TypeEtatCours etat;
    };
    const Cas cas[] = {
        {"aucun échec annoncé", 0, Indetermine, {}, TypeEtatCours::EnEchec},
        {"raison connue oubliée", 1, AucuneSolution, {1}, Pose},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        Ecole(false);
        {
            TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
            TypeCours l = Ligne(C);
            l.RaisonEchec = k.raisonAvant;
            Base->XiCours->Modifier(C, l);
            t->Commit();
        }
        NombreEchecsInitial() = k.initial;
        TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
        TypeEnsembleCardinal deplaces;
        EXPECT_TRUE(ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {},
                                         progression.get(), Annee, {}, false, deplaces, 0, 0));
        EXPECT_EQ(progression->Passes, k.passes);
        EXPECT_EQ(Ligne(C).Etat, k.etat);
        EXPECT_EQ(NombreEchecsInitial(), k.etat == Pose ? 0u : 1u);
        Recommencer();
    }
}

// Over all courses the failed courses are tried in the order of the course table's state
// index, simple courses before fathers whatever their numbers.
TEST_F(TResoluteurEchecsEssai, OrdreDesCoursEnEchec) {
    uint32_t pere = 0;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        const uint32_t p2 = Prof(QStringLiteral("Durand"));
        pere = Pere(1, Annee);
        Lier(Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1), GProf, p2, Annee);
        C = CoursDe({{GProf, P1}});
        Ouvertes(pere, {4});
        Ouvertes(C, {2});
        EnEchec(pere);
        EnEchec(C);
    });
    Ouvrir();
    ASSERT_LT(pere, C);
    NombreEchecsInitial() = 2;
    TypeEnsembleCardinal deplaces;
    const QString texte = LignesTracees(MasqueTrace(tcResoluteur), [&] {
        ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {}, nullptr, Annee, {},
                             false, deplaces, 0, 1);
    });
    const auto essai = [&](uint32_t ACours) {
        return texte.indexOf(
            QStringLiteral("~~~~~~ Résoluteur appelé pour cours en échec %1, passe 1").arg(ACours));
    };
    ASSERT_GE(essai(C), 0) << texte.toStdString();
    ASSERT_GE(essai(pere), 0) << texte.toStdString();
    EXPECT_LT(essai(C), essai(pere));
}

// A course still to place that the run gives up on is set in failure by the run itself; a
// stopped run answers false while its course is not placed and leaves the rows as they were.
TEST_F(TResoluteurEchecsEssai, CoursAbandonneOuRunInterrompu) {
    struct Cas {
        const char *nom;
        bool aPoser;
        bool impose;
        bool interrompu;
        bool tous;
        TypeEtatCours etat;
        TypeRaisonEchec raison;
    };
    const Cas cas[] = {
        {"à poser, sans solution", true, true, false, false, TypeEtatCours::EnEchec,
         AucuneSolution},
        {"à poser, interrompu", true, false, true, false, APoser, Indetermine},
        {"en échec, interrompu", false, false, true, false, TypeEtatCours::EnEchec, Indetermine},
        {"tous, interrompu", false, false, true, true, TypeEtatCours::EnEchec, Indetermine},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        Ecole(false);
        {
            TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
            if (k.impose) {
                TypeCours l = Ligne(D);
                l.Etat = Impose;
                Base->XiCours->Modifier(D, l);
            }
            if (k.aPoser) {
                TypeCours l = Ligne(C);
                l.Etat = APoser;
                Base->XiCours->Modifier(C, l);
            }
            t->Commit();
        }
        NombreEchecsInitial() = 1;
        const auto avant = Instantane();
        TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
        progression->Interrompre = k.interrompu;
        TypeEnsembleCardinal deplaces;
        EXPECT_FALSE(ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResoluteurIntegreSolutionEchec,
                                          {}, progression.get(), Annee, {}, false, deplaces,
                                          k.tous ? 0 : C, 1));
        EXPECT_EQ(Ligne(C).Etat, k.etat);
        EXPECT_EQ(Ligne(C).RaisonEchec, k.raison);
        if (k.interrompu) {
            EXPECT_EQ(Instantane(), avant);
        }
        Recommencer();
    }
}

// With the profiling traces on, a run over all courses writes its profiles by depth (the
// course moved in the way counts at depth 2) and by pass between their two lines, and leaves
// no by-level profile behind; a run for one course writes none.
TEST_F(TResoluteurEchecsEssai, ProfilsDuResoluteur) {
    for (bool tous : {true, false}) {
        SCOPED_TRACE(tous);
        Ecole(false);
        NombreEchecsInitial() = 1;
        TypeEnsembleCardinal deplaces;
        bool r = false;
        const QString texte =
            LignesTracees(MasqueTrace(tcProfilage) | MasqueTrace(tcResoluteur), [&] {
                r = ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {}, nullptr,
                                         Annee, {}, false, deplaces, tous ? 0 : C, 0);
            });
        EXPECT_TRUE(r);
        EXPECT_EQ(ProfilResoluteurParNiveau(), nullptr);
        EXPECT_TRUE(texte.contains(
            QStringLiteral("~~~~~~ Résoluteur appelé pour cours en échec %1, passe 1").arg(C)));
        EXPECT_TRUE(texte.contains(QStringLiteral("~~~~~~ Echec résolu pour cours %1").arg(C)));
        const QStringList profils = {QStringLiteral("---------- Profils résoluteur ----------"),
                                     QStringLiteral("Profilage résoluteur par niveau :"),
                                     QStringLiteral(" 2 : total"),
                                     QStringLiteral("Profilage différentiel résoluteur par niveau"),
                                     QStringLiteral("Profilage résoluteur par passe :"),
                                     QStringLiteral(" 1 : total"),
                                     QStringLiteral("---------- fin profils ----------")};
        qsizetype depuis = 0;
        for (const QString &ligne : profils) {
            const qsizetype i = texte.indexOf(ligne, depuis);
            EXPECT_EQ(i >= 0, tous) << ligne.toStdString() << "\n" << texte.toStdString();
            if (i >= 0) depuis = i;
        }
        EXPECT_FALSE(texte.contains(QStringLiteral("corrompu"))) << texte.toStdString();
        Recommencer();
    }
}

// A run holds off the deferred processing of its kind and stands as the user's current
// operation while it lasts, tells the substitute-course service a calculation runs, gives the
// current list kind back, clears the statistics of the timetables once it is over, and over
// all courses refreshes the current list when its option asks for it.
TEST_F(TResoluteurEchecsEssai, CrochetsDeLInterface) {
    struct TRetour {
        ~TRetour() {
            CrochetsAffichage() = {};
            OptionsParGenreListe = {};
            GenreListeCourante = 0;
        }
    } retour;
    for (bool tous : {true, false}) {
        SCOPED_TRACE(tous);
        Ecole(false);
        NombreEchecsInitial() = 1;
        std::vector<std::pair<int32_t, bool>> differes;
        int32_t rafraichissements = 0;
        CrochetsAffichage().TraitementDiffere = [&](int32_t AGenre, bool ADebut) {
            differes.emplace_back(AGenre, ADebut);
        };
        CrochetsAffichage().RafraichirAffichageListe = [&](bool) {
            ++rafraichissements;
            return true;
        };
        GenreListeCourante = 2;
        OptionsParGenreListe[2] = true;
        TypeOperationCours pendant = opcNulle;
        TPtr<TStatistiquesEssai> statistiques = Creer<TStatistiquesEssai>();
        Base->DictionnaireExtensions().AjouterExtension(
            IStatistiquesBase::IID,
            TPtr<IInterface>(static_cast<IStatistiquesBase *>(statistiques.get())));
        TPtr<TSubstitutsEssai> substituts = Creer<TSubstitutsEssai>();
        Base->DictionnaireExtensions().AjouterExtension(
            ICalculServiceSubstitut::IID,
            TPtr<IInterface>(static_cast<ICalculServiceSubstitut *>(substituts.get())));
        int32_t effacementsPendant = -1;
        std::vector<bool> crochetsPendant;
        TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
        progression->PendantUnePasse = [&] {
            pendant = TOperationUtilisateur::OperationEnCours();
            effacementsPendant = statistiques->Effacements;
            crochetsPendant = substituts->Crochets;
            GenreListeCourante = 5;
        };
        TypeEnsembleCardinal deplaces;
        EXPECT_TRUE(ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {},
                                         progression.get(), Annee, {}, false, deplaces,
                                         tous ? 0 : C, 0));
        EXPECT_EQ(differes, (std::vector<std::pair<int32_t, bool>>{{7, true}, {7, false}}));
        EXPECT_EQ(pendant, opcResoluteur);
        EXPECT_EQ(TOperationUtilisateur::OperationEnCours(), opcNulle);
        EXPECT_EQ(GenreListeCourante, 2);
        EXPECT_EQ(crochetsPendant, std::vector<bool>{true});
        EXPECT_EQ(substituts->Crochets, (std::vector<bool>{true, false}));
        EXPECT_EQ(effacementsPendant, 0);
        EXPECT_EQ(statistiques->Effacements, 1);
        EXPECT_EQ(rafraichissements, tous ? 1 : 0);
        Recommencer();
    }
}

// The move to the best place under both names; a course already there stays.
TEST_F(TResoluteurEchecsEssai, PlacerCoursAMeilleurePlace) {
    std::vector<std::pair<bool, std::vector<TypeLigne>>> resultats;
    for (bool alias : {false, true}) {
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            C = CoursDe({{GProf, P1}});
            D = CoursDe({{GProf, P1}});
            Poser(C, 0);
            Poser(D, 3);
        });
        Ouvrir();
        const auto avant = Instantane();
        EXPECT_FALSE(alias ? AmeliorerPlaceCours(*Base, TypeDateEffet(), C, Annee)
                           : PlacerCoursAMeilleurePlace(*Base, TypeDateEffet(), C, Annee));
        EXPECT_EQ(Instantane(), avant);
        const bool r = alias ? AmeliorerPlaceCours(*Base, TypeDateEffet(), D, Annee)
                             : PlacerCoursAMeilleurePlace(*Base, TypeDateEffet(), D, Annee);
        EXPECT_TRUE(r);
        EXPECT_EQ(Ligne(D).Place, 5u);
        resultats.emplace_back(r, Instantane());
        Recommencer();
    }
    EXPECT_EQ(resultats[0], resultats[1]);
}

// The step-by-step listing finds the free place and the place whose course moves, and
// leaves the base as it was; too few moves allowed gives nothing.
TEST_F(TResoluteurEchecsEssai, SolutionsPasAPas) {
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        C = CoursDe({{GProf, P1}});
        D = CoursDe({{GProf, P1}});
        Ouvertes(C, {2, 7});
        Ouvertes(D, {2, 3});
        Poser(D, 2);
    });
    Ouvrir();
    const auto avant = Instantane();
    TypeSolutionsPasAPas solutions;
    EXPECT_TRUE(RechercherSolutionsPasAPas(*Base, TypeDateEffet(), C, Annee, 1, {}, {}, false,
                                           solutions, nullptr));
    std::set<std::pair<uint32_t, uint32_t>> vues;
    for (const TypePlaceEtQuinzaineAvecGenants &s : solutions) {
        vues.emplace(s.Place, s.NombreGenants);
        if (s.NombreGenants) {
            EXPECT_EQ(s.ListeGenants, TypeEnsembleCardinal{D});
        }
    }
    EXPECT_EQ(vues, (std::set<std::pair<uint32_t, uint32_t>>{{7, 0}, {2, 1}}));
    EXPECT_EQ(Instantane(), avant);

    EXPECT_FALSE(RechercherSolutionsPasAPas(*Base, TypeDateEffet(), C, Annee, 0, {D, 5, 6}, {},
                                            false, solutions, nullptr));
    EXPECT_TRUE(solutions.empty());
    EXPECT_EQ(Instantane(), avant);
}

namespace {

class TProgressionOptimiseurEssai : public TObjetInterfacable, public IProgressionOptimiseur {
    TAV_INTERFACES(TProgressionOptimiseurEssai, TObjetInterfacable, IProgressionOptimiseur)
public:
    TProgressionOptimiseurEssai() : TObjetInterfacable(true) {}
    QStringList Textes;
    TypeOperationCours Operation = opcNulle;
    bool InterruptionDemandee() override { return false; }
    void AfficherTexte(const QString &ATexte) override {
        Textes.append(ATexte);
        Operation = TOperationUtilisateur::OperationEnCours();
    }
    void SetPosition(int32_t) override {}
    void SetMinimum(int32_t) override {}
    void SetMaximum(int32_t) override {}
    void Avancer(int32_t) override {}
    void NotifierModification() override {}
};

} // namespace

// Place and arrange, the user's current operation while it runs: a free place is taken at the
// first attempt; a place held by a movable course moves it; a place held by an imposed course
// is refused and nothing changes.
TEST_F(TResoluteurEchecsEssai, PlacerEtAmenager) {
    struct Cas {
        const char *nom;
        uint32_t place;
        bool impose;
        bool resultat;
    };
    const Cas cas[] = {
        {"place libre", 4, false, true},
        {"cours mobile", 3, false, true},
        {"cours imposé", 3, true, false},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            C = CoursDe({{GProf, P1}});
            D = CoursDe({{GProf, P1}});
            Ouvertes(D, {3, 8});
            Poser(C, 0);
            Poser(D, 3);
            if (k.impose) {
                TypeCours l = Base->XiCours->GetExistant(D);
                l.Etat = Impose;
                Base->XiCours->Modifier(D, l);
            }
        });
        Ouvrir();
        const auto avant = Instantane();
        TPtr<TProgressionOptimiseurEssai> progression = Creer<TProgressionOptimiseurEssai>();
        EXPECT_EQ(PlacerEtAmenagerCours(*Base, TypeDateEffet(), C, k.place,
                                        TypeGenrePeriode::SemaineAB, Annee, progression.get(),
                                        false),
                  k.resultat);
        ASSERT_FALSE(progression->Textes.isEmpty());
        EXPECT_EQ(progression->Textes.front(), QStringLiteral("2e niveau de recherche"));
        EXPECT_EQ(progression->Operation, opcPlaceAmenager);
        if (k.resultat) {
            EXPECT_EQ(progression->Textes.size(), 1);
            EXPECT_EQ(Ligne(C).Place, k.place);
            EXPECT_EQ(Ligne(D).Place, k.place == 3 ? 8u : 3u);
        } else {
            EXPECT_EQ(Instantane(), avant);
        }
        EXPECT_TRUE(SansChevauchement(*Base));
        EXPECT_EQ(NiveauDeResolutionOptimisation().UsageEnCours(), roAucun);
        Recommencer();
    }
}
