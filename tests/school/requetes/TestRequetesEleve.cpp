/*
 * Checks the queries that tie pupils to classes, parts, groups, attachments, guardians and
 * establishments, on given dates, over periods and over sets of weeks. The fixtures start from a
 * school year of three weeks in which Bruno moves from 6A to 6B and David from 6B to 6A, and can
 * widen it to a full year with one more pupil. Tests add dated links, call the queries through R
 * and compare the results with expected values, so the order of a returned list matters as much as
 * its content. The last tests use a richer fixture to match imported records with pupils of the
 * base, by criteria combined as bits.
 */
#include "school/requetes/RequetesEleve.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrientationNiveau.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/GenreAnnee.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/familles/FamillesEssai.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/lieux/Coordonnees.h"
#include "school/personnels/Support.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GAEV.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/Telephone.h"
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// The fixture's school over the year 2018-2019, for the cases that span months.
struct TRequetesEleveEssai : TElevesEssai {
    // R is bound while the fixture object is constructed, before SetUp runs. Base and its
    // RequetesEleve must therefore exist as soon as the TElevesEssai part is built.
    TRequetesEleve &R = *Base->RequetesEleve;
    // Stays 0 until AnneeComplete creates the pupil, so a test that uses it has to call that
    // method first.
    uint32_t Pupille = 0;
    // Widens the year to 3 September 2018 to 5 July 2019 and adds a pupil without any link. The
    // pupils and links of the small school remain, so they can still turn up in results over the
    // full year.
    void AnneeComplete() {
        Annee(J(2018, 9, 3), J(2019, 7, 5));
        Pupille = Base->CreerEleve(u"Pupille"_s);
    }
    // Creates an attachment to a class, a relation distinct from the class membership that Lier
    // records. Both dates belong to the attachment, and an exit date of 0 stands for no exit date.
    uint32_t Rattacher(uint32_t AEleve, uint32_t AClasse, TDateTime AEntree, TDateTime ASortie) {
        return Base->XiRelationEleveClasseRattachement->Creer(
            TypeRelationEleveClasseRattachement{0, AEleve, AClasse, AEntree, ASortie});
    }
    // Applies the change to a copy of the pupil and writes the copy back through Modifier. The
    // pupil must exist, since the result of Get is dereferenced unchecked.
    template <class F> void ModifierEleve(uint32_t AEleve, F AModifier) {
        TypeEleve e = *Base->XiEleve->Get(AEleve);
        AModifier(e);
        Base->XiEleve->Modifier(AEleve, e);
    }
    // Builds a domain from the weeks listed, which need not follow each other: {1, 2, 3, 10, 11,
    // 12} leaves a hole that some tests depend on.
    TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
        TypeDomaine d;
        for (const int s : ASemaines) d.AjouterCycle(uint32_t(s));
        return d;
    }
};
} // namespace

