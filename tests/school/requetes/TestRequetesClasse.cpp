/*
 * Checks the questions asked about a class: its official periods, end-of-year mention, default
 * orientation dates, pupils' guardians, head teacher, level rank and graded services. Most tests
 * share a fixture with one class for each notation kind, because that kind decides which periods
 * belong to a class, and the mentions and dates follow from those periods. The tests on services
 * use a second fixture, built on a class that already has three services. Each test writes its
 * records through the base's tables and then queries the same request object, so a later call sees
 * what was changed in between.
 */
#include "school/requetes/RequetesClasse.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationNiveau.h"
#include "school/classes/SaisieOrientations.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/familles/FamillesEssai.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/notation/Mention.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationPeriodeNotationEleve.h"
#include "school/notation/ServicesNotationEssai.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/PeriodesClassesEssai.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GN = TypeGenreNotation;

namespace {

// A class of each notation kind besides 6A and 6B.
struct TRequetesClasseEssai : TPeriodesClassesEssai {
    // Bound while the fixture is being constructed, before SetUp runs, so Base has to exist by
    // then.
    TRequetesClasse &R = *Base->RequetesClasse;
    uint32_t Trim = 0, Sem = 0, An = 0, Sans = 0;

    void SetUp() override {
        TPeriodesClassesEssai::SetUp();
        Trim = Classe(u"T"_s, GN::Trimestrielle);
        Sem = Classe(u"S"_s, GN::Semestrielle);
        An = Classe(u"C"_s, GN::Annuelle);
        Sans = Classe(u"X"_s, GN::Aucun);
    }
    // The notation kind is set straight after creation, as the periods of the class depend on it.
    uint32_t Classe(const QString &ANom, GN AGenre) {
        const uint32_t n = Base->CreerClasse(ANom);
        Notation(n, AGenre);
        return n;
    }
    // Enters a council date on the row of one class for one period. Without such a date, the
    // orientation dates fall back on the bounds of the periods.
    void Conseil(uint32_t AClasse, uint32_t APeriode, TDateTime ADate) {
        Ligne(AClasse, APeriode, [&](auto &r) { r.DateConseilSaisie = ADate; });
    }
};

TEST_F(TRequetesClasseEssai, PeriodesOfficiellesSelonLeGenreDeNotation) {
    const struct {
        const char *nom;
        uint32_t classe;
        TCardinalDynArray periodes;
        uint32_t derniere;
    } cas[] = {
        {"trimestres", Trim, {T1, T2, T3}, T3},
        {"semestres", Sem, {S1, S2}, S2},
        {"année", An, {PC}, PC},
        {"sans notation", Sans, {PC}, PC},
        {"classe absente", 9999, {}, 0},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.PeriodesOfficiellesDeClasse(c.classe), c.periodes) << c.nom;
        EXPECT_EQ(R.DernierePeriodeDeClasse(c.classe), c.derniere) << c.nom;
    }
    EXPECT_TRUE(R.EstPeriodeDeClasse(T2, Trim));
    EXPECT_FALSE(R.EstPeriodeDeClasse(S1, Trim));
    EXPECT_FALSE(R.EstPeriodeDeClasse(0, Trim));

    // Changes the notation of Anne's class, so the answer for her has to be found through her
    // class: S2, the last of two semesters.
    Notation(A, GN::Semestrielle);
    EXPECT_EQ(R.DernierePeriodeDeEleve(Anne), S2);
    EXPECT_EQ(R.DernierePeriodeDeEleve(Emma), 0u);
}

