#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/transactions/TransactionBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

using TypeConflits = std::map<uint32_t, TypeDomaine>;

// The small school of the pupil queries (three weeks, 6A and 6B halved, group G of 6A and
// B1). 6A gets a second partition L1 / L2: Anne in L1 all year, Bruno in L2 in week 1 and
// David in L2 from week 3, so A2 and L2 share pupils on Mondays of weeks 1 and 3 only.
struct TConflitsEssai : TElevesEssai {
    TRequetesCoursDeRessource &R = *Base->RequetesCoursDeRessource;
    const TypeDateEffet Annee = TypeDateEffet::MakeAnnuel;
    const TypeDomaine Toutes = Semaines(1, 3);
    uint32_t L1 = 0, L2 = 0, T = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        const uint32_t langues = CreerPartition(A, GAPDedoublementManuel);
        L1 = CreerPartie(A, langues, u"L1"_s);
        L2 = CreerPartie(A, langues, u"L2"_s);
        Lier(Anne, GR::PartieDivision, L1, Debut, Fin);
        Lier(Bruno, GR::PartieDivision, L2, Debut, J(2018, 9, 9));
        Lier(David, GR::PartieDivision, L2, J(2018, 9, 17), Fin);
        T = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    }
    void TearDown() override { OptionsDizudo.ElevesParSemaineDansConflits = false; }

    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) {
            ACours.Place = 0; // Monday
            ACours.Etat = Pose;
            if (AModifier) AModifier(ACours);
        });
    }
    uint32_t Relier(uint32_t ACours, GR AGenre, uint32_t ARessource,
                    TypeDomaine ADomaine = DomainePlein) {
        return LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }
    uint32_t SansJour() const { return Base->ParametresGrille->GetPlacesParCycle(); }

    TypeConflits Conflits(uint32_t ACours, uint32_t APlace, TypeDomaine ADomaine,
                          TypeEnsembleStatut AStatuts = {EnseignementNormal},
                          bool AHorsPotentiel = false, bool AFamilleSalles = false) {
        QList<TypeRelationCoursRessource> lignes{TypeRelationCoursRessource{}};
        R.RelationsEnConflitAvecCours(lignes, Annee, ACours, AStatuts, APlace, ADomaine,
                                      AFamilleSalles, AHorsPotentiel);
        TypeConflits res;
        uint32_t precedente = 0;
        for (const TypeRelationCoursRessource &l : lignes) {
            EXPECT_LT(precedente, l.Ident) << "ascending, each once";
            precedente = l.Ident;
            EXPECT_EQ(l.NumeroCours,
                      Base->XiRelationCoursRessource->GetExistant(l.Ident).NumeroCours);
            res[l.Ident] = l.DomaineRelation;
        }
        return res;
    }
};

} // namespace

// The same resource in another course conflicts over the weeks both hold it; the course's own
// relations come back too. A room of several relations is walked over their united weeks.
TEST_F(TConflitsEssai, MemeRessource) {
    const uint32_t S = Base->XiSalle->Creer(TypeSalle{0, u"S"_s, 1, 0, 0, false, {}, 0});
    const uint32_t c1 = Cours(), c2 = Cours(), c3 = Cours();
    const uint32_t t1 = Relier(c1, GR::Professeur, T),
                   t2 = Relier(c2, GR::Professeur, T, Semaines(1, 10));
    const uint32_t s1 = Relier(c1, GR::Salle, S, Semaines(1, 10)),
                   s1b = Relier(c1, GR::Salle, S, Semaines(20, 30)),
                   s3 = Relier(c3, GR::Salle, S, Semaines(5, 25));
    EXPECT_EQ(Conflits(c1, SansJour(), DomainePlein),
              (TypeConflits{{t1, DomainePlein},
                            {t2, Semaines(1, 10)},
                            {s1, Semaines(1, 10)},
                            {s1b, Semaines(20, 30)},
                            {s3, Semaines(5, 10) + Semaines(20, 25)}}));
    // Cut to the asked weeks.
    EXPECT_EQ(Conflits(c2, 0, Semaines(8, 40)),
              (TypeConflits{{t1, Semaines(8, 10)}, {t2, Semaines(8, 10)}}));
    // Another status is not a conflict.
    EXPECT_TRUE(Conflits(c2, 0, DomainePlein, {EnseignementHistorique}).empty());
}

