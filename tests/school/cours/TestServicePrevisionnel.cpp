/*
 * Checks forecast services together with the alignments that group them across subjects. A service
 * points to a link, the link joins a subject to an alignment, and the queries on aligned services
 * travel that path in both directions. Further tests cover the default record, the predicates on
 * durations, the climb to the top father and the lists by class. The fixture prepares one
 * alignment with two links. Its helpers create services and rewrite stored ones, since a top
 * father must carry its own number, known only after creation.
 */
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/ServicePrevisionnel.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One hour as a fraction of a day, the unit in which the durations are stored.
constexpr double Heure = 1.0 / 24;

// Two subjects, two forecast classes, one alignment holding both subjects.
struct TServicePrevisionnelEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAlignementPrevisionnel &Alignements = *Base->XiAlignementPrevisionnel;
    TXiAlignementMatierePrevisionnel &Liens = *Base->XiAlignementMatierePrevisionnel;
    TXiServicePrevisionnel &Services = *Base->XiServicePrevisionnel;
    uint32_t Maths = Matiere(u"MATHS"_s), Anglais = Matiere(u"ANG"_s);
    uint32_t C1 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, true});
    uint32_t C2 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2B"_s, 0, true});
    // The alignment's own subject is Maths; English belongs to it only through LienAnglais. The
    // alignment comes before the links because they carry its number.
    uint32_t A = Alignements.Creer(TypeAlignementPrevisionnel{0, Maths, 0});
    uint32_t LienMaths = Liens.Creer(TypeAlignementMatierePrevisionnel{0, Maths, A});
    uint32_t LienAnglais = Liens.Creer(TypeAlignementMatierePrevisionnel{0, Anglais, A});

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // Builds a bare record from hours, without the table's defaults. The caller still has to set
    // the flags, the class and the subject before storing it.
    static TypeServicePrevisionnel Durees(double AClasse, double ADedoublee, double AReduite) {
        TypeServicePrevisionnel r{};
        r.DureeClasse.Valeur = AClasse * Heure;
        r.DureeDedoublee.Valeur = ADedoublee * Heure;
        r.DureeReduite.Valeur = AReduite * Heure;
        return r;
    }
    // A father naming itself unless APere is given; a child otherwise.
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t APere = 0, uint32_t ALien = 0) {
        TypeServicePrevisionnel r;
        Services.ValeursParDefautDe(r);
        r.NumeroClassePrev = AClasse;
        r.NumeroMatiere = AMatiere;
        r.NumeroAlignementMatiere = ALien;
        // The father flag and the father's number are separate fields. Tests below set them apart,
        // for instance with a service flagged as a father that still names another one.
        r.EstPere = APere == 0;
        r.NumeroServicePere = APere;
        r.DureeClasse.Valeur = Heure;
        const uint32_t n = Services.Creer(r);
        // Done in a second step because the number n exists only once the service has been
        // created.
        if (APere == 0) Pere(n, n);
        return n;
    }
    // Rewrites the father's number alone and leaves the father flag as it was, which lets a test
    // build broken or circular chains.
    void Pere(uint32_t AService, uint32_t APere) {
        TypeServicePrevisionnel r = *Services.Get(AService);
        r.NumeroServicePere = APere;
        Services.Modifier(AService, r);
    }
    // Copies the stored record, lets the caller change the copy, then writes it back through the
    // table. The service must exist, since the result of Get is dereferenced at once.
    template <class F> void Changer(uint32_t AService, F AChangement) {
        TypeServicePrevisionnel r = *Services.Get(AService);
        AChangement(r);
        Services.Modifier(AService, r);
    }
};

} // namespace