TEST_F(TRequetesClasseEssai, MentionDeFinDAnneeSurLaDernierePeriode) {
    TypeMention m;
    Base->XiMention->ValeursParDefautDe(m);
    m.Libelle = u"Félicitations"_s;
    const uint32_t felicitations = Base->XiMention->Creer(m);
    m.Libelle = u"Encouragements"_s;
    m.Ordre += 1;
    const uint32_t encouragements = Base->XiMention->Creer(m);
    // The record takes the period before the pupil, the reverse of this helper's parameters. Both
    // are plain integers, so the compiler would not notice a swap.
    const auto mention = [&](uint32_t AEleve, uint32_t APeriode, uint32_t AMention) {
        Base->XiRelationPeriodeNotationEleve->Creer(
            TypeRelationPeriodeNotationEleve{0, APeriode, AEleve, AMention, {}});
    };
    Notation(A, GN::Trimestrielle);
    Notation(B, GN::Semestrielle);
    mention(Anne, T1, encouragements);
    mention(Anne, T3, felicitations);
    mention(Chloe, T3, felicitations); // 6B is not graded by trimesters
    // Her T1 mention is passed over: only the one on the last period of her class, T3, counts. For
    // Chloe the last period is S2, so a mention on T3 is not found.
    EXPECT_EQ(R.MentionDeFinDAnnee(Anne), felicitations);
    EXPECT_EQ(R.MentionDeFinDAnnee(Chloe), 0u);
    EXPECT_EQ(R.MentionDeFinDAnnee(Emma), 0u);
}

TEST_F(TRequetesClasseEssai, ClassesSansPeriode) {
    const uint32_t classes[] = {Trim, Sem, An, Sans};
    // The result keeps the order of the classes passed in. Trim and Sem lack the continuous
    // period, while An and Sans have it as their only one.
    EXPECT_EQ(R.ClassesSansPeriode(PC, classes), (TCardinalDynArray{Trim, Sem}));
    EXPECT_EQ(R.ClassesSansPeriode(T1, classes), (TCardinalDynArray{Sem, An, Sans}));
    TypePeriodeNotation hors;
    P.ValeursParDefautDe(hors);
    hors.Libelle = u"Bac blanc"_s;
    // A period that is not an official one is never reported as lacking, although none of these
    // classes has it among its official periods.
    EXPECT_TRUE(R.ClassesSansPeriode(P.Creer(hors), classes).isEmpty());
}

TEST_F(TRequetesClasseEssai, DatesSaisieOrientationParDefaut) {
    const TDateTime premiere = Debut, apres = Fin + 1;
    // Expected dates before any council is entered. The opinion and the decision follow different
    // periods: T2 and T3 for trimesters, S1 and S2 for semesters. A yearly class has no first
    // phase, hence the 0 for its first request and its opinion. A class without notation and an
    // unknown one both get the first day of the year.
    const struct {
        const char *nom;
        uint32_t classe;
        TypeDateSaisieOrientation phase;
        TDateTime attendu;
    } sansConseil[] = {
        {"trimestres, début 1", Trim, DSO_Debut1iereDemandeFamille, J(2018, 9, 10)},
        {"trimestres, fin 1", Trim, DSO_Fin1iereDemandeFamille, J(2018, 9, 17)},
        {"trimestres, fin 2", Trim, DSO_Fin2iemeDemandeFamille, Fin},
        {"trimestres, avis", Trim, DSO_Avis, J(2018, 9, 17)},
        {"trimestres, décision", Trim, DSO_Decision, Fin},
        {"semestres, début 1", Sem, DSO_Debut1iereDemandeFamille, premiere},
        {"semestres, début 2", Sem, DSO_Debut2iemeDemandeFamille, J(2018, 9, 10)},
        {"semestres, avis: la veille de la fin", Sem, DSO_Avis, J(2018, 9, 9)},
        {"semestres, décision", Sem, DSO_Decision, Fin},
        {"année, début 1", An, DSO_Debut1iereDemandeFamille, 0},
        {"année, avis", An, DSO_Avis, 0},
        {"année, début 2", An, DSO_Debut2iemeDemandeFamille, premiere},
        {"année, fin 2", An, DSO_Fin2iemeDemandeFamille, Fin},
        {"année, décision", An, DSO_Decision, Fin},
        {"sans notation", Sans, DSO_Avis, premiere},
        {"classe absente", 9999, DSO_Decision, premiere},
    };
    // Has to run before the councils are entered, since they replace these defaults: the opinion
    // for semesters moves from 9 to 12 September.
    for (const auto &c : sansConseil)
        EXPECT_EQ(R.DateSaisieOrientationParDefaut(c.classe, c.phase), c.attendu) << c.nom;

    // The day after the council, brought to a school day; the year's last day or later
    // gives the day after it.
    Conseil(Sem, S1, J(2018, 9, 11));  // Tuesday: Wednesday
    Conseil(Sem, S2, J(2018, 9, 14));  // Friday: Monday
    Conseil(Trim, T2, Fin);            // the last day
    Conseil(Trim, T3, J(2018, 10, 2)); // after the year
    Conseil(An, PC, J(2018, 9, 4));
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(Sem, DSO_Avis), J(2018, 9, 12));
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(Sem, DSO_Decision), J(2018, 9, 17));
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(Trim, DSO_Avis), apres);
    // The council of 2 October does not give 3 October: the result is held at the day after the
    // year's end.
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(Trim, DSO_Decision), apres);
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(An, DSO_Decision), J(2018, 9, 5));

    // A date before the year is not brought forward to its first day; it too becomes the day after
    // the last one.
    TDateTime d = Debut - 3;
    R.AjusterAuJourOuvre(d);
    EXPECT_EQ(d, apres);
    d = J(2018, 9, 8) + 0.5; // Saturday noon
    R.AjusterAuJourOuvre(d);
    // The time of day is dropped as well: Saturday at noon becomes Monday at midnight.
    EXPECT_EQ(d, J(2018, 9, 10));
}