// A part's class and linked parts are its cousins, and a class's parts; groups are skipped
// on the course's side, and a course of groups alone has no conflict; nor has a missing one.
TEST_F(TConflitsEssai, Cousines) {
    Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, B1, B2, false});
    const uint32_t deB1 = Cours(), deB = Cours(), deB2 = Cours(), deA = Cours(), deG = Cours();
    const uint32_t rB1 = Relier(deB1, GR::PartieDivision, B1), rB = Relier(deB, GR::Classe, B),
                   rB2 = Relier(deB2, GR::PartieDivision, B2, Semaines(2, 3));
    Relier(deA, GR::Classe, A);
    Relier(deG, GR::Groupe, G);
    for (const bool parSemaine : {false, true}) {
        OptionsDizudo.ElevesParSemaineDansConflits = parSemaine;
        // On Monday the class and its part, and two linked parts, share pupils every week.
        for (const uint32_t place : {0u, SansJour()})
            EXPECT_EQ(Conflits(deB1, place, Toutes),
                      (TypeConflits{{rB1, Toutes}, {rB, Toutes}, {rB2, Semaines(2, 3)}}))
                << place << parSemaine;
    }
    EXPECT_EQ(Conflits(deB, 0, Toutes),
              (TypeConflits{{rB1, Toutes}, {rB, Toutes}, {rB2, Semaines(2, 3)}}));
    EXPECT_TRUE(Conflits(deG, 0, Toutes).empty());
    EXPECT_TRUE(Conflits(999, 0, Toutes).empty());
}

// Two parts linked only by their pupils: given a day, a replacement course or statuses keep
// the weeks they share pupils on it; a normal course keeps every week once they share one;
// without a day nothing is taken away.
TEST_F(TConflitsEssai, ElevesEnCommun) {
    const uint32_t normal = Cours(), remplacement = Cours([](TypeCours &ACours) {
                                         ACours.StatutCours = EnseignementRemplacement;
                                     });
    const uint32_t deL2 = Cours(), deL1 = Cours([](TypeCours &ACours) { ACours.Place = 12; });
    Relier(normal, GR::PartieDivision, A2);
    Relier(remplacement, GR::PartieDivision, A2);
    const uint32_t rL2 = Relier(deL2, GR::PartieDivision, L2);
    const uint32_t rL1 = Relier(deL1, GR::PartieDivision, L1);
    const TypeEnsembleStatut normaux{EnseignementNormal},
        avecRemplacements{EnseignementNormal, EnseignementRemplacement};
    const TypeDomaine semaines1et3 = Semaines(1, 1) + Semaines(3, 3);
    const TypeConflits normaux0 = Conflits(normal, 0, Toutes);
    EXPECT_EQ(normaux0.at(rL2), Toutes);
    EXPECT_FALSE(normaux0.contains(rL1)) << "no pupil of L1 in A2";
    for (const bool parSemaine : {false, true}) {
        OptionsDizudo.ElevesParSemaineDansConflits = parSemaine;
        EXPECT_EQ(Conflits(normal, 0, Toutes, avecRemplacements).at(rL2), semaines1et3);
        EXPECT_EQ(Conflits(remplacement, 0, Toutes, normaux).at(rL2), semaines1et3);
        EXPECT_EQ(Conflits(remplacement, SansJour(), Toutes, normaux).at(rL2), Toutes);
    }
}

// With the outside-potential flag the weeks asked outside the course's potential count for
// every resource, whatever its relation's weeks.
TEST_F(TConflitsEssai, HorsPotentiel) {
    const uint32_t c1 = CreerCours(*Base, Semaines(1, 30)), c2 = Cours();
    const uint32_t t1 = Relier(c1, GR::Professeur, T, Semaines(1, 30)),
                   t2 = Relier(c2, GR::Professeur, T);
    EXPECT_EQ(Conflits(c1, SansJour(), DomainePlein).at(t2), Semaines(1, 30));
    EXPECT_EQ(Conflits(c1, SansJour(), DomainePlein, {EnseignementNormal}, true),
              (TypeConflits{{t1, Semaines(1, 30)}, {t2, DomainePlein}}));
}