// One link per subject and alignment; the empty subject is never linked.
TEST_F(TServicePrevisionnelEssai, Alignements) {
    EXPECT_EQ(TXiAlignementPrevisionnel::CouleurParDefaut(), 0x1FFFFFFF);
    EXPECT_EQ(Alignements.AlignementsDeMatiere(Maths), (TCardinalDynArray{A}));
    // English is linked to A, yet nothing is found: this query reads the alignment's own subject,
    // not the links.
    EXPECT_TRUE(Alignements.AlignementsDeMatiere(Anglais).isEmpty());
    EXPECT_EQ(Liens.NumeroLien(Anglais, A), LienAnglais);
    // Creating an alignment for a subject does not create a link; the links to B appear only when
    // added below.
    const uint32_t B = Alignements.Creer(TypeAlignementPrevisionnel{0, Anglais, 0});
    EXPECT_EQ(Liens.NumeroLien(Maths, B), 0u);
    EXPECT_THROW(Liens.Creer(TypeAlignementMatierePrevisionnel{0, Maths, A}),
                 EExceptionCreationImpossible);
    // B has no link yet, so the refusal is due to the empty subject and not to a duplicate.
    EXPECT_THROW(
        Liens.Creer(TypeAlignementMatierePrevisionnel{0, Base->XiMatiere->NumeroMatiereVide(), B}),
        EExceptionReferencementInvalide);
    // The same subject may be linked to several alignments; only the pair must be unique.
    const uint32_t lienB = Liens.Creer(TypeAlignementMatierePrevisionnel{0, Maths, B});
    EXPECT_EQ(Liens.LiensDeAlignement(A), (TCardinalDynArray{LienMaths, LienAnglais}));
    EXPECT_EQ(Liens.LiensDeMatiere(Maths), (TCardinalDynArray{LienMaths, lienB}));
}

// A new service is a father with the weighting table's default weighting.
TEST_F(TServicePrevisionnelEssai, ArticleParDefaut) {
    const uint32_t defaut = Base->XiPonderation->NumeroPonderationReservee();
    // Stops the test here if there is no default weighting, since the checks below would then
    // compare with 0 and prove nothing.
    ASSERT_NE(defaut, 0u);
    TypeServicePrevisionnel r;
    Services.ValeursParDefautDe(r);
    EXPECT_TRUE(r.EstPere);
    EXPECT_EQ(r.NumeroPonderation, defaut);
    EXPECT_EQ(r.ModaliteDElection, SansModalite);
    EXPECT_FALSE(r.CreationManuelle || r.EstRegroupement || r.Desactive);
    EXPECT_EQ(r.NumeroServicePere, 0u);
    // Filling a record with defaults stores nothing; the list gains its entry only when Service
    // creates one.
    EXPECT_EQ(Services.ServicesDePonderation(defaut), TCardinalDynArray{});
    const uint32_t s = Service(C1, Maths);
    EXPECT_EQ(Services.ServicesDePonderation(defaut), (TCardinalDynArray{s}));
    TypeServicePrevisionnel sansClasse;
    Services.ValeursParDefautDe(sansClasse);
    // The subject is valid and the class still unset, so the class alone causes the refusal.
    sansClasse.NumeroMatiere = Maths;
    EXPECT_THROW(Services.Creer(sansClasse), EExceptionReferencementInvalide);
}