TEST_F(TRequetesClasseEssai, ResponsablesEtProfesseurPrincipal) {
    const uint32_t martin = CreerResponsableEssai(*Base, u"Martin"_s);
    const uint32_t dupont = CreerResponsableEssai(*Base, u"Dupont"_s);
    const uint32_t durand = CreerResponsableEssai(*Base, u"Durand"_s);
    const auto lier = [&](uint32_t AEleve, uint32_t AResponsable) {
        // The braces set the remaining fields to zero, so only the two numbers below carry
        // meaning.
        TypeRelationEleveResponsable r{};
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        Base->XiRelationEleveResponsable->Creer(r);
    };
    lier(Anne, martin);
    lier(Bruno, dupont); // in 6A the first week only
    lier(David, martin); // in 6A from the third week
    lier(Chloe, durand); // never in 6A
    // Having left the class does not remove a pupil's guardian, so Dupont is still there through
    // Bruno. Martin is linked to two pupils but appears once, since the result is a set.
    EXPECT_EQ(R.ResponsablesDesElevesDeClasse(A), (TypeEnsembleCardinal{martin, dupont}));
    EXPECT_TRUE(R.ResponsablesDesElevesDeClasse(Trim).IsEmpty());

    EXPECT_FALSE(R.ClasseAProfesseurPrincipal(A));
    const uint32_t p = CreerProfesseurEssai(*Base, u"Pic"_s);
    // The link is made for 6A alone, which is why 6B must still answer false afterwards.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, p});
    EXPECT_TRUE(R.ClasseAProfesseurPrincipal(A));
    EXPECT_FALSE(R.ClasseAProfesseurPrincipal(B));
}