// The children of a father other than B, over the parts linked to B's parts (not B's parts
// themselves), within the domain.
TEST_F(TConflitsEssai, FilsAvecPartiesLiees) {
    Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, B1, B2, false});
    const uint32_t pere = Cours([](TypeCours &ACours) { ACours.Parente = CoursPere; });
    const auto fils = [&] {
        return Cours([&](TypeCours &ACours) {
            ACours.Parente = CoursFils;
            ACours.NumeroCoursPere = pere;
        });
    };
    const uint32_t b = fils(), f1 = fils(), f2 = fils();
    Relier(b, GR::PartieDivision, B1, Semaines(1, 20));
    const uint32_t r1 = Relier(f1, GR::PartieDivision, B2, Semaines(10, 40));
    Relier(f2, GR::PartieDivision, B1);
    Relier(f2, GR::Classe, B);
    QList<TypeRelationCoursRessource> lignes;
    R.RelationsDesFilsAvecPartiesLiees(lignes, pere, b, Semaines(1, 30));
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].Ident, r1);
    EXPECT_EQ(lignes[0].NumeroCours, f1);
    EXPECT_EQ(lignes[0].DomaineRelation, Semaines(10, 20));
    EXPECT_TRUE(R.RelationsDesFilsAvecPartiesLiees(lignes, pere, b, Semaines(25, 30)).isEmpty());
}

// On one day: a course placed on another day is left out, not one still to place, nor a
// sibling of the course, which a trial may move with its father.
TEST_F(TConflitsEssai, MemeJourSeulement) {
    const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
    const uint32_t lundi = Cours(), lundiBis = Cours([](TypeCours &C) { C.Place = 1; });
    const uint32_t mardi = Cours([&](TypeCours &C) { C.Place = ppj; });
    const uint32_t aPoser = Cours([&](TypeCours &C) {
        C.Place = ppj;
        C.Etat = APoser;
    });
    const uint32_t pere = Cours([&](TypeCours &C) {
        C.Place = ppj;
        C.Parente = CoursPere;
    });
    const auto fils = [&] {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &C) {
            C.Parente = CoursFils;
            C.NumeroCoursPere = pere;
        });
    };
    const uint32_t f1 = fils(), f2 = fils();
    for (const uint32_t c : {lundi, lundiBis, mardi, aPoser, f1, f2}) Relier(c, GR::Professeur, T);
    const auto cours = [&](uint32_t ACours, uint32_t APlace) {
        QList<TypeRelationCoursRessource> lignes;
        R.RelationsCoursRessourceEnConflit(lignes, Annee, ACours, {EnseignementNormal}, APlace,
                                           DomainePlein, false, false);
        QList<uint32_t> r;
        for (const TypeRelationCoursRessource &l : lignes) r << l.NumeroCours;
        return r;
    };
    EXPECT_EQ(cours(lundi, 0), (QList<uint32_t>{lundi, lundiBis, aPoser}));
    EXPECT_EQ(cours(lundi, SansJour()), (QList<uint32_t>{lundi, lundiBis, mardi, aPoser, f1, f2}));
    // A child tried on Monday keeps its sibling, placed on Tuesday with their father.
    EXPECT_EQ(cours(f1, 0), (QList<uint32_t>{lundi, lundiBis, aPoser, f1, f2}));
    // The unfiltered query keeps every day.
    QList<TypeRelationCoursRessource> tous;
    R.RelationsEnConflitAvecCours(tous, Annee, lundi, {EnseignementNormal}, 0, DomainePlein, false,
                                  false);
    EXPECT_EQ(tous.size(), 6);
}