// The predicates on a service's three durations.
TEST_F(TServicePrevisionnelEssai, Durees) {
    // One row of inputs and expected answers: three flags to set, then the four predicates and the
    // total in hours.
    struct Cas {
        TypeServicePrevisionnel r;
        bool pere, regroupement, desactive;
        bool mixte, pereAvecDuree, filsAvecDuree, filsActif;
        double total;
    };
    // A service is mixed when at least two durations are non-zero: 0, 1, 1 is mixed, 3, 0, 0 is
    // not. A father with hours stops counting as such once it is a grouping or deactivated. A
    // deactivated child still has hours but is no longer active, which is the only difference
    // between the last two predicates.
    const Cas cas[] = {
        {Durees(0, 1, 1), true, false, false, true, true, false, false, 2},
        {Durees(3, 0, 0), true, false, false, false, true, false, false, 3},
        {Durees(1, 1, 0), true, true, false, true, false, false, false, 2},
        {Durees(0, 0, 2), true, false, true, false, false, false, false, 2},
        {Durees(0, 0, 0), true, false, false, false, false, false, false, 0},
        {Durees(1, 0, 1), false, false, false, true, false, true, true, 2},
        {Durees(0, 1, 0), false, false, true, false, false, true, false, 1},
        {Durees(0, 0, 0), false, false, false, false, false, false, false, 0},
    };
    for (const Cas &c : cas) {
        // Works on a copy because the cases are const.
        TypeServicePrevisionnel r = c.r;
        r.EstPere = c.pere;
        r.EstRegroupement = c.regroupement;
        r.Desactive = c.desactive;
        r.NumeroClassePrev = C1;
        r.NumeroMatiere = Maths;
        const uint32_t n = Services.Creer(r);
        // Adds the service's number to failure messages, as the cases have no name of their own.
        SCOPED_TRACE(n);
        EXPECT_EQ(Services.EstServiceMixte(n), c.mixte);
        EXPECT_EQ(TXiServicePrevisionnel::EstPereAvecDuree(r), c.pereAvecDuree);
        // Both predicates on fathers are expected to agree on each of these cases.
        EXPECT_EQ(TXiServicePrevisionnel::EstPereEnseigne(r), c.pereAvecDuree);
        EXPECT_EQ(Services.EstServicePereAvecDuree(n), c.pereAvecDuree);
        EXPECT_EQ(TXiServicePrevisionnel::EstFilsAvecDuree(r), c.filsAvecDuree);
        EXPECT_EQ(TXiServicePrevisionnel::EstFilsActifAvecDuree(r), c.filsActif);
        // The total is a sum of rounded fractions, so it is compared with a tolerance; the single
        // durations below are returned as stored and compared exactly.
        EXPECT_DOUBLE_EQ(Services.DureeTotaleDeService(n).Valeur, c.total * Heure);
        EXPECT_EQ(Services.DureeDeGenre(gdpClasse, n).Valeur, r.DureeClasse.Valeur);
        EXPECT_EQ(Services.DureeDeGenre(gdpDedoublee, n).Valeur, r.DureeDedoublee.Valeur);
        EXPECT_EQ(Services.DureeDeGenre(gdpReduite, n).Valeur, r.DureeReduite.Valeur);
    }
    // An unknown number is not an error: the predicates answer false and the durations 0.
    EXPECT_FALSE(Services.EstServiceMixte(999));
    EXPECT_FALSE(Services.EstServicePereAvecDuree(999));
    EXPECT_EQ(Services.DureeTotaleDeService(999).Valeur, 0.0);
    EXPECT_EQ(Services.DureeDeGenre(gdpReduite, 999).Valeur, 0.0);
}

// An aligned service answers every service of its alignment; one without link answers
// itself alone; a missing one nothing.
TEST_F(TServicePrevisionnelEssai, ServicesAlignes) {
    // Three services share alignment A through two different links, while seul has the same
    // subject as a1 but no link.
    const uint32_t m1 = Service(C1, Maths, 0, LienMaths);
    const uint32_t m2 = Service(C2, Maths, 0, LienMaths);
    const uint32_t a1 = Service(C1, Anglais, 0, LienAnglais);
    const uint32_t seul = Service(C2, Anglais);
    EXPECT_EQ(Services.ServicesDeAlignementMatiere(LienMaths), (TCardinalDynArray{m1, m2}));
    EXPECT_EQ(Services.NombreServicesDeAlignementMatiere(LienMaths), 2);
    // Gathers the services of both links, so it goes beyond the two found through LienMaths alone.
    EXPECT_EQ(Services.ServicesDeAlignement(A), (TypeEnsembleCardinal{m1, m2, a1}));
    EXPECT_EQ(Services.NombreServicesDeAlignement(A), 3);
    EXPECT_EQ(Services.AlignementDeService(a1), A);
    EXPECT_EQ(Services.AlignementDeService(seul), 0u);
    EXPECT_EQ(Services.AlignementDeService(999), 0u);
    EXPECT_EQ(Services.ServicesAlignes(a1), (TypeEnsembleCardinal{m1, m2, a1}));
    // The count includes the service itself, which is why seul gives 1 and not 0.
    EXPECT_EQ(Services.NombreServicesAlignes(m2), 3);
    EXPECT_EQ(Services.ServicesAlignes(seul), (TypeEnsembleCardinal{seul}));
    EXPECT_EQ(Services.NombreServicesAlignes(seul), 1);
    EXPECT_TRUE(Services.ServicesAlignes(999).IsEmpty());
    // Unlike ServicesAlignes, this form does not fall back to the service itself: a record without
    // link gives nothing, even though seul is stored.
    EXPECT_TRUE(Services.ServicesAlignesAvec(*Services.Get(seul)).IsEmpty());
    // The record's own link decides, whether the record is stored or not.
    const uint32_t B = Alignements.Creer(TypeAlignementPrevisionnel{0, Anglais, 0});
    const uint32_t lienB = Liens.Creer(TypeAlignementMatierePrevisionnel{0, Anglais, B});
    // This record is never stored and has no number, class or subject; only its link is filled in.
    TypeServicePrevisionnel horsTable{};
    horsTable.NumeroAlignementMatiere = lienB;
    // The link to B is valid but no stored service uses it, and the record itself is not added to
    // the answer.
    EXPECT_TRUE(Services.ServicesAlignesAvec(horsTable).IsEmpty());
    horsTable.NumeroAlignementMatiere = LienAnglais;
    EXPECT_EQ(Services.ServicesAlignesAvec(horsTable).Count(), 3);
}