TEST_F(TRequetesEleveEssai, ClasseSurLaPetiteAnnee) {
    // The domain covers the three weeks of the small year. A date inside it is used as it is, so
    // on Sunday 9 September Bruno is still in 6A, and on Monday 10 he is in 6B.
    const TypeDomaine annee = Semaines({1, 2, 3});
    const struct {
        uint32_t eleve;
        TDateTime date;
        uint32_t classe;
    } cas[] = {
        {Anne, J(2018, 9, 12), A},  {Bruno, J(2018, 9, 7), A},
        {Bruno, J(2018, 9, 10), B}, {Bruno, J(2018, 9, 9), A}, // a Sunday inside the domain's weeks
        {David, J(2018, 9, 30), A},                            // after the domain: its last day
        {Emma, J(2018, 9, 12), 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.ClasseDeEleveADate(c.eleve, c.date, annee, false), c.classe)
            << c.eleve << " " << c.date;
    // An empty domain leaves no day to look at, so the answer is 0 even for Anne, who stays in 6A
    // all along.
    EXPECT_EQ(R.ClasseDeEleveADate(Anne, J(2018, 9, 12), TypeDomaine(), false), 0u);
    // Week 1 left out of the domain: the Friday of week 1 moves to week 2.
    EXPECT_EQ(R.ClasseDeEleveADate(Bruno, J(2018, 9, 7), Semaines({2, 3}), false), B);
    // A Sunday of a week outside the domain: the domain's next Monday.
    EXPECT_EQ(R.ClasseDeEleveADate(Bruno, J(2018, 9, 9), Semaines({2, 3}), false), B);
    // Over the year, a pupil with several classes belongs to the last one: Bruno ends in 6B.
    EXPECT_EQ(R.ClasseDeEleveSurAnnee(Bruno), B);
    // The same list comes from two different orders. ClassesDEleveSurAnnee sorts by class number,
    // whereas the next query puts the latest end first: David's time in 6A runs to the end of the
    // year and his time in 6B stops on 16 September.
    EXPECT_EQ(R.ClassesDEleveSurAnnee(David), TCardinalDynArray({A, B}));
    EXPECT_EQ(R.ClassesDEleveParFinDecroissante(David, Debut, Fin), TCardinalDynArray({A, B}));
    // The classes of several pupils are merged without duplicates, and Emma, who has no class,
    // adds nothing.
    const uint32_t eleves[] = {Anne, Bruno, Emma, David};
    EXPECT_EQ(R.ClassesSurAnneeDesEleves(eleves), TCardinalDynArray({A, B}));
    EXPECT_EQ(R.PremiereClasseDEleveEntreDates(David, Debut, Fin), B);
    // Without any class there is no first date, and the answer is DateInfinie rather than 0.
    EXPECT_EQ(R.PremiereDateDEleveEnClasse(Emma, Debut, Fin), DateInfinie);
    EXPECT_EQ(R.ClasseDEleveADateOuSuivante(Emma, J(2018, 9, 12), annee), 0u);
    // A date before the first membership moves forward to it, giving 6A. A date after the last one
    // has nothing to move to and takes the last class, 6B.
    EXPECT_EQ(R.ClasseDEleveADateOuSuivante(Bruno, J(2018, 9, 1), annee), A);
    EXPECT_EQ(R.ClasseDEleveADateOuSuivante(Bruno, J(2018, 10, 1), annee), B);
}

TEST_F(TRequetesEleveEssai, ClasseDeLaDate) {
    AnneeComplete();
    Lier(Pupille, Classe, A, J(2018, 9, 3), J(2018, 12, 20));
    // The last day of a membership belongs to it: a period starting on 20 December still meets the
    // class, and one starting on the 21st does not.
    EXPECT_EQ(R.ClassesDEleveEntreDates(Pupille, J(2018, 12, 20), J(2019, 1, 10)),
              TCardinalDynArray({A}));
    EXPECT_TRUE(R.ClassesDEleveEntreDates(Pupille, J(2018, 12, 21), J(2019, 1, 10)).isEmpty());

    // Two class memberships on one day: the smaller class, and the later-ending one.
    const uint32_t autre = Base->CreerEleve(u"Autre"_s);
    Lier(autre, Classe, B, J(2018, 9, 3), J(2019, 1, 31));
    Lier(autre, Classe, A, J(2019, 1, 15), J(2019, 7, 5));
    EXPECT_EQ(R.ClassesDEleveALaDate(autre, J(2019, 1, 20)), TCardinalDynArray({A, B}));
    // On 20 January both memberships hold. The first class is the one with the smaller number. The
    // last class is the one whose membership ends later, and 6A runs to 5 July while 6B stops on
    // 31 January. Both rules give 6A here, for different reasons.
    EXPECT_EQ(R.PremiereClasseDeEleveADate(autre, J(2019, 1, 20)), A);
    EXPECT_EQ(R.DerniereClasseDEleveEntreDates(autre, J(2019, 1, 20), J(2019, 1, 20)), A);
    EXPECT_EQ(R.DerniereClasseDEleveEntreDates(autre, J(2018, 9, 3), J(2019, 1, 20)), A);

    // A move from A (to 31 January) to B.
    const uint32_t mobile = Base->CreerEleve(u"Mobile"_s);
    Lier(mobile, Classe, A, J(2018, 9, 3), J(2019, 1, 31));
    Lier(mobile, Classe, B, J(2019, 2, 1), J(2019, 7, 5));
    EXPECT_EQ(R.ClasseDeEleveSurAnnee(mobile), B);
    // Brought into the schooling: a date before the first class uses its start.
    const uint32_t tardif = Base->CreerEleve(u"Tardif"_s);
    Lier(tardif, Classe, B, J(2018, 11, 5), J(2019, 7, 5));
    const TypeDomaine tout(DomainePlein);
    // The last argument decides whether the date is first brought into the pupil's schooling. On
    // 10 September he has no class yet, so false gives 0; true moves the date to 5 November and
    // finds 6B.
    EXPECT_EQ(R.ClasseDeEleveADate(tardif, J(2018, 9, 10), tout, false), 0u);
    EXPECT_EQ(R.ClasseDeEleveADate(tardif, J(2018, 9, 10), tout, true), B);
    // For a number that belongs to no pupil, the date comes back unchanged.
    EXPECT_EQ(R.DateRameneeDansScolarite(Pupille + 1000, J(2018, 9, 10)), J(2018, 9, 10));

    // The last interval without class gives way to the one before.
    const TypeIntervalDateTime intervalles[] = {{J(2018, 9, 3), J(2018, 10, 1)},
                                                {J(2019, 3, 1), J(2019, 4, 1)}};
    // Pupille's class ended on 20 December, so the March interval yields nothing and the September
    // one answers. The query for the first class takes the intervals in the other direction, and
    // September already gives 6A for the pupil who moves in February.
    EXPECT_EQ(R.DerniereClasseDEleveSurIntervalles(Pupille, intervalles), A);
    EXPECT_EQ(R.PremiereClasseDEleveSurIntervalles(mobile, intervalles), A);
}

TEST_F(TRequetesEleveEssai, DateRameneeDansIntervalles) {
    // Dates are cut to whole days, so 11.5 gives 11 and 25.9 gives 25. A date before the first
    // interval or in a gap moves to the next start: 5 gives 10 and 15 gives 20. A date after the
    // last interval moves back to its end, so 30 gives 25.
    const TypeIntervalDateTime intervalles[] = {{10, 12}, {20, 25}};
    const struct {
        TDateTime date, attendue;
    } cas[] = {{11.5, 11}, {5, 10}, {15, 20}, {25.9, 25}, {30, 25}};
    for (const auto &c : cas)
        EXPECT_EQ(TRequetesEleve::DateRameneeDansIntervalles(c.date, intervalles), c.attendue)
            << c.date;
}

TEST_F(TRequetesEleveEssai, AppartenancesDansLaPetiteAnnee) {
    // Group G is made of 6A and the part B1, so a pupil belongs to it through his class or through
    // the part. One day in common is enough here: David counts although he joins 6A in week 3. A
    // kind that holds no pupils, such as a room, gives false.
    const struct {
        uint32_t eleve;
        TypeGenreRessource genre;
        uint32_t ressource;
        bool dedans;
    } cas[] = {
        {Anne, Groupe, G, true},           {Chloe, Groupe, G, true},
        {Bruno, Groupe, G, true},          {David, Groupe, G, true},
        {Emma, Groupe, G, false},          {Bruno, PartieDivision, B2, false},
        {David, PartieDivision, B2, true}, {Anne, Classe, B, false},
        {Anne, Salle, 1, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EstEleveDansRessourceEntreDates(c.eleve, c.genre, c.ressource, Debut, Fin,
                                                    GAEV_SansImportance),
                  c.dedans)
            << c.eleve << " " << int(c.genre);
    // David is in the group through 6A only in week 3.
    EXPECT_EQ(R.IntervallesDEleveDansGroupe(David, G, Debut, Fin, true),
              TIntervalDatetimeDynArray({{J(2018, 9, 17), Fin}}));
    EXPECT_EQ(R.DomaineDEleveDansRessource(David, Groupe, G, Debut, Fin, true, GAEV_SansImportance),
              Semaines({3}));
    // Bruno is in G all along: through 6A, then through B1.
    EXPECT_EQ(R.IntervallesDEleveDansGroupe(Bruno, G, Debut, Fin, true),
              TIntervalDatetimeDynArray({{Debut, Fin}}));
    // The class and the group must be held at the same time. Bruno is in G through B1 while he is
    // in 6B. David is in 6B during weeks 1 and 2 and enters G in week 3, so the two never meet.
    EXPECT_TRUE(R.EstEleveDansClassePendantGroupe(Bruno, B, G, Debut, Fin));
    EXPECT_FALSE(R.EstEleveDansClassePendantGroupe(David, B, G, Debut, Fin));
    // With the last argument true, the pupil must be in the class over the whole period. Bruno
    // leaves 6A on 9 September and fails, while Anne stays and passes.
    EXPECT_FALSE(R.EstEleveDansClasseEntreDates(Bruno, A, Debut, Fin, true));
    EXPECT_TRUE(R.EstEleveDansClasseEntreDates(Anne, A, Debut, Fin, true));
    const uint32_t tous[] = {Anne, Bruno};
    EXPECT_TRUE(R.TousLesElevesDansRessourceALaDate(tous, A, Classe, J(2018, 9, 5)));
    EXPECT_FALSE(R.TousLesElevesDansRessourceALaDate(tous, A, Classe, J(2018, 9, 12)));
    // An empty list of pupils gives false, not the true that a plain test of every element would
    // return.
    EXPECT_FALSE(R.TousLesElevesDansRessourceALaDate({}, A, Classe, J(2018, 9, 12)));
    EXPECT_TRUE(R.EstEleveSansClasse(Emma));
    const uint32_t eleves[] = {Emma, Anne};
    EXPECT_EQ(R.ElevesSansClasseSurAnnee(eleves), TCardinalDynArray({Emma}));
    // Both dates start at 1 to show that they are overwritten even when the query returns false.
    // They then hold an impossible range, DateInfinie to 0, so a caller must look at the result
    // before using them.
    TDateTime premier = 1, dernier = 1;
    EXPECT_FALSE(R.BornesDEleveDansRessource(Emma, Classe, A, Debut, Fin, true, premier, dernier));
    EXPECT_EQ(premier, DateInfinie);
    EXPECT_EQ(dernier, 0.0);
    EXPECT_TRUE(R.BornesDEleveDansRessource(David, Classe, B, Debut, Fin, false, premier, dernier));
    EXPECT_EQ(dernier, J(2018, 9, 16));
    // The common end is the earliest of the pupils' last days: Anne stays to the end of the year,
    // Bruno leaves on 9 September, so the answer is 9 September.
    const uint32_t duo[] = {Anne, Bruno};
    EXPECT_EQ(R.DerniereDateCommuneDesElevesDansRessource(duo, Classe, A, Debut, Fin, true),
              J(2018, 9, 9));
}

TEST_F(TRequetesEleveEssai, SuitesDeClassesEtPresencesDansLAnnee) {
    AnneeComplete();
    const TDateTime debut = J(2018, 9, 3), fin = J(2019, 7, 5);
    // Touching memberships count as one presence; a day between them does not.
    const uint32_t continu = Base->CreerEleve(u"Continu"_s);
    Lier(continu, Classe, A, J(2018, 9, 3), J(2018, 12, 21));
    Lier(continu, Classe, A, J(2018, 12, 22), J(2019, 7, 5));
    EXPECT_TRUE(R.EstEleveDansClasseEntreDates(continu, A, debut, fin, true));
    EXPECT_EQ(R.DebutDerniereSuiteDeClasses(continu, debut, fin), J(2018, 9, 3));
    // The first link ends on 21 December and the second starts on the 23rd. The single day missing
    // between them is enough to make the presence incomplete.
    const uint32_t troue = Base->CreerEleve(u"Troué"_s);
    Lier(troue, Classe, A, J(2018, 9, 3), J(2018, 12, 21));
    Lier(troue, Classe, A, J(2018, 12, 23), J(2019, 7, 5));
    EXPECT_FALSE(R.EstEleveDansClasseEntreDates(troue, A, debut, fin, true));
    // The change of class leaves a gap over the holidays, from 22 December to 6 January, which
    // splits the memberships into two runs. The last run therefore starts on 7 January and the
    // first one ends on 21 December.
    const uint32_t vacances = Base->CreerEleve(u"Vacances"_s);
    Lier(vacances, Classe, A, J(2018, 9, 3), J(2018, 12, 21));
    Lier(vacances, Classe, B, J(2019, 1, 7), J(2019, 7, 5));
    EXPECT_EQ(R.DebutDerniereSuiteDeClasses(vacances, debut, fin), J(2019, 1, 7));
    EXPECT_EQ(R.FinPremiereSuiteDeClasses(vacances, debut, fin), J(2018, 12, 21));
    // Without any class, both answers fall just outside the period, one day after its end and one
    // day before its start. Neither can be mistaken for a day with a class.
    EXPECT_EQ(R.DebutDerniereSuiteDeClasses(Pupille, debut, fin), fin + 1);
    EXPECT_EQ(R.FinPremiereSuiteDeClasses(Pupille, debut, fin), debut - 1);
    EXPECT_EQ(R.DebutDernierLienDansClasse(vacances, B, debut, fin), J(2019, 1, 7));
    // Asked up to 31 December, the last day in a class is the end of the first membership, since
    // the second starts after the period.
    EXPECT_EQ(R.DerniereDateDEleveEnClasse(vacances, debut, J(2018, 12, 31)), J(2018, 12, 21));

    // A past-only membership still counts against having no class.
    const uint32_t ancien = Base->CreerEleve(u"Ancien"_s);
    Lier(ancien, Classe, A, J(2017, 9, 4), J(2018, 7, 6));
    EXPECT_FALSE(R.EstEleveSansClasse(ancien));

    // In the group (whole 6A) in weeks 5 to 20; over weeks 10 to 12 without clip, the whole
    // run of weeks comes back.
    const uint32_t groupe = Base->CreerEleve(u"Groupe"_s);
    Lier(groupe, Classe, A, Dates.PremierJourSemaine(5), Dates.DernierJourSemaine(20));
    TypeDomaine attendu;
    for (int s = 5; s <= 20; ++s) attendu.AjouterCycle(uint32_t(s));
    EXPECT_EQ(R.DomaineDEleveDansRessource(groupe, Groupe, G, Dates.PremierJourSemaine(10),
                                           Dates.DernierJourSemaine(12), false,
                                           GAEV_SansImportance),
              attendu);
    // With the clip, the run of weeks 5 to 20 is cut to the three weeks asked.
    EXPECT_EQ(R.DomaineDEleveDansRessource(groupe, Groupe, G, Dates.PremierJourSemaine(10),
                                           Dates.DernierJourSemaine(12), true, GAEV_SansImportance),
              Semaines({10, 11, 12}));
    // Without clip a merged period is kept whole, start before the period included.
    EXPECT_EQ(
        R.IntervallesDEleveDansGroupe(groupe, G, Dates.PremierJourSemaine(10),
                                      Dates.DernierJourSemaine(12), false),
        TIntervalDatetimeDynArray({{Dates.PremierJourSemaine(5), Dates.DernierJourSemaine(20)}}));
}

TEST_F(TRequetesEleveEssai, PartiesGaev) {
    const uint32_t soutien = CreerPartition(A, GADorvaneGAEV, true);
    const uint32_t s1 = CreerPartie(A, soutien, u"S1"_s);
    Lier(Anne, PartieDivision, s1, Debut, Fin);
    // Each option changes what counts as being in the Gaev part s1. GAEV_SansImportance goes by
    // the link, GAEV_Enlever rejects Gaev parts even with a link, and GAEV_ExistantSeulement
    // accepts a Gaev part where the link exists. GAEV_Forcer needs no link but the part's class:
    // Bruno passes thanks to his first week in 6A, and Chloé, who is in 6B, does not.
    const struct {
        uint32_t eleve;
        TypeOptionElevesGAEV option;
        bool dedans;
    } cas[] = {
        {Anne, GAEV_SansImportance, true},    {Anne, GAEV_Enlever, false},
        {Anne, GAEV_ExistantSeulement, true}, {Bruno, GAEV_SansImportance, false},
        {Bruno, GAEV_Forcer, true},           {Chloe, GAEV_Forcer, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EstEleveDansPartieEntreDates(c.eleve, s1, Debut, Fin, c.option), c.dedans)
            << c.eleve << " " << int(c.option);
    // Anne is linked to A1, but A1 is not a Gaev part, so GAEV_ExistantSeulement leaves it out.
    EXPECT_FALSE(R.EstEleveDansPartieEntreDates(Anne, A1, Debut, Fin, GAEV_ExistantSeulement));
    // Forcing lasts as long as the pupil is in the part's class. Bruno leaves 6A after week 1, so
    // the domain stops there.
    EXPECT_EQ(
        R.DomaineDEleveDansRessource(Bruno, PartieDivision, s1, Debut, Fin, true, GAEV_Forcer),
        Semaines({1}));
}

TEST_F(TRequetesEleveEssai, PartiesEtGroupesDUnEleve) {
    // The parts of the whole year are listed, although Bruno holds them one after the other.
    EXPECT_EQ(R.PartiesDEleveSurAnnee(Bruno, GAEV_SansImportance), TCardinalDynArray({A2, B1}));
    EXPECT_EQ(R.GroupesDEleveSurAnnee(Chloe, GAEV_SansImportance), TCardinalDynArray({G}));
    EXPECT_TRUE(R.GroupesDEleveSurAnnee(Emma, GAEV_SansImportance).isEmpty());
    // Up to 14 September David is in 6B and B2, neither of which belongs to G. On 17 September he
    // enters 6A and, through it, the group.
    EXPECT_EQ(
        R.RessourcesDEleveEntreDates(Groupe, David, Debut, J(2018, 9, 14), GAEV_SansImportance),
        TCardinalDynArray());
    EXPECT_EQ(R.RessourcesDEleveALaDate(Groupe, David, J(2018, 9, 17), GAEV_SansImportance),
              TCardinalDynArray({G}));
    EXPECT_TRUE(
        R.RessourcesDEleveEntreDates(Salle, David, Debut, Fin, GAEV_SansImportance).isEmpty());
    // A class joined twice comes twice.
    Lier(Anne, Classe, A, J(2018, 10, 1));
    EXPECT_EQ(R.RessourcesDEleveDeGenre(Anne, Classe), TCardinalDynArray({A, A}));
    // Being in the class twice does not repeat the group that the class leads to.
    EXPECT_EQ(R.RessourcesDEleveDeGenre(Anne, Groupe), TCardinalDynArray({G}));
    // Without a class that day, the list starts with (Classe, 0).
    const TypeDomaine annee = Semaines({1, 2, 3});
    EXPECT_EQ(R.RessourcesDEleveALaDateSurDomaine(Emma, J(2018, 9, 5), annee, GAEV_SansImportance)
                  .Items(),
              QList<TypeGenreRessourceEtNumero>({{Classe, 0}}));
    // The list holds the class and then the part, but not group G, although B1 puts Bruno in it on
    // that day.
    EXPECT_EQ(R.RessourcesDEleveALaDateSurDomaine(Bruno, J(2018, 9, 12), annee, GAEV_SansImportance)
                  .Items(),
              QList<TypeGenreRessourceEtNumero>({{Classe, B}, {PartieDivision, B1}}));
    // These are the components of G through which Bruno passes during the period: 6A in week 1,
    // then B1.
    EXPECT_EQ(R.ComposantesDuGroupeDEleve(Bruno, G, Debut, Fin).Items(),
              QList<TypeGenreRessourceEtNumero>({{Classe, A}, {PartieDivision, B1}}));
    // Being in the group is not enough here. David enters it through the class 6A, whereas Chloé
    // is in it through the part B1, so she gives false.
    EXPECT_TRUE(R.EstEleveDansUneClasseDuGroupe(David, G, Debut, Fin));
    EXPECT_FALSE(R.EstEleveDansUneClasseDuGroupe(Chloe, G, Debut, Fin));
    EXPECT_FALSE(R.EstPartieSansEleve(B2));
    EXPECT_TRUE(R.EstPartieSansEleve(CreerPartie(B, 0, u"Vide"_s)));

    // Chloé's class B has exactly one part in G: she is expected there through it.
    TIntervalDatetimeDynArray dans, parPartie, parClasse;
    EXPECT_TRUE(R.DiagnosticEleveDansGroupe(G, Chloe, Debut, Fin, dans, parPartie, parClasse));
    EXPECT_EQ(dans, TIntervalDatetimeDynArray({{Debut, Fin}}));
    EXPECT_EQ(parPartie, TIntervalDatetimeDynArray({{Debut, Fin}}));
    EXPECT_TRUE(parClasse.isEmpty());
    EXPECT_FALSE(R.DiagnosticEleveDansGroupe(G, Emma, Debut, Fin, dans, parPartie, parClasse));
}

TEST_F(TRequetesEleveEssai, GroupesEtPartiesGaev) {
    const uint32_t soutien = CreerPartition(B, GADorvaneGAEV, true);
    const uint32_t s1 = CreerPartie(B, soutien, u"S1"_s);
    const uint32_t s2 = CreerPartie(B, soutien, u"S2"_s);
    const uint32_t gaev = CreerGroupe(u"Soutien"_s, {{PartieDivision, s1}});
    // A group counts as Gaev when it holds a Gaev part. G has 6A and an ordinary part, so it does
    // not.
    EXPECT_TRUE(R.EstGroupeGaev(gaev));
    EXPECT_FALSE(R.EstGroupeGaev(G));
    // With GAEV_Forcer a pupil of B is in every Gaev part of B, and in their groups.
    EXPECT_EQ(R.PartiesDEleveSurAnnee(Chloe, GAEV_Forcer), TCardinalDynArray({B1, s1, s2}));
    EXPECT_EQ(R.GroupesDEleveSurAnnee(Chloe, GAEV_Forcer), TCardinalDynArray({G, gaev}));
    // This must come before Chloé is linked to s1. While she has no link to a Gaev part the list
    // is empty, and the ordinary part B1 is left out.
    EXPECT_TRUE(R.PartiesDEleveSurAnnee(Chloe, GAEV_ExistantSeulement).isEmpty());
    Lier(Chloe, PartieDivision, s1, Debut, Fin);
    EXPECT_EQ(R.PartiesDEleveSurAnnee(Chloe, GAEV_ExistantSeulement), TCardinalDynArray({s1}));
    EXPECT_EQ(R.GroupesDEleveSurAnnee(Chloe, GAEV_ExistantSeulement), TCardinalDynArray({gaev}));
    // GAEV_Enlever drops the Gaev group even though the link to s1 now exists, and keeps G, which
    // she reaches through B1.
    EXPECT_EQ(R.GroupesDEleveSurAnnee(Chloe, GAEV_Enlever), TCardinalDynArray({G}));
    EXPECT_TRUE(R.EleveAUnGroupeGaevEntreDates(Chloe, Debut, Fin));
}

TEST_F(TRequetesEleveEssai, RestreindreIntervallesAuxBornes) {
    // The intervals are given out of order on purpose, and the result comes back sorted. Bounds of
    // {0, 0} restrict nothing. Bounds {11, 21} cut both intervals, to {11, 12} and {20, 21}. When
    // the bounds meet no interval, one single day is returned instead of an empty list.
    const TypeIntervalDateTime intervalles[] = {{20, 25}, {10, 12}};
    const struct {
        TypeIntervalDateTime bornes;
        TIntervalDatetimeDynArray attendu;
    } cas[] = {
        {{0, 0}, {{10, 12}, {20, 25}}}, {{11, 21}, {{11, 12}, {20, 21}}},
        {{14, 16}, {{20, 20}}}, // in a gap: the next interval's first day
        {{30, 40}, {{25, 25}}}, // after the last: its last day
        {{1, 5}, {{10, 10}}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TRequetesEleve::RestreindreIntervallesAuxBornes(intervalles, c.bornes), c.attendu)
            << c.bornes.DateDebut;
    // With no interval to begin with, there is no nearest day to offer, and the result is empty.
    EXPECT_TRUE(TRequetesEleve::RestreindreIntervallesAuxBornes({}, {1, 2}).isEmpty());
}

TEST_F(TRequetesEleveEssai, PartieDeLAnneePassee) {
    AnneeComplete();
    Lier(Pupille, PartieDivision, B2, J(2017, 9, 4), J(2018, 7, 6));
    // The part is created without a partition and nobody is linked to it, so it is the one
    // reported as having no pupil.
    const uint32_t vide = CreerPartie(A, 0, u"Vide"_s);
    EXPECT_FALSE(R.EstPartieSansEleve(B2));
    EXPECT_TRUE(R.EstPartieSansEleve(vide));
}

TEST_F(TRequetesEleveEssai, ElevesDesClasses) {
    // Touching memberships count as one whole presence; Bruno's ends on the period's first day.
    Lier(Emma, Classe, A, Debut, J(2018, 9, 12));
    Lier(Emma, Classe, A, J(2018, 9, 13), Fin);
    const TDateTime dimanche = J(2018, 9, 9);
    // With the last argument false, one day in 6A is enough: Bruno's last day is that Sunday, and
    // David arrives on the 17th. With true, the whole period is required, and both drop out.
    EXPECT_EQ(R.ElevesDeClasseEntreDates(A, dimanche, Fin, false),
              TCardinalDynArray({Anne, Bruno, David, Emma}));
    EXPECT_EQ(R.ElevesDeClasseEntreDates(A, dimanche, Fin, true), TCardinalDynArray({Anne, Emma}));
    EXPECT_EQ(R.ElevesDeClasseALaDate(B, J(2018, 9, 12)), TCardinalDynArray({Bruno, Chloe, David}));
    // An unknown grading period brings nobody, as does a period that starts after the last day of
    // the year.
    EXPECT_TRUE(R.ElevesDeClasseSurPeriodeNotation(A, 999).isEmpty());
    EXPECT_FALSE(R.ClasseAElevesEntreDates(B, Fin + 1, Fin + 30));

    // A pupil who left a class for another belongs to the other for the year.
    EXPECT_EQ(R.ElevesDontClasseSurAnnee(A, false), TCardinalDynArray({Anne, David, Emma}));
    EXPECT_EQ(R.ElevesDontClasseSurAnnee(B, false), TCardinalDynArray({Bruno, Chloe}));
    // The classes are given as 6B then 6A, yet the pupils come back in order of their numbers.
    // Bruno and David, who pass through both classes, appear once.
    const uint32_t classes[] = {B, A};
    EXPECT_EQ(R.ElevesDontClasseSurAnneeDesClasses(classes, false),
              TCardinalDynArray({Anne, Bruno, Chloe, David, Emma}));

    const TypeDomaine annee = Semaines({1, 2, 3});
    // On 12 September Bruno has already left 6A and David has not arrived. By the 19th David is
    // there.
    EXPECT_EQ(R.ElevesDeClasseSurDomaineALaDate(A, annee, J(2018, 9, 12), false),
              TCardinalDynArray({Anne, Emma}));
    EXPECT_EQ(R.ElevesDeClasseSurDomaineALaDate(A, annee, J(2018, 9, 19), false),
              TCardinalDynArray({Anne, David, Emma}));
    // The 15th is a Saturday in a week of the domain, so the date is kept. Moving it to the next
    // Monday would lose David, who leaves 6B on the 16th.
    EXPECT_EQ(R.ElevesDeClasseSurDomaineADateOuSuivante(B, annee, J(2018, 9, 15)),
              TCardinalDynArray({Bruno, Chloe, David}));

    // Only the time a pupil spends in the class counts: David is in G through 6A, after B.
    EXPECT_EQ(R.ElevesDeClasseDansGroupeSurAnnee(B, G), TCardinalDynArray({Bruno, Chloe}));
    EXPECT_EQ(R.ElevesDeClasseDansGroupeSurAnnee(A, G),
              TCardinalDynArray({Anne, Bruno, David, Emma}));
    // Up to 7 September Bruno is in G but not yet in 6B, and David is in 6B but not yet in G. That
    // leaves Chloé, who is in both at once.
    EXPECT_EQ(R.ElevesDeClasseDansGroupeEntreDates(B, G, Debut, J(2018, 9, 7)),
              TCardinalDynArray({Chloe}));
    // David is in B2 while he is in 6B. When he reaches 6A he has left B2, so 6A has no pupil in
    // this group although he belongs to both within the year.
    const uint32_t groupeB2 = CreerGroupe(u"GB2"_s, {{PartieDivision, B2}});
    EXPECT_FALSE(R.ExisteEleveDeClasseDansGroupeEntreDates(A, groupeB2, Debut, Fin));
    EXPECT_TRUE(R.ExisteEleveDeClasseDansGroupeEntreDates(B, groupeB2, Debut, Fin));

    // The parts of a class's pupils while they are in it.
    EXPECT_EQ(R.RessourcesDesElevesDeRessource(PartieDivision, Classe, A, Debut, Fin),
              TCardinalDynArray({A1, A2}));
    // The same rule applies from a part to groups: David enters G after leaving B2, so G is not
    // among the groups of B2's pupils.
    EXPECT_EQ(R.RessourcesDesElevesDeRessource(Groupe, PartieDivision, B2, Debut, Fin),
              TCardinalDynArray({groupeB2}));
}

TEST_F(TRequetesEleveEssai, ElevesDesPartiesEtDesGroupes) {
    EXPECT_EQ(R.ElevesDePartieEntreDates(B1, Debut, Fin, GAEV_SansImportance),
              TCardinalDynArray({Bruno, Chloe}));
    Lier(Anne, PartieDivision, B2, J(2018, 9, 17), Fin);
    // Both parts must be held on a common day. Anne keeps A1 and is in B2 from 17 September.
    EXPECT_EQ(R.ElevesDePartieAussiDansPartie(A1, B2), TCardinalDynArray({Anne}));
    EXPECT_TRUE(R.ElevesDePartieAussiDansPartie(A2, B1).isEmpty()); // Bruno: one after the other

    const TypeDomaine annee = Semaines({1, 2, 3});
    EXPECT_EQ(
        R.ElevesDePartieSurDomaineALaDate(A2, annee, J(2018, 9, 5), GAEV_SansImportance, false),
        TCardinalDynArray({Bruno}));
    // The same three pupils come back for 5 and 12 September, but by different routes: Bruno is in
    // G through 6A on the first date and through B1 on the second.
    EXPECT_EQ(R.ElevesDeGroupeSurDomaineALaDate(G, annee, J(2018, 9, 5), GAEV_SansImportance),
              TCardinalDynArray({Anne, Bruno, Chloe}));
    EXPECT_EQ(R.ElevesDeRessourceSurDomaineALaDate(Groupe, G, annee, J(2018, 9, 12),
                                                   GAEV_SansImportance, false),
              TCardinalDynArray({Anne, Bruno, Chloe}));
    EXPECT_TRUE(R.ElevesDeRessourceSurDomaineALaDate(Salle, 1, annee, J(2018, 9, 12),
                                                     GAEV_SansImportance, false)
                    .isEmpty());
    // With an empty domain there is no week to search, so nobody is returned even though the group
    // has pupils.
    EXPECT_EQ(R.ElevesDeGroupeSurDomaine(G, TypeDomaine(), GAEV_SansImportance),
              TCardinalDynArray());
}

// A group of 6A and of a Gaev part S1 of 6B, over week 1: S1 holds Chloé only, 6B also David.
TEST_F(TRequetesEleveEssai, ElevesGaev) {
    const uint32_t soutien = CreerPartition(B, GADorvaneGAEV, true);
    const uint32_t s1 = CreerPartie(B, soutien, u"S1"_s);
    Lier(Chloe, PartieDivision, s1, Debut, Fin);
    const uint32_t groupe = CreerGroupe(u"Mixte"_s, {{Classe, A}, {PartieDivision, s1}});
    // The period stops on the Friday of week 1, before Bruno joins 6B and B1. He therefore appears
    // through 6A and not among the pupils of B1.
    const TDateTime fin = J(2018, 9, 7);
    const struct {
        TypeGenreRessource genre;
        uint32_t numero;
        TypeOptionElevesGAEV option;
        // The two lists differ where the generic query is stricter. For a group with a Gaev part,
        // GAEV_Enlever and GAEV_ExistantSeulement empty the generic result, while the group's own
        // query keeps Anne and Bruno, who come from 6A. For s1, GAEV_ExistantSeulement gives Chloé
        // through the part's own query and nobody through the generic one. Callers cannot swap one
        // query for the other.
        TCardinalDynArray generique, propre; // ElevesDeRessource, ElevesDePartie or DeGroupe
    } cas[] = {
        {PartieDivision, s1, GAEV_SansImportance, {Chloe}, {Chloe}},
        {PartieDivision, s1, GAEV_Forcer, {Chloe, David}, {Chloe, David}},
        {PartieDivision, s1, GAEV_Enlever, {}, {}},
        {PartieDivision, s1, GAEV_ExistantSeulement, {}, {Chloe}},
        {PartieDivision, B1, GAEV_Enlever, {Chloe}, {Chloe}},
        {PartieDivision, B1, GAEV_ExistantSeulement, {}, {}},
        {Groupe, groupe, GAEV_SansImportance, {Anne, Bruno, Chloe}, {Anne, Bruno, Chloe}},
        {Groupe, groupe, GAEV_Forcer, {Anne, Bruno, Chloe, David}, {Anne, Bruno, Chloe, David}},
        {Groupe, groupe, GAEV_Enlever, {}, {Anne, Bruno}},
        {Groupe, groupe, GAEV_ExistantSeulement, {}, {Anne, Bruno}},
        {Groupe, G, GAEV_Enlever, {Anne, Bruno, Chloe}, {Anne, Bruno, Chloe}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.ElevesDeRessourceEntreDates(c.genre, c.numero, Debut, fin, c.option),
                  c.generique)
            << c.numero << " " << int(c.option);
        // The own query depends on the kind of resource, and both receive the same period and
        // option as the generic one.
        EXPECT_EQ(c.genre == Groupe ? R.ElevesDeGroupeEntreDates(c.numero, Debut, fin, c.option)
                                    : R.ElevesDePartieEntreDates(c.numero, Debut, fin, c.option),
                  c.propre)
            << c.numero << " " << int(c.option);
    }
}

// A partition's parts are peopled by their pupils, by headcounts entered by hand, by neither
// or by both, on the date asked.
TEST_F(TRequetesEleveEssai, PeuplitudeDesPartitions) {
    // Creates a part in 6B, then types its headcount by changing a copy and writing it back. A
    // headcount of 0 counts as nothing typed, as the expected results for V1 show.
    const auto partie = [&](uint32_t APartition, const QString &ANom, uint32_t AEffectif) {
        const uint32_t p = CreerPartie(B, APartition, ANom);
        TypePartieDeClasse r = Base->XiPartieDeClasse->GetExistant(p);
        r.Effectif = AEffectif;
        Base->XiPartieDeClasse->Modifier(p, r);
        return p;
    };
    const uint32_t moities = Base->XiPartieDeClasse->GetNumeroPartition(A1);
    const uint32_t saisies = CreerPartition(B, GAPAucun);
    partie(saisies, u"O1"_s, 12);
    partie(saisies, u"O2"_s, 10);
    // M1 holds David in weeks 1 and 2 only; M2 is counted by hand.
    const uint32_t mixte = CreerPartition(B, GAPAucun);
    Lier(David, PartieDivision, partie(mixte, u"M1"_s, 0), Debut, J(2018, 9, 16));
    partie(mixte, u"M2"_s, 8);
    const uint32_t vide = CreerPartition(B, GAPAucun);
    partie(vide, u"V1"_s, 0);
    // A Gaev part forced holds every pupil of its class.
    const uint32_t soutien = CreerPartition(B, GADorvaneGAEV, true);
    partie(soutien, u"S1"_s, 0);
    const TypeDomaine annee = Semaines({1, 2, 3});
    const TDateTime semaine1 = J(2018, 9, 5), semaine3 = J(2018, 9, 19);
    // A known answer requires pupils and no typed headcount: A1 holds Anne on both dates, so its
    // partition is known. In the mixed partition, David and the typed 8 contradict each other in
    // week 1, giving peuIndetermine; by week 3 he has gone and the typed value alone remains.
    // Nothing at all, or an unknown partition, is also undetermined.
    const struct {
        uint32_t partition;
        TDateTime date;
        TypeOptionElevesGAEV option;
        bool connue;
        TypeGenrePeuplitude genre;
    } cas[] = {
        {moities, semaine1, GAEV_SansImportance, true, peuEleve},
        {moities, semaine3, GAEV_SansImportance, true, peuEleve},
        {saisies, semaine1, GAEV_SansImportance, false, peuSaisie},
        {mixte, semaine1, GAEV_SansImportance, false, peuIndetermine},
        {mixte, semaine3, GAEV_SansImportance, false, peuSaisie},
        {vide, semaine1, GAEV_SansImportance, false, peuIndetermine},
        {soutien, semaine1, GAEV_Forcer, true, peuEleve},
        {soutien, semaine1, GAEV_Enlever, false, peuIndetermine},
        {999, semaine1, GAEV_SansImportance, false, peuIndetermine},
    };
    for (const auto &c : cas) {
        // The kind starts as peuEleve, so the rows that expect another kind show that the query
        // sets it even when it returns false.
        TypeGenrePeuplitude genre = peuEleve;
        EXPECT_EQ(R.PeuplitudeDePartition(c.partition, annee, c.date, c.option, genre), c.connue)
            << c.partition << " " << c.date;
        EXPECT_EQ(genre, c.genre) << c.partition << " " << c.date;
    }
}

TEST_F(TRequetesEleveEssai, ElevesSurLAnnee) {
    AnneeComplete();
    // In 6A in week 6 only: met by a group's domain from its first day to its last, not by the
    // class's weeks.
    Lier(Pupille, Classe, A, Dates.PremierJourSemaine(6), Dates.DernierJourSemaine(6));
    const TypeDomaine domaine = Semaines({1, 2, 3, 10, 11, 12});
    EXPECT_EQ(R.ElevesDeGroupeSurDomaine(G, domaine, GAEV_SansImportance),
              TCardinalDynArray({Anne, Bruno, Chloe, David, Pupille}));
    EXPECT_EQ(R.ElevesDeClasseSurDomaine(A, domaine), TCardinalDynArray({Anne, Bruno, David}));
    // The generic query goes by the weeks of the domain, unlike the group's own query above.
    // Pupille, present in week 6 only, falls in the hole between weeks 3 and 10 and is left out.
    EXPECT_EQ(R.ElevesDeRessourceSurDomaine(Groupe, G, domaine, GAEV_SansImportance),
              TCardinalDynArray({Anne, Bruno, Chloe, David}));

    // A level's pupils in the pupil table's order: name, first name, birth date.
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();
    // Creates a class of the level from the default values, with a constraints record of its own.
    const auto classeDuNiveau = [&](const QString &ANom) {
        TypeClasse c;
        Base->XiClasse->ValeursParDefautDe(c);
        c.Nom = ANom;
        c.NumeroNiveau = niveau;
        c.NumeroContraintes = Base->CreerContraintesClasse();
        return Base->XiClasse->Creer(c);
    };
    const uint32_t c1 = classeDuNiveau(u"5A"_s), c2 = classeDuNiveau(u"5B"_s);
    const uint32_t martinPaul = Base->CreerEleve(u"Martin"_s, u"Paul"_s);
    const uint32_t durandTard = Base->CreerEleve(u"Durand"_s, u"Léa"_s, 40000);
    const uint32_t martinAnne = Base->CreerEleve(u"Martin"_s, u"Anne"_s);
    const uint32_t durandTot = Base->CreerEleve(u"Durand"_s, u"Léa"_s, 30000);
    Lier(martinPaul, Classe, c1, J(2018, 9, 3));
    Lier(durandTard, Classe, c2, J(2018, 9, 3));
    Lier(martinAnne, Classe, c2, J(2019, 3, 4));
    Lier(durandTot, Classe, c1, J(2018, 9, 3), J(2018, 10, 5));
    // The order ignores creation: durandTot was created last and comes first, because his birth
    // date, 30000, precedes 40000 for the same names. The whole year counts too, since he left in
    // October and martinAnne arrived in March.
    EXPECT_EQ(R.ElevesDuNiveau(niveau),
              TCardinalDynArray({durandTot, durandTard, martinAnne, martinPaul}));
}

TEST_F(TRequetesEleveEssai, ClasseDeRattachement) {
    const TypeDomaine annee = Semaines({1, 2, 3});
    // Anne's attachments follow each other in two classes. Chloé's three are to one class: the
    // first two touch on 5 and 6 September, and the days from 13 to 17 September are left without
    // any.
    Rattacher(Anne, A, Debut, J(2018, 9, 9));
    Rattacher(Anne, B, J(2018, 9, 10), Fin);
    Rattacher(Chloe, B, Debut, J(2018, 9, 5));
    Rattacher(Chloe, B, J(2018, 9, 6), J(2018, 9, 12)); // touches the first
    Rattacher(Chloe, B, J(2018, 9, 18), Fin);
    const struct {
        uint32_t eleve;
        TDateTime date;
        uint32_t classe;
    } cas[] = {
        {Anne, J(2018, 9, 4), A},   {Anne, J(2018, 9, 12), B},
        {Anne, J(2018, 9, 9), A},  // a Sunday inside the domain's weeks
        {Anne, J(2018, 9, 30), B}, // after the domain: its last day
        {Bruno, J(2018, 9, 12), 0},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.ClasseDeRattachementADate(c.eleve, c.date, annee), c.classe) << c.date;
        // Without a domain: the year's weeks.
        EXPECT_EQ(R.ClasseDeRattachementADate(c.eleve, c.date), c.classe) << c.date;
    }
    // An empty domain is not the same as no domain. Leaving the argument out uses the weeks of the
    // year, while an empty one gives 0.
    EXPECT_EQ(R.ClasseDeRattachementADate(Anne, J(2018, 9, 4), TypeDomaine()), 0u);
    // Over a period, the latest attachment wins, which is 6B for Anne. Limited to week 1, the
    // answer becomes 6A.
    EXPECT_EQ(R.ClasseDeRattachementEntreDates(Anne, Debut, Fin), B);
    EXPECT_EQ(R.ClasseDeRattachementSurAnnee(Anne), B);
    EXPECT_EQ(R.DerniereClasseDeRattachementSurDomaine(Anne, Semaines({1})), A);
    EXPECT_EQ(R.ElevesRattachesADate(B, annee, J(2018, 9, 4)), TCardinalDynArray({Chloe}));
    EXPECT_EQ(R.ElevesRattachesADate(B, annee, J(2018, 9, 19)), TCardinalDynArray({Anne, Chloe}));

    // Having left on the Friday of week 1, she keeps the attachment of her exit day.
    ModifierEleve(Anne, [&](TypeEleve &e) { e.DateSortieEtablissement = J(2018, 9, 7); });
    EXPECT_EQ(R.ClasseDeRattachementADate(Anne, J(2018, 9, 19), annee), A);

    // Whole presence: touching attachments make one; a gap breaks it. An attachment cut
    // away by the period leaves the others whole.
    const struct {
        TDateTime debut, fin;
        bool entier;
    } entiers[] = {
        {Debut, J(2018, 9, 12), true},
        {Debut, Fin, false},
        {J(2018, 9, 18), J(2018, 9, 20), true},
        {J(2018, 9, 12), J(2018, 9, 18), false},
    };
    for (const auto &c : entiers)
        EXPECT_EQ(R.EstEleveRattacheEntreDates(Chloe, B, c.debut, c.fin, true), c.entier)
            << c.debut << " " << c.fin;
    // With the last argument false one attached day is enough. The 14th and 15th have none,
    // whereas a period starting on the 12th still meets the last day of the second attachment.
    EXPECT_FALSE(R.EstEleveRattacheEntreDates(Chloe, B, J(2018, 9, 14), J(2018, 9, 15), false));
    EXPECT_TRUE(R.EstEleveRattacheEntreDates(Chloe, B, J(2018, 9, 12), J(2018, 9, 15), false));
    EXPECT_FALSE(R.EstEleveRattacheEntreDates(Chloe, A, Debut, Fin, false));
    // Anne is listed although her exit date of 7 September is already recorded. That date moves
    // the query for a single day, but it does not cut this one over a period.
    EXPECT_EQ(R.ElevesRattachesEntreDates(B, J(2018, 9, 18), Fin, true),
              TCardinalDynArray({Anne, Chloe}));
    EXPECT_EQ(R.ElevesRattachesEntreDates(B, Debut, J(2018, 9, 12), true),
              TCardinalDynArray({Chloe}));
    // Touching attachments are merged, and without the clip each interval keeps its full length,
    // beyond the period of 4 to 19 September.
    const TIntervalDatetimeDynArray attendus = {{Debut, J(2018, 9, 12)}, {J(2018, 9, 18), Fin}};
    EXPECT_EQ(R.IntervallesDeRattachement(Chloe, B, J(2018, 9, 4), J(2018, 9, 19), false),
              attendus);
    const TIntervalDatetimeDynArray coupes = {{J(2018, 9, 18), J(2018, 9, 19)}};
    EXPECT_EQ(R.IntervallesDeRattachement(Chloe, B, J(2018, 9, 17), J(2018, 9, 19), true), coupes);
    // A week counts as soon as one attached day falls in it. The merged interval ends on the
    // Wednesday of week 2 and the next one starts on the Tuesday of week 3, yet the result has all
    // three weeks.
    EXPECT_EQ(R.DomaineDeRattachement(Chloe, B, Debut, Fin, false), annee);

    // An attachment without exit date holds no day; it still counts as an attachment.
    Rattacher(Emma, A, J(2018, 9, 4), 0.0);
    EXPECT_TRUE(R.IntervallesDeRattachement(Emma, A, Debut, Fin, false).isEmpty());
    EXPECT_EQ(R.ClasseDeRattachementEntreDates(Emma, Debut, Fin), 0u);
    const uint32_t eleves[] = {Emma, Bruno};
    EXPECT_EQ(R.ElevesRattachesOuAvecPartieIndividuelle(eleves, Debut, Fin),
              TCardinalDynArray({Emma}));
}

// The classes of a period in the order of the memberships, not of the class numbers; the
// end of the last membership of a class meeting a period, not cut to it.
TEST_F(TRequetesEleveEssai, ClassesDansLOrdreDesAppartenances) {
    const TDateTime semaine3 = J(2018, 9, 17);
    // Two separate stays in the same class, with a gap from 6 to 11 September. The class is listed
    // once for the year, and a period that lies in the gap finds none.
    Lier(Emma, Classe, A, Debut, J(2018, 9, 5));
    Lier(Emma, Classe, A, J(2018, 9, 12), J(2018, 9, 14));
    const struct {
        uint32_t eleve;
        TDateTime debut, fin;
        TCardinalDynArray classes;
    } periodes[] = {
        {David, Debut, Fin, {B, A}},
        {David, semaine3, Fin, {A}},
        {Bruno, Debut, Fin, {A, B}},
        {Emma, Debut, Fin, {A}},
        {Emma, J(2018, 9, 6), J(2018, 9, 11), {}},
    };
    for (const auto &c : periodes)
        EXPECT_EQ(R.ClassesDEleveSurPeriode(c.eleve, c.debut, c.fin), c.classes)
            << c.eleve << " " << c.debut;
    // A membership has to meet the period, but its end is given in full: David's ends with the
    // year although the period stops on 18 September. For Emma, a period up to 6 September meets
    // the first stay and gives 5 September, and the whole year gives the 14th. When nothing meets
    // the period, the answer is 0.
    const struct {
        uint32_t eleve, classe;
        TDateTime debut, fin, dateFin;
    } fins[] = {
        {David, B, Debut, Fin, semaine3 - 1},           {David, A, Debut, J(2018, 9, 18), Fin},
        {David, A, Debut, semaine3 - 1, 0.0},           {Emma, A, Debut, Fin, J(2018, 9, 14)},
        {Emma, A, Debut, J(2018, 9, 6), J(2018, 9, 5)}, {Emma, B, Debut, Fin, 0.0},
    };
    for (const auto &c : fins)
        EXPECT_EQ(R.DateFinDerniereAppartenanceClasse(c.eleve, c.classe, c.debut, c.fin), c.dateFin)
            << c.eleve << " " << c.classe << " " << c.fin;
}

TEST_F(TRequetesEleveEssai, ProfesseursPrincipauxEtEtablissement) {
    const uint32_t professeur =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Paul"_s));
    // The teacher is linked to the class 6B and not to pupils. Bruno and Chloé get him through the
    // class they have for the year; Anne is in 6A and Emma has no class, so neither does.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, B, professeur});
    EXPECT_EQ(R.ProfesseursPrincipauxDEleve(Bruno), TCardinalDynArray({professeur}));
    EXPECT_TRUE(R.ProfesseursPrincipauxDEleve(Emma).isEmpty());
    EXPECT_TRUE(R.EstProfesseurPrincipalDEleve(professeur, Chloe));
    EXPECT_FALSE(R.EstProfesseurPrincipalDEleve(professeur, Anne));
    // A teacher number of 0 is refused even for a pupil whose class has a main teacher.
    EXPECT_FALSE(R.EstProfesseurPrincipalDEleve(0, Chloe));
    // Without a class there is no level to read and no number of requests to allow, so both
    // answers are 0.
    EXPECT_EQ(R.NiveauDEleveSurAnnee(Emma), 0u);
    EXPECT_EQ(R.NombreMaxDemandesFamilleDEleve(Emma, Etape1), 0);

    const uint32_t principal = Base->XiClasse->GetNumeroEtablissementBase(A);
    // Anne's class settles the matter whatever the last argument is. Emma has no class, so the
    // answer is that argument itself.
    for (const bool accepter : {false, true}) {
        EXPECT_TRUE(R.EstEleveDeLEtablissementADate(Anne, principal, Debut, accepter));
        EXPECT_EQ(R.EstEleveDeLEtablissementADate(Emma, principal, Debut, accepter), accepter);
    }
    // Several establishments: a pupil without class whose default establishment is another
    // is not of this one.
    TypeEtablissementBase secondaire;
    Base->XiEtablissementBase->ValeursParDefautDe(secondaire);
    secondaire.Rang = Et_Secondaire;
    secondaire.NumeroEtablissement = Base->EtablissementPrincipal;
    const uint32_t autre = Base->XiEtablissementBase->Creer(secondaire);
    ModifierEleve(Emma, [&](TypeEleve &e) { e.NumeroDefautEtablissementBase = 0; });
    // Accepting pupils without a class does not loosen the rule for those who have one: Anne's
    // class belongs to the main establishment.
    EXPECT_FALSE(R.EstEleveDeLEtablissementADate(Anne, autre, Debut, true));
    EXPECT_TRUE(R.EstEleveDeLEtablissementADate(Emma, autre, Debut, true));
    ModifierEleve(Emma, [&](TypeEleve &e) { e.NumeroDefautEtablissementBase = principal; });
    EXPECT_FALSE(R.EstEleveDeLEtablissementADate(Emma, autre, Debut, true));
    EXPECT_TRUE(R.EstEleveDeLEtablissementADate(Emma, principal, Debut, true));
}

TEST_F(TRequetesEleveEssai, DatesDeScolarite) {
    // When the pupil's record has no dates, the current schooling takes the bounds of the year.
    // The previous schooling, asked for with true, has no such fallback and gives 0, as does pupil
    // number 0.
    EXPECT_EQ(R.DateDebutScolariteDEleve(Anne, false), Debut);
    EXPECT_EQ(R.DateFinScolariteDEleve(Anne, false), Fin);
    EXPECT_EQ(R.DateDebutScolariteDEleve(Anne, true), 0.0);
    EXPECT_EQ(R.DateDebutScolariteDEleve(0, false), 0.0);
    ModifierEleve(Anne, [&](TypeEleve &e) {
        e.ScolariteActive.DateDebutScolarite = J(2018, 9, 5);
        e.ScolaritePrecedente.DateFinScolarite = J(2018, 7, 6);
        e.DateEntreeEtablissement = J(2018, 9, 5);
        e.DateSortieEtablissement = J(2018, 9, 14);
    });
    EXPECT_EQ(R.DateDebutScolariteDEleve(Anne, false), J(2018, 9, 5));
    EXPECT_EQ(R.DateFinScolariteDEleve(Anne, true), J(2018, 7, 6));
    // The period over the year follows the entry and exit dates of the establishment. Its end, 14
    // September, comes from the exit date, and Bruno, who has neither date, gets the whole year.
    EXPECT_EQ(R.PeriodeScolariteDEleveSurAnnee(Anne),
              IntervalDateTime(J(2018, 9, 5), J(2018, 9, 14)));
    EXPECT_EQ(R.PeriodeScolariteDEleveSurAnnee(Bruno), IntervalDateTime(Debut, Fin));
}

TEST_F(TRequetesEleveEssai, DerniereClasseParmiLesClasses) {
    AnneeComplete();
    const uint32_t C = Base->CreerClasse(u"6C"_s);
    Lier(Pupille, Classe, A, J(2018, 9, 3), J(2019, 1, 31));
    Lier(Pupille, PartieDivision, A1, J(2018, 9, 3), J(2018, 11, 30));
    Lier(Pupille, Classe, B, J(2019, 2, 1), J(2019, 7, 5));
    // The group holds A1, where Pupille stays until 30 November, and the class 6C, which he does
    // not attend. It holds nothing of 6B, so his time there cannot count when this group is given.
    const uint32_t H = CreerGroupe(u"H"_s, {{PartieDivision, A1}, {Classe, C}});
    // The table keeps spans, which do not own their numbers, so these arrays must live as long as
    // it does.
    const uint32_t AB[] = {A, B}, seulementB[] = {B};
    // Without a group, the last class met in the period wins: 6B up to June, 6A when the period
    // stops on 15 January. With the group, 6A is found through A1 up to 30 November, and a period
    // starting on 1 December finds nothing.
    const struct {
        std::span<const uint32_t> classes;
        uint32_t groupe;
        TDateTime debut, fin;
        uint32_t classe;
    } cas[] = {
        {AB, 0, J(2018, 9, 3), J(2019, 6, 28), B},
        {AB, 0, J(2018, 9, 3), J(2019, 1, 15), A},
        {AB, H, J(2018, 9, 3), J(2019, 6, 28), A}, // only the links to A1 count
        {AB, H, J(2018, 12, 1), J(2019, 6, 28), 0},
        {AB, 0, J(2019, 2, 4), J(2019, 6, 28), B},
        // A class joined after the period is not the pupil's over it.
        {seulementB, 0, J(2018, 9, 3), J(2019, 1, 15), 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(
            R.DerniereClasseDEleveParmiLesRessources(Pupille, c.classes, c.groupe, c.debut, c.fin),
            c.classe)
            << c.groupe << " " << c.debut << " " << c.fin;
}

TEST_F(TRequetesEleveEssai, ModaliteElectionDesEleves) {
    const auto mef = [&](const QString &ANom) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ANom;
        return Base->XiMEF->Creer(r);
    };
    const uint32_t sixieme = mef(u"6EME"_s), cinquieme = mef(u"5EME"_s);
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Libelle = m.Code = u"LATIN"_s;
    const uint32_t latin = Base->XiMatiere->Creer(m);
    // A relation must name itself as its parent here. Its number exists only after Creer, so the
    // record is read back, completed and written a second time.
    const auto lier = [&](uint32_t AMEF, TypeModaliteDElection AModalite, bool ADesactivee) {
        TypeRelationMatiereMEF r;
        Base->XiRelationMatiereMEF->ValeursParDefautDe(r);
        r.NumeroMatiere = latin;
        r.NumeroMEF = AMEF;
        r.ModaliteDElection = AModalite;
        r.Desactivee = ADesactivee;
        const uint32_t n = Base->XiRelationMatiereMEF->Creer(r);
        r = *Base->XiRelationMatiereMEF->Get(n);
        r.NumeroRelationMere = n;
        Base->XiRelationMatiereMEF->Modifier(n, r);
    };
    lier(sixieme, Facultative, false);
    lier(cinquieme, Facultative, true); // deactivated
    // Anne and Bruno get their MEF in the current schooling and Chloé hers in the previous one, so
    // the same pupils give different answers depending on the year asked.
    ModifierEleve(Anne, [&](TypeEleve &e) { e.ScolariteActive.NumeroMEF = sixieme; });
    ModifierEleve(Bruno, [&](TypeEleve &e) { e.ScolariteActive.NumeroMEF = cinquieme; });
    ModifierEleve(Chloe, [&](TypeEleve &e) { e.ScolaritePrecedente.NumeroMEF = sixieme; });
    const uint32_t anneBruno[] = {Anne, Bruno}, brunoAnne[] = {Bruno, Anne}, anne[] = {Anne},
                   brunoChloe[] = {Bruno, Chloe};
    // The state is 1 when all the pupils have the subject with this modality, 2 when none has and
    // 0 when they differ. Bruno's relation is deactivated and counts as missing, so he and Anne
    // give 0 in either order. An empty list gives 1. For the previous year, Chloé has the relation
    // and Bruno has no MEF, hence 0.
    const struct {
        std::span<const uint32_t> eleves;
        TypeModaliteDElection modalite;
        uint8_t genre;
        uint8_t etat;
    } cas[] = {
        {anneBruno, Facultative, IA_EnCours, 0},     {brunoAnne, Facultative, IA_EnCours, 0},
        {anne, Facultative, IA_EnCours, 1},          {{}, Facultative, IA_EnCours, 1},
        {brunoChloe, Facultative, IA_EnCours, 2},    {anne, Obligatoire, IA_EnCours, 2},
        {brunoChloe, Facultative, IA_Precedente, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EtatModaliteElectionDesEleves(c.eleves, latin, c.modalite, c.genre), c.etat)
            << c.eleves.size() << " " << int(c.modalite) << " " << int(c.genre);
}

TEST_F(TRequetesEleveEssai, ElevesSortisEtDeLEtablissement) {
    // Nobody has left yet: every list is empty.
    EXPECT_TRUE(R.ElevesSortisAvantDate(Fin + 1).isEmpty());

    // Created last but first by name, he tells an order by name from an order by number.
    const uint32_t aaron = Base->CreerEleve(u"Aaron"_s);
    ModifierEleve(David, [&](TypeEleve &e) { e.DateSortieEtablissement = J(2018, 9, 14); });
    ModifierEleve(aaron, [&](TypeEleve &e) { e.DateSortieEtablissement = J(2018, 9, 12); });
    const struct {
        TDateTime date;
        TCardinalDynArray sortis;
    } cas[] = {
        {J(2018, 9, 12), {}},
        {J(2018, 9, 13), {aaron}},
        {J(2018, 9, 14), {aaron}},        // the exit day itself is not after the exit
        {J(2018, 9, 15), {aaron, David}}, // by name, not by number
    };
    for (const auto &c : cas) EXPECT_EQ(R.ElevesSortisAvantDate(c.date), c.sortis) << c.date;

    // In the table's order; without a class, only with accepterSansClasse.
    const uint32_t principal = Base->XiClasse->GetNumeroEtablissementBase(A);
    // This order is not the one of the pupils who have left: with those without a class accepted,
    // Aaron comes last, after Emma.
    EXPECT_EQ(R.ElevesDeLEtablissementADate(principal, Debut, false),
              TCardinalDynArray({Anne, Bruno, Chloe, David}));
    EXPECT_EQ(R.ElevesDeLEtablissementADate(principal, Debut, true),
              TCardinalDynArray({Anne, Bruno, Chloe, David, Emma, aaron}));
    EXPECT_TRUE(R.ElevesDeLEtablissementADate(principal + 1, Debut, false).isEmpty());
}

TEST_F(TRequetesEleveEssai, ElevesAvecAutorisationDeSortie) {
    // Every pupil names an authorisation; each is listed once, whichever he names.
    TypeAutorisationSortie a{};
    a.Libelle = u"Sortie libre"_s;
    const uint32_t libre = Base->XiAutorisationSortie->Creer(a);
    ModifierEleve(Chloe, [&](TypeEleve &e) { e.ScolariteActive.NumeroAutorisationSortie = libre; });
    EXPECT_EQ(R.ElevesAvecAutorisationDeSortie(),
              TCardinalDynArray({Anne, Bruno, Chloe, David, Emma}));
    // The list of authorisations must be complete, with one number for each record, whether or not
    // a pupil names it.
    EXPECT_EQ(Base->XiAutorisationSortie->NumerosAutorisations().size(),
              qsizetype(Base->XiAutorisationSortie->NombreArticles()));

    // Those of some authorisations only: each pupil once, an authorisation nobody names or
    // that does not exist brings nobody.
    a.Libelle = u"Sortie accompagnée"_s;
    const uint32_t autre = Base->XiAutorisationSortie->Creer(a);
    // Anne's authorisation from before this test, which Bruno, David and Emma share. Together with
    // the new one it therefore brings back all five pupils.
    const uint32_t avant =
        Base->XiEleve->GetExistant(Anne).ScolariteActive.NumeroAutorisationSortie;
    // Giving the same authorisation twice does not repeat Chloé. An empty list selects nobody, and
    // does not mean all authorisations.
    const struct {
        TCardinalDynArray autorisations, eleves;
    } cas[] = {
        {{libre}, {Chloe}},
        {{libre, libre}, {Chloe}},
        {{autre, 9999}, {}},
        {{}, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.ElevesDesAutorisations(c.autorisations), c.eleves) << c.autorisations.size();
    EXPECT_EQ(R.ElevesDesAutorisations(TCardinalDynArray({avant, libre})),
              TCardinalDynArray({Anne, Bruno, Chloe, David, Emma}));
}

TEST_F(TRequetesEleveEssai, ResponsablesDestinatairesDesSMS) {
    // The guardians have the same mobile number and differ by the SMS permission, so a missing
    // number cannot explain why one of them is left out.
    const auto portable = [&](bool ASMS) {
        TypeCoordonnees c;
        Base->XiCoordonnees->ValeursParDefautDe(c);
        c.TelephonePortable = TypeTelephone(u"33"_s, u"0600000000"_s);
        c.SMSAutorise = ASMS;
        return Base->XiCoordonnees->Creer(c);
    };
    const auto lier = [&](uint32_t AResponsable, bool AInfosEleve) {
        TypeRelationEleveResponsable r{};
        r.NumeroEleve = Anne;
        r.NumeroResponsable = AResponsable;
        r.DestinataireInfosEleve = AInfosEleve;
        Base->XiRelationEleveResponsable->Creer(r);
    };
    const uint32_t martin = CreerResponsableEssai(*Base, u"Martin"_s, portable(true));
    const uint32_t dupont = CreerResponsableEssai(*Base, u"Dupont"_s, portable(true));
    const uint32_t bernard = CreerResponsableEssai(*Base, u"Bernard"_s, portable(false));
    lier(martin, true);
    lier(dupont, false); // not a recipient of Anne's information
    lier(bernard, true); // no SMS
    // The category of the message decides who receives it. For an absence, the guardian must be a
    // recipient of the pupil's information and allow SMS, which leaves one of the three. For
    // CM_Divers, the permission is enough. Model number 0 follows the stricter rule.
    const auto modele = [&](TypeCategorieMessage ACategorie) {
        TypeSMSTypeCP m{};
        m.Categorie_ = ACategorie;
        m.Libelle = QStringLiteral("Modèle %1").arg(int(ACategorie));
        return Base->XiSMSType->Creer(m);
    };
    const uint32_t absence = modele(CM_Absence), divers = modele(CM_Divers);
    const struct {
        uint32_t eleve, modele;
        TCardinalDynArray responsables;
    } cas[] = {
        {Anne, absence, {martin}},
        {Anne, 0, {martin}},
        // Any guardian allowing SMS, in name order.
        {Anne, divers, {dupont, martin}},
        {Bruno, divers, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.ResponsablesDestinatairesDEleve(c.eleve, c.modele), c.responsables)
            << c.eleve << " " << c.modele;
}

namespace {
// Pupils of the base an import is matched with; the fixture's own pupils are all "Léa",
// born on day 40000, with no identifier.
struct TCorrespondanceEssai : TRequetesEleveEssai {
    TDateTime N1 = J(2007, 1, 10), N2 = J(2007, 2, 20), N3 = J(2007, 3, 30);
    uint32_t Principal = 0;
    uint32_t Eric = 0, Lou = 0, Lou2 = 0, Lou3 = 0, Marc = 0, Roux = 0, Blanc = 0;

    // The parent's SetUp has to be called explicitly, since this one overrides it. The order of
    // creation matters afterwards: when an ambiguous match is accepted, the expected pupil is Lou,
    // the first created of the three who resemble each other.
    void SetUp() override {
        TRequetesEleveEssai::SetUp();
        Principal = Base->XiClasse->GetNumeroEtablissementBase(A);
        Eric = Eleve(u"Durand"_s, u"Éric"_s, N1, [](TypeEleve &e) { e.NumeroNational = u"111"_s; });
        // Lou, Lou2 and Lou3 are built to collide. The first two share a Sconet identifier and
        // exact names but not the birth date; the first and third share the birth date and differ
        // by an accent.
        Lou = Eleve(u"Petit"_s, u"Lou"_s, N2, [](TypeEleve &e) {
            e.NumeroNational = u"222"_s;
            e.IdentSconet = 7;
            e.NumeroDansEtablissement = u"N7"_s;
        });
        Lou2 = Eleve(u"Petit"_s, u"Lou"_s, N3, [](TypeEleve &e) { e.IdentSconet = 7; });
        Lou3 = Eleve(u"Petit"_s, u"Loù"_s, N2, [](TypeEleve &) {});
        // The birth date of 0 means none, which criteria 4 and 8 require. The two further first
        // names serve the criteria that compare all three.
        Marc = Eleve(u"Léger"_s, u"Marc"_s, 0, [](TypeEleve &e) {
            e.Prenom2 = u"Jean"_s;
            e.Prenom3 = u"Paul"_s;
        });
        Roux = Eleve(u"Roux"_s, QString(), N1, [](TypeEleve &) {});
        // The national number is a space, so it is not empty but still blank.
        Blanc = Eleve(u"Blanc"_s, u"Léa"_s, N1, [](TypeEleve &e) { e.NumeroNational = u" "_s; });
    }
    template <class F>
    uint32_t Eleve(const QString &ANom, const QString &APrenom, TDateTime ANaissance, F AModifier) {
        const uint32_t n = Base->CreerEleve(ANom, APrenom, ANaissance);
        ModifierEleve(n, AModifier);
        return n;
    }
    // An imported record: the names and birth date, the rest as the base gives a new pupil.
    TypeEleve Fiche(const QString &ANom, const QString &APrenom, TDateTime ANaissance,
                    const QString &APrenom2 = QString(),
                    const QString &APrenom3 = QString()) const {
        TypeEleve r;
        Base->XiEleve->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.Prenom2 = APrenom2;
        r.Prenom3 = APrenom3;
        r.InfoNaissance.Date = ANaissance;
        return r;
    }
};
} // namespace

TEST_F(TCorrespondanceEssai, CriteresDansLeurOrdre) {
    // The record carries Lou's names and birth date with Éric's national number, so the pupil
    // found tells which criterion was applied first.
    TypeEleve numeroDEric = Fiche(u"Petit"_s, u"Lou"_s, N2);
    numeroDEric.NumeroNational = u"111"_s;
    // The birth date differs from Éric's, so criterion 1 cannot find him but criterion 32 can. The
    // next record has his real birth date and shows that criterion 1 still settles an ambiguous
    // Sconet identifier.
    TypeEleve sconet = Fiche(u"Durand"_s, u"eric"_s, N3);
    sconet.IdentSconet = 7;
    sconet.NumeroDefautEtablissementBase = Principal;
    TypeEleve sconetEric = Fiche(u"Durand"_s, u"Éric"_s, N1);
    sconetEric.IdentSconet = 7;
    sconetEric.NumeroDefautEtablissementBase = Principal;
    // The number in the establishment is Lou's, but the first name is not. With his surname and
    // birth date, two of the three agree and he is found; the next record keeps the surname alone
    // and is refused.
    TypeEleve dansEtablissement = Fiche(u"Petit"_s, u"Zoé"_s, N2);
    dansEtablissement.NumeroDansEtablissement = u"N7"_s;
    TypeEleve dansEtablissementSeul = Fiche(u"Petit"_s, u"Zoé"_s, N1);
    dansEtablissementSeul.NumeroDansEtablissement = u"N7"_s;

    // The criteria are bits joined with |, and no bit means no search, even for a perfect match.
    // With an ambiguous result, the last argument chooses between 0 and the first candidate. For
    // criterion 2, surname Petit and birth date N2 fit both Lou and Loù, while N3 fits Lou2 alone
    // and needs no such choice.
    const struct {
        const char *nom;
        TypeEleve fiche;
        uint16_t criteres;
        bool accepterAmbigu;
        uint32_t eleve;
    } cas[] = {
        {"aucun critère", Fiche(u"Durand"_s, u"Éric"_s, N1), 0, true, 0},
        // The national number comes before the names.
        {"128 puis 1", numeroDEric, 128 | 1, false, Eric},
        {"1 seul", numeroDEric, 1, false, Lou},
        // Two pupils of one Sconet identifier: ambiguous.
        {"512 ambigu", sconet, 512, false, 0},
        {"512 ambigu accepté", sconet, 512, true, Lou},
        // While ambiguous, the loose name criteria are not tried; 1 still is.
        {"32 seul", sconet, 32, false, Eric},
        {"512 puis 32", sconet, 512 | 32, false, 0},
        {"512 puis 1", sconetEric, 512 | 1, false, Eric},
        // The number in the establishment wants two of name, first name and birth date.
        {"256 nom et date", dansEtablissement, 256, false, Lou},
        {"256 nom seul", dansEtablissementSeul, 256, false, 0},
        // Names: case and accents of first names, then of names, are ignored.
        {"1 prénom sans accent", Fiche(u"Durand"_s, u"ERIC"_s, N1), 1, false, Eric},
        {"1 nom sans accent", Fiche(u"LEGER"_s, u"marc"_s, 0), 1, false, Marc},
        {"1 nom accentué", Fiche(u"Dûrand"_s, u"Éric"_s, N1), 1, false, Eric},
        {"1 autre date", Fiche(u"Durand"_s, u"Éric"_s, N2), 1, false, 0},
        // 4 and 8: only pupils without a birth date; 16: only pupils without a first name.
        {"4", Fiche(u"Léger"_s, u"Marc"_s, N3), 4, false, Marc},
        {"4 né", Fiche(u"Durand"_s, u"Éric"_s, N3), 4, false, 0},
        // The exact key takes the first first name only; the loose steps take all three.
        {"8 clé exacte", Fiche(u"Léger"_s, u"Marc"_s, N3, u"Jean"_s, u"Luc"_s), 8, false, Marc},
        {"8", Fiche(u"Léger"_s, u"Márc"_s, N3, u"jean"_s, u"PAUL"_s), 8, false, Marc},
        {"8 autre prénom", Fiche(u"Léger"_s, u"Márc"_s, N3, u"Jean"_s, u"Luc"_s), 8, false, 0},
        {"16", Fiche(u"Roux"_s, u"Zoé"_s, N1), 16, false, Roux},
        {"16 avec prénom", Fiche(u"Durand"_s, u"Zoé"_s, N1), 16, false, 0},
        // 2: Lou and Loù share name and birth date.
        {"2 ambigu", Fiche(u"Petit"_s, u"Lou"_s, N2), 2, false, 0},
        {"2 ambigu accepté", Fiche(u"Petit"_s, u"Lou"_s, N2), 2, true, Lou},
        {"2", Fiche(u"Petit"_s, u"Lou"_s, N3), 2, false, Lou2},
        // 32 and 64: any birth date.
        {"32 ambigu", Fiche(u"Petit"_s, u"Lou"_s, N1), 32, false, 0},
        {"32 ambigu accepté", Fiche(u"Petit"_s, u"Lou"_s, N1), 32, true, Lou},
        {"64", Fiche(u"Leger"_s, u"Marc"_s, N1, u"Jean"_s, u"Paul"_s), 64, false, Marc},
        {"64 deux prénoms", Fiche(u"Léger"_s, u"Marc"_s, N1, u"Jean"_s), 64, false, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.RechercherEleveCorrespondant(c.fiche, c.criteres, c.accepterAmbigu), c.eleve)
            << c.nom;
}

TEST_F(TCorrespondanceEssai, NumeroNationalDuFichierNational) {
    TypeEleveGEP gep;
    Base->XiEleveGEP->ValeursParDefautDe(gep);
    gep.Nom = u"Petit"_s;
    gep.NumeroNational = u"222"_s;
    const uint32_t national = Base->XiEleveGEP->Creer(gep);
    // The record has no national number and an unknown name, so the match can come only from the
    // linked national record, whose number 222 is Lou's.
    TypeEleve fiche = Fiche(u"Inconnu"_s, u"Zoé"_s, N1);
    fiche.NumeroEleveGEP = national;
    EXPECT_EQ(R.RechercherEleveCorrespondant(fiche, 1024, false), Lou);
    // This number belongs to no national record, so criterion 1024 finds nothing, and criterion 32
    // cannot help with an unknown name.
    fiche.NumeroEleveGEP = national + 1;
    EXPECT_EQ(R.RechercherEleveCorrespondant(fiche, 1024 | 32, false), 0u);
}

// A blank key on the record matches nobody, though base pupils have a blank key too: Blanc's
// national number is blank, and no fixture pupil has a Sconet identifier or a number in the
// establishment.
TEST_F(TCorrespondanceEssai, CleBlancheSansCorrespondance) {
    TypeEleve nationalBlanc = Fiche(u"Inconnu"_s, u"Zoé"_s, N1);
    nationalBlanc.NumeroNational = u" "_s;
    TypeEleve sansSconet = Fiche(u"Inconnu"_s, u"Zoé"_s, N1);
    sansSconet.NumeroDefautEtablissementBase = Principal;
    // Name and birth date of Anne, the first pupil with an empty number in the establishment.
    const TypeEleve sansNumero = Fiche(u"Anne"_s, u"Zoé"_s, 40000);
    // A base pupil without a surname, and a record without one either.
    Eleve(QString(), u"Léa"_s, N2, [](TypeEleve &) {});
    const TypeEleve sansNom = Fiche(QString(), u"Léa"_s, N2);
    const struct {
        const char *nom;
        TypeEleve fiche;
        uint16_t criteres;
    } cas[] = {
        {"numéro national", nationalBlanc, 128},
        {"Sconet", sansSconet, 512},
        {"numéro dans l'établissement", sansNumero, 256},
        {"nom", sansNom, 1 | 2 | 4 | 8 | 16 | 32 | 64},
    };
    // Accepting ambiguous matches must not let a blank key through either, so each record is tried
    // both ways.
    for (const auto &c : cas)
        for (const bool accepter : {false, true})
            EXPECT_EQ(R.RechercherEleveCorrespondant(c.fiche, c.criteres, accepter), 0u) << c.nom;
    // The blank national number itself is a key the base holds.
    EXPECT_EQ(Base->XiEleve->NumeroParNumeroNational(u" "_s), Blanc);
}