// The day filter read through the relations sorted by day answers what the query without a
// day answers less the relations of courses placed on another day (and, given a length, on
// none of the places asked), on a drawn school: fathers and placed or unplaced children,
// replacement and history courses, a teacher twice in a course and a room of two
// occurrences, unplaced courses; and it stays so as courses move, change length or status,
// lose their father, gain or lose relations, and as a transaction is rolled back.
TEST_F(TConflitsEssai, JourDuCoursCommeSansJourFiltre) {
    const uint32_t ppj = std::max(Base->ParametresGrille->GetPlacesParJour(), 1u);
    const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
    ASSERT_GE(ppc / ppj, 3u) << "several days to filter";
    const uint32_t T2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Léa"_s));
    const uint32_t S = Base->XiSalle->Creer(TypeSalle{0, u"S"_s, 1, 0, 0, false, {}, 0});
    const uint32_t M = Base->XiSalle->Creer(TypeSalle{0, u"M"_s, 2, 0, 0, false, {}, 0});
    const std::vector<std::pair<GR, uint32_t>> ressources{
        {GR::Professeur, T},      {GR::Professeur, T2},     {GR::Classe, A},
        {GR::Classe, B},          {GR::PartieDivision, A1}, {GR::PartieDivision, A2},
        {GR::PartieDivision, B1}, {GR::PartieDivision, L2}, {GR::Salle, S},
        {GR::Salle, M},           {GR::Groupe, G}};
    std::mt19937 alea(20261230);
    const auto tirage = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    const auto semaines = [&] {
        const uint32_t debut = 1 + tirage(3);
        return tirage(4) == 0 ? DomainePlein : Semaines(debut, debut + tirage(4 - debut));
    };
    const TypeEtatCours etats[] = {Pose, Pose, Impose, APoser, EnEchec};
    const TypeStatutCours statuts[] = {EnseignementNormal, EnseignementNormal, EnseignementNormal,
                                       EnseignementRemplacement, EnseignementHistorique};
    const auto relier = [&](uint32_t ACours) {
        for (uint32_t k = 1 + tirage(3); k > 0; --k) {
            const auto &[genre, numero] = ressources[tirage(uint32_t(ressources.size()))];
            Relier(ACours, genre, numero, semaines());
        }
    };
    std::vector<uint32_t> cours, peres;
    std::map<uint32_t, std::vector<uint32_t>> filsDe;
    for (int i = 0; i < 40; ++i) {
        const bool pere = i % 8 == 0;
        const uint32_t c = Cours([&](TypeCours &C) {
            C.Place = tirage(ppc - 1);
            C.Etat = etats[tirage(5)];
            C.StatutCours = pere ? EnseignementNormal : statuts[tirage(5)];
            C.Parente = pere ? CoursPere : CoursSimple;
            C.DomaineCours = DomainePlein;
            C.Duree = 1 + tirage(2);
        });
        cours.push_back(c);
        if (pere) {
            peres.push_back(c);
            for (uint32_t f = 2 + tirage(2); f > 0; --f) {
                const uint32_t fils = CreerCours(*Base, DomainePlein, [&](TypeCours &C) {
                    C.Parente = CoursFils;
                    C.NumeroCoursPere = c;
                    C.Place = tirage(2);
                    C.Duree = 1 + tirage(2);
                    C.Etat = etats[tirage(5)];
                    C.StatutCours = statuts[tirage(5)];
                });
                relier(fils);
                cours.push_back(fils);
                filsDe[c].push_back(fils);
            }
        } else
            relier(c);
    }
    Relier(cours[1], GR::Professeur, T, Semaines(1, 2));
    Relier(cours[1], GR::Professeur, T, Semaines(2, 3));

    // The day's rule, and the places' with a length, read off the tables.
    const auto gardee = [&](uint32_t ACours, uint32_t ACousin, uint32_t APlace, uint32_t ADuree) {
        const TypeCours *c = Base->XiCours->Get(ACousin);
        const TypeCours *etudie = Base->XiCours->Get(ACours);
        if (ACousin == ACours || !c) return true;
        const uint32_t pere = etudie->Parente == CoursFils ? etudie->NumeroCoursPere : 0;
        if (c->Parente == CoursFils &&
            (c->NumeroCoursPere == ACours || (pere != 0 && c->NumeroCoursPere == pere) ||
             !Base->XiCours->Get(c->NumeroCoursPere)))
            return true;
        const TypeEtatCours etat = Base->XiCours->GetEtat(ACousin);
        if (etat != Pose && etat != Impose) return true;
        const uint32_t p = Base->XiCours->GetPlace(ACousin);
        if (p / ppj != APlace / ppj) return false;
        return ADuree == 0 || (p < APlace + ADuree && p + c->Duree > APlace);
    };
    using TypeLignes = std::vector<std::tuple<uint32_t, uint32_t, TypeDomaine>>;
    int gardees = 0, ecartees = 0, horsPlaces = 0;
    const auto comparer = [&](const char *AEtape) {
        for (const uint32_t c : cours) {
            if (!Base->XiCours->Get(c)) continue;
            const TypeCours &r = Base->XiCours->GetExistant(c);
            const bool orphelin = r.Parente == CoursFils && !Base->XiCours->Get(r.NumeroCoursPere);
            const uint32_t places[] = {(orphelin ? r.Place : Base->XiCours->GetPlace(c)) % ppc,
                                       tirage(ppc)};
            for (const uint32_t place : places)
                for (const uint32_t duree : {0u, 1u, 2u})
                    for (const TypeEnsembleStatut &s :
                         {TypeEnsembleStatut{EnseignementNormal},
                          TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                                             EnseignementHistorique}})
                        for (const bool parSemaine : {false, true}) {
                            OptionsDizudo.ElevesParSemaineDansConflits = parSemaine;
                            QList<TypeRelationCoursRessource> lignes;
                            TypeLignes attendues, obtenues;
                            // A child of a missing father may raise when its place is read:
                            // both forms then raise.
                            bool erreurAttendue = false, erreurObtenue = false;
                            try {
                                R.RelationsEnConflitAvecCours(lignes, Annee, c, s, place, Toutes,
                                                              true, true);
                                for (const TypeRelationCoursRessource &l : lignes) {
                                    const bool g = gardee(c, l.NumeroCours, place, duree);
                                    (g ? gardees : ecartees)++;
                                    if (!g && duree != 0 && gardee(c, l.NumeroCours, place, 0))
                                        ++horsPlaces;
                                    if (g)
                                        attendues.emplace_back(l.Ident, l.NumeroCours,
                                                               l.DomaineRelation);
                                }
                            } catch (const EExceptionArticleInexistant &) {
                                erreurAttendue = true;
                            }
                            try {
                                R.RelationsCoursRessourceEnConflit(lignes, Annee, c, s, place,
                                                                   Toutes, true, true, duree);
                                for (const TypeRelationCoursRessource &l : lignes)
                                    obtenues.emplace_back(l.Ident, l.NumeroCours,
                                                          l.DomaineRelation);
                            } catch (const EExceptionArticleInexistant &) {
                                erreurObtenue = true;
                            }
                            ASSERT_EQ(erreurObtenue, erreurAttendue)
                                << AEtape << ": course " << c << " at " << place << " for " << duree
                                << parSemaine;
                            ASSERT_EQ(obtenues, attendues)
                                << AEtape << ": course " << c << " at " << place << " for " << duree
                                << parSemaine;
                        }
        }
    };
    comparer("drawn");
    const auto modifier = [&](uint32_t ACours, const std::function<void(TypeCours &)> &AModifier) {
        TypeCours r = Base->XiCours->GetExistant(ACours);
        AModifier(r);
        Base->XiCours->Modifier(ACours, r);
    };
    // A father moved a day on takes its placed children along; another loses its place.
    modifier(peres[0], [&](TypeCours &C) {
        C.Place = (C.Place + ppj) % (ppc - 1);
        C.Etat = Pose;
    });
    modifier(peres[1], [](TypeCours &C) { C.Etat = APoser; });
    for (int k = 0; k < 8; ++k)
        modifier(cours[tirage(uint32_t(cours.size()))], [&](TypeCours &C) {
            C.Place = C.Parente == CoursFils ? tirage(2) : tirage(ppc - 1);
            C.Duree = 1 + tirage(2);
            C.Etat = etats[tirage(5)];
            if (C.Parente != CoursPere) C.StatutCours = statuts[tirage(5)];
        });
    comparer("moved");
    const TCardinalDynArray deT =
        Base->XiRelationCoursRessource->RelationsDeRessource(T, GR::Professeur);
    ASSERT_FALSE(deT.isEmpty());
    Base->XiRelationCoursRessource->Supprimer({deT.first()});
    relier(cours[2]);
    relier(cours[3]);
    comparer("relations changed");
    {
        const TPtr<ITransactionBase> essai = Base->DebuterTransaction(false);
        modifier(peres[2], [&](TypeCours &C) {
            C.Place = (C.Place + 2 * ppj) % (ppc - 1);
            C.Etat = Impose;
        });
        relier(filsDe[peres[2]].front());
        comparer("in a transaction");
        essai->Rollback();
    }
    comparer("rolled back");
    // Children whose father is gone: the query reads the table as before.
    Base->XiCours->SupprimerNumeros({peres[3]});
    comparer("father missing");
    // Relations left to a missing course raise in both forms.
    Base->XiCours->SupprimerNumeros({cours[2]});
    comparer("course missing");
    EXPECT_GT(gardees, 0);
    EXPECT_GT(ecartees, 0) << "the day filter leaves some out";
    EXPECT_GT(horsPlaces, 0) << "the places filter leaves out some of the day";
}