// The top father is where a chain names itself; a chain closing on itself answers 0
// instead of looping, as a chain ending nowhere.
TEST_F(TServicePrevisionnelEssai, ServiceRacine) {
    const uint32_t pere = Service(C1, Maths);
    const uint32_t fils = Service(C1, Maths, pere);
    const uint32_t petitFils = Service(C1, Maths, fils);
    EXPECT_EQ(Services.ServiceRacine(pere), pere);
    EXPECT_EQ(Services.ServiceRacine(petitFils), pere);
    EXPECT_TRUE(Services.EstServiceRacine(pere));
    EXPECT_FALSE(Services.EstServiceRacine(fils));
    // pere appears in its own list because it names itself as father. petitFils does not, as only
    // direct children are returned.
    EXPECT_EQ(Services.ServicesFils(pere), (TCardinalDynArray{pere, fils}));
    EXPECT_EQ(Services.ServiceRacine(999), 0u);
    EXPECT_FALSE(Services.EstServiceRacine(0));

    // Breaks the chain in the middle: petitFils still leads to fils, which now names nobody, so
    // the former top is no longer reached.
    Pere(fils, 0);
    EXPECT_EQ(Services.ServiceRacine(petitFils), 0u);

    const uint32_t x = Service(C2, Maths), y = Service(C2, Maths, x);
    // x named itself until now; renaming its father to y makes the loop x, y, x, in which no
    // service names itself.
    Pere(x, y);
    EXPECT_EQ(Services.ServiceRacine(x), 0u);
    EXPECT_EQ(Services.ServiceRacine(y), 0u);
    EXPECT_FALSE(Services.EstServiceRacine(x));
    // Here the climb starts outside the loop and never comes back to its start, so stopping only
    // on a return to petitFils would not end it.
    Pere(petitFils, x);
    EXPECT_EQ(Services.ServiceRacine(petitFils), 0u);
}