TEST_F(TRequetesClasseEssai, RangDeNiveauSelonLePays) {
    TXiNiveau &N = *Base->XiNiveau;
    // Creates a class and attaches it to the predefined level of the given origin, by editing a
    // copy of its record and storing it back.
    const auto classe = [&](TypeOrigineCreationNiveau AOrigine) {
        const uint32_t c = Base->CreerClasse(LibelleOrigineCreationNiveau(AOrigine));
        TypeClasse r = *Base->XiClasse->GetArticleExistant(c);
        r.NumeroNiveau = N.NumeroNiveauDOrigine(AOrigine);
        // Without this check a level that was not found would leave 0 in the record, and the rows
        // that expect rank 0 could pass for the wrong reason. It is an EXPECT because an ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_NE(r.NumeroNiveau, 0u) << int(AOrigine);
        Base->XiClasse->Modifier(c, r);
        return c;
    };
    const uint32_t terminale = classe(OCN_Pre_TERMINALE), sixieme = classe(OCN_Pre_6EME);
    const uint32_t cinquieme = classe(OCN_Pre_5EME), seconde = classe(OCN_Pre_2ND);
    // The same class ranks differently by country. France counts up from 1 in sixième to 7 in
    // terminale; Italy gives 5 to cinquième and 2 to seconde but 0, meaning no rank, to sixième
    // and terminale. Class A, which this test attaches to no level, has rank 0 as well.
    const struct {
        TypePaysDistribution pays;
        uint32_t classe, rang;
    } cas[] = {
        {FRANCE, terminale, 7}, {FRANCE, sixieme, 1},   {FRANCE, A, 0},
        {ITALIE, terminale, 0}, {ITALIE, cinquieme, 5}, {ITALIE, seconde, 2},
        {ITALIE, sixieme, 0},   {BELGIQUE, sixieme, 0}, {BELGIQUE, terminale, 0},
    };
    for (const auto &c : cas) {
        // The country changes while the request object stays the same, so it has to be read at
        // each call and not kept from construction.
        Base->Information->FPays = c.pays;
        EXPECT_EQ(R.RangDeNiveauDeClasse(c.classe), c.rang) << int(c.pays) << ' ' << c.classe;
    }
}

// The services of 6A: MATHS and FRANCAIS take marks, FRANCAIS has an assessment; ANGLAIS
// and a personalised-support service take none.
struct TServicesDeClasseEssai : TServicesNotationEssai {
    TRequetesClasse &R = *Base->RequetesClasse;

    // Marks the service as taking no marks, through a copy of its record that is stored back.
    void SansNotes(uint32_t AService) {
        TypeService r = *S.Get(AService);
        r.SansNotes = true;
        S.Modifier(AService, r);
    }
};

TEST_F(TServicesDeClasseEssai, ServicesSansNotes) {
    EXPECT_FALSE(R.ServicesDeClasseTousSansNotes(Classe));
    // A class that has been given no service answers false: "all without marks" needs at least one
    // service to hold.
    EXPECT_FALSE(R.ServicesDeClasseTousSansNotes(Base->CreerClasse(u"6B"_s)));
    for (const uint32_t s : {Maths, Francais, Anglais}) SansNotes(s);
    EXPECT_TRUE(R.ServicesDeClasseTousSansNotes(Classe));
}

TEST_F(TServicesDeClasseEssai, ServicesNotesDeClasses) {
    TypeMetaMatiere famille;
    Base->XiMetaMatiere->ValeursParDefautDe(famille);
    famille.OrigineCreation = OCMM_Pre_AP;
    famille.Libelle = LibelleOrigineCreationMetaMatiere(OCMM_Pre_AP);
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"AP"_s;
    m.AP = true;
    // The family is stored first because the subject needs its number.
    m.NumeroMetaMatiere = Base->XiMetaMatiere->Creer(famille);
    const uint32_t ap = Service(GS_Matiere, Base->XiMatiere->Creer(m), Classe, 0);
    SansNotes(Anglais);
    SansNotes(ap);
    // Links an assessment of the first trimester to FRANCAIS, which is what sets it apart from
    // MATHS in the first query below.
    Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{
        0, CreerDevoir(Francais, 45000.0), Francais,
        Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre), 0});

    const uint32_t classes[] = {Classe};
    TypeEnsembleCardinal tous;
    // The flag chooses between services with marks (true) and without (false). The output set
    // receives all those of the chosen kind, and the returned set is narrower: it leaves out
    // FRANCAIS because it has an assessment.
    EXPECT_EQ(R.ServicesNotesDeClasses(classes, true, tous), (TypeEnsembleCardinal{Maths}));
    EXPECT_EQ(tous, (TypeEnsembleCardinal{Maths, Francais}));
    // Here the support service is the one left out of the returned set, though it stays in the
    // full one.
    EXPECT_EQ(R.ServicesNotesDeClasses(classes, false, tous), (TypeEnsembleCardinal{Anglais}));
    // The output set is replaced and not added to: MATHS and FRANCAIS from the first call are
    // gone.
    EXPECT_EQ(tous, (TypeEnsembleCardinal{Anglais, ap}));
}

} // namespace