// Busy at a course's time: the resource, or with the tied resources whoever shares its
// pupils, in a normal course other than a father that overlaps the course's slot, or in the
// course itself. Each case puts the resource in a course of its own beside a fresh course.
TEST_F(TConflitsEssai, RessourceOccupeeSurPlace) {
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::PartieDivision, A2}});
    const struct {
        const char *nom;
        GR genre;
        uint32_t ressource;
        int decalage; // the other course's place after the course's
        TypeParenteCours parente;
        TypeStatutCours statut;
        GR genreDemande;
        uint32_t demande;
        bool avecGroupes, avecParties, occupee, groupeOccupe;
    } cas[] = {
        {"même prof", GR::Professeur, T, 0, CoursSimple, EnseignementNormal, GR::Professeur, T,
         true, true, true, false},
        {"à une autre heure", GR::Professeur, T, 1, CoursSimple, EnseignementNormal, GR::Professeur,
         T, true, true, false, false},
        {"dans un père", GR::Professeur, T, 0, CoursPere, EnseignementNormal, GR::Professeur, T,
         true, true, false, false},
        {"historique", GR::Professeur, T, 0, CoursSimple, EnseignementHistorique, GR::Professeur, T,
         true, true, false, false},
        {"la partie d'une classe", GR::PartieDivision, A1, 0, CoursSimple, EnseignementNormal,
         GR::Classe, A, false, true, true, false},
        {"la partie, sans les liées", GR::PartieDivision, A1, 0, CoursSimple, EnseignementNormal,
         GR::Classe, A, true, false, false, false},
        {"un groupe de la classe", GR::Groupe, H, 0, CoursSimple, EnseignementNormal, GR::Classe, A,
         true, false, true, false},
        {"un groupe, sans les groupes", GR::Groupe, H, 0, CoursSimple, EnseignementNormal,
         GR::Classe, A, false, true, false, false},
        {"la classe d'une partie", GR::Classe, B, 0, CoursSimple, EnseignementNormal,
         GR::PartieDivision, B1, false, true, true, false},
        // G is the whole of 6A and B1.
        {"une composante du groupe", GR::PartieDivision, B1, 0, CoursSimple, EnseignementNormal,
         GR::Groupe, G, true, false, true, true},
        {"une composante, sans les groupes", GR::PartieDivision, B1, 0, CoursSimple,
         EnseignementNormal, GR::Groupe, G, false, true, false, true},
        {"la classe d'une composante", GR::Classe, B, 0, CoursSimple, EnseignementNormal,
         GR::Groupe, G, true, true, false, true},
        {"un groupe d'une composante", GR::Groupe, H, 0, CoursSimple, EnseignementNormal,
         GR::Groupe, G, true, true, false, true},
        {"l'autre moitié", GR::PartieDivision, B2, 0, CoursSimple, EnseignementNormal, GR::Groupe,
         G, true, true, false, false},
    };
    uint32_t place = 0;
    for (const auto &c : cas) {
        place += 2;
        const auto placer = [&](uint32_t APlace) {
            return [=](TypeCours &ACours) {
                ACours.Place = APlace;
                ACours.DomaineCours = DomainePlein;
            };
        };
        const uint32_t cours = Cours(placer(place));
        const uint32_t autre = Cours([&](TypeCours &ACours) {
            placer(place + c.decalage)(ACours);
            ACours.Parente = c.parente;
            ACours.StatutCours = c.statut;
        });
        const uint32_t rel = Relier(autre, c.genre, c.ressource);
        EXPECT_EQ(R.CoursDeRessourceEtendus(Annee, c.genreDemande, c.demande, cours, Toutes,
                                            c.avecGroupes, c.avecParties, {}),
                  c.occupee)
            << c.nom;
        if (c.genreDemande == GR::Groupe) {
            EXPECT_EQ(R.GroupeOccupeSurPlace(Annee, c.demande, cours, Toutes, {}), c.groupeOccupe)
                << c.nom;
        }
        // The other course's relation left out, nothing is in the way.
        const uint32_t exclues[] = {rel};
        EXPECT_FALSE(R.CoursDeRessourceEtendus(Annee, c.genreDemande, c.demande, cours, Toutes,
                                               c.avecGroupes, c.avecParties, exclues))
            << c.nom;
        Base->XiRelationCoursRessource->Supprimer({rel});
    }
}