// The class lists: by subject, by father flag from a modality, by grouping, and the sets.
TEST_F(TServicePrevisionnelEssai, ServicesDeClasse) {
    const uint32_t ang = Service(C1, Anglais);
    const uint32_t maths = Service(C1, Maths);
    const uint32_t filsMaths = Service(C1, Maths, maths);
    const uint32_t autre = Service(C2, Maths);
    // This service and eteint stay fathers that name themselves; only the grouping and active
    // flags set them apart from ang.
    const uint32_t regroupement = Service(C1, Anglais);
    Changer(regroupement, [](TypeServicePrevisionnel &r) { r.EstRegroupement = true; });
    const uint32_t eteint = Service(C1, Anglais);
    Changer(eteint, [](TypeServicePrevisionnel &r) {
        r.Desactive = true;
        r.ModaliteDElection = Facultative;
    });
    // A father that is not its own top.
    const uint32_t sousPere = Service(C1, Maths, maths);
    // Only the flag changes. It still names maths as its father, so it counts as a father but not
    // as a top one.
    Changer(sousPere, [](TypeServicePrevisionnel &r) { r.EstPere = true; });

    EXPECT_EQ(Services.ServicesDeClassePrev(C2), (TCardinalDynArray{autre}));
    const TypeListeCardinal tous = Services.ServicesDeClassePrevOrdonnes(C1, false);
    EXPECT_EQ(tous.Count(), 6);
    // With true, only services that name themselves are kept: filsMaths and sousPere fall out of
    // the six. The result is compared as a set, so its order is not tested here.
    const TypeListeCardinal racines = Services.ServicesDeClassePrevOrdonnes(C1, true);
    EXPECT_EQ(TypeEnsembleCardinal(racines.Items()),
              (TypeEnsembleCardinal{ang, maths, regroupement, eteint}));
    EXPECT_TRUE(Services.ServicesDeClassePrevOrdonnes(999, false).IsEmpty());
    TCardinalDynArray attendus{ang, maths, regroupement, eteint, autre};
    std::sort(attendus.begin(), attendus.end());
    // C2 is given twice and first, yet autre is expected once and the result sorted by number, not
    // in the order of the classes.
    const uint32_t classes[] = {C2, C1, C2};
    EXPECT_EQ(Services.ServicesDeClassesPrev(classes, true), attendus);

    // eteint has the modality Facultative and is still returned, so SansModalite does not act as
    // an equality filter. This list follows the father flag, hence sousPere.
    const TCardinalDynArray peres = Services.ServicesDeClassePrevSelonPere(C1, true, SansModalite);
    EXPECT_EQ(TypeEnsembleCardinal(peres),
              (TypeEnsembleCardinal{ang, maths, regroupement, eteint, sousPere}));
    EXPECT_EQ(Services.ServicesDeClassePrevSelonPere(C1, false, SansModalite),
              (TCardinalDynArray{filsMaths}));
    EXPECT_TRUE(Services.ServicesDeClassePrevSelonPere(C2, false, SansModalite).isEmpty());
    // The first flag selects fathers or children, the second groupings or ordinary services.
    EXPECT_EQ(Services.ServicesDeClassePrevSelonPereEtRegroupement(true, true, C1),
              (TCardinalDynArray{regroupement}));
    EXPECT_EQ(Services.ServicesDeClassePrevSelonPereEtRegroupement(false, false, C1),
              (TCardinalDynArray{filsMaths}));

    // regroupement and eteint are fathers of the same class and subject, but a grouping and a
    // deactivated service are both left out.
    EXPECT_EQ(Services.ServicesPeresActifsDeClasseEtMatiere(C1, Anglais),
              (TypeEnsembleCardinal{ang}));
    EXPECT_EQ(Services.ServicesPeresActifsDeClasseEtMatiere(C1, Maths),
              (TypeEnsembleCardinal{maths, sousPere}));
    EXPECT_EQ(Services.MatieresDeClassePrev(C1, false), (TypeEnsembleCardinal{Maths, Anglais}));
    // eteint is already off, so after these two changes no English service of C1 is active and
    // only Maths remains.
    Changer(ang, [](TypeServicePrevisionnel &r) { r.Desactive = true; });
    Changer(regroupement, [](TypeServicePrevisionnel &r) { r.Desactive = true; });
    EXPECT_EQ(Services.MatieresDeClassePrev(C1, true), (TypeEnsembleCardinal{Maths}));
    // Deactivated services still count here: ang, regroupement and eteint.
    EXPECT_EQ(Services.ServicesDeMatiere(Anglais).size(), 3);
    // No discipline is given to any service in this test, so number 0 finds the six of C1 and the
    // one of C2.
    EXPECT_EQ(Services.ServicesDeDiscipline(0).size(), 7);
}