// The course itself counts, placed or not; other courses only around a placed one, and a
// course without a slot has no one in the way. The count is of courses, the excluded
// relations left out.
TEST_F(TConflitsEssai, CoursDeRessourceSurPlace) {
    const auto placeLundi = [](TypeCours &ACours) { ACours.DomaineCours = DomainePlein; };
    const uint32_t aPoser = Cours([](TypeCours &ACours) { ACours.Etat = APoser; });
    const uint32_t lundi = Cours(placeLundi), autre = Cours(placeLundi);
    Relier(aPoser, GR::PartieDivision, A1);
    const uint32_t rAutre = Relier(autre, GR::Professeur, T);
    Relier(autre, GR::Professeur, T, Semaines(1, 1));
    EXPECT_TRUE(R.CoursDeRessourceEtendus(Annee, GR::Classe, A, aPoser, Toutes, false, true, {}));
    EXPECT_FALSE(
        R.CoursDeRessourceEtendus(Annee, GR::Professeur, T, aPoser, Toutes, true, true, {}));
    EXPECT_TRUE(
        R.CoursDeRessourceEtendus(Annee, GR::Professeur, T, lundi, Toutes, false, false, {}));
    EXPECT_FALSE(R.CoursDeRessourceEtendus(Annee, GR::Professeur, T, lundi, TypeDomaine(), false,
                                           false, {}));
    EXPECT_FALSE(
        R.CoursDeRessourceEtendus(Annee, GR::Professeur, T, 999, Toutes, false, false, {}));

    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, lundi, Toutes, {}), 1);
    const uint32_t rLundi = Relier(lundi, GR::Professeur, T, Semaines(2, 3));
    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, lundi, Toutes, {}), 2);
    const uint32_t sansAutre[] = {rAutre}, sansLundi[] = {rLundi};
    // The other course still holds T in week 1 by its second relation.
    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, lundi, Toutes, sansAutre), 2);
    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, lundi, Semaines(2, 3), sansAutre),
              1);
    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, lundi, Semaines(2, 3), sansLundi),
              1);
    EXPECT_EQ(R.NombreCoursDeRessourceSurPlace(GR::Professeur, T, aPoser, Toutes, {}), 0);
}
