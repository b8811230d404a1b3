/*
 * Checks the links between pupils and their guardians, and the questions answered from them: legal
 * ranks, meetings, home address, text messages, access to the parents' space and kinship. The
 * fixture holds one pupil and offers helpers that create a guardian, an address with a mobile
 * number, and the link joining pupil and guardian. A test builds its guardians first, links them,
 * then queries the link table, sometimes after changing the pupil or the link. Rank 0 means a
 * guardian who is not a legal one, while ranks 1 and 2 designate the legal guardians.
 */
#include "school/familles/RelationEleveResponsable.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/familles/LienParente.h"
#include "school/lieux/Coordonnees.h"
#include "school/types/GenreRessource.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLiensResponsablesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationEleveResponsable &R = *Base->XiRelationEleveResponsable;
    uint32_t Eleve = CreerEleveEssai(*Base, u"Durand"_s);
    uint32_t Lier(uint32_t AResponsable, uint32_t ARang, uint32_t AEleve = 0,
                  bool AInfosEleve = true) {
        TypeRelationEleveResponsable r{};
        // Pupil 0 stands for the fixture's own pupil, so most calls give just the guardian and the
        // rank.
        r.NumeroEleve = AEleve ? AEleve : Eleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ARang;
        r.DestinataireInfosEleve = AInfosEleve;
        return R.Creer(r);
    }
    uint32_t Responsable(const QString &ANom, uint32_t ACoordonnees = 0) {
        return CreerResponsableEssai(*Base, ANom, ACoordonnees);
    }
    // Returns the number of an address row, to be passed to Responsable as its ACoordonnees. Two
    // calls with the same number make two rows, which is how guardians come to share a mobile.
    uint32_t Portable(const QString &ANumero, bool ASMS = true) {
        TypeCoordonnees c;
        Base->XiCoordonnees->ValeursParDefautDe(c);
        c.TelephonePortable = TypeTelephone(u"33"_s, ANumero);
        c.SMSAutorise = ASMS;
        return Base->XiCoordonnees->Creer(c);
    }
};
} // namespace

TEST_F(TLiensResponsablesEssai, RangsEtClesUniques) {
    const uint32_t deux = Responsable(u"Deux"_s), zero = Responsable(u"Zero"_s),
                   autre = Responsable(u"Autre"_s);
    // The rank 0 link is created before the rank 2 one, so that the sorted list below cannot owe
    // its order to creation.
    const uint32_t lienZero = Lier(zero, 0);
    Lier(deux, 2);
    EXPECT_EQ(R.Responsable1DeEleve(Eleve), 0u);
    EXPECT_EQ(R.Responsable2DeEleve(Eleve), deux);
    // Legal guardians come first and rank 0 goes last, although 0 is the smallest value.
    EXPECT_EQ(R.ResponsablesDeEleveOrdonnes(Eleve), TableauCardinal({deux, zero}));
    EXPECT_EQ(R.PremierResponsableDeEleve(Eleve), deux);
    // Rank 0 is not a key: it names no link.
    EXPECT_EQ(R.RelationDuResponsableLegal(Eleve, 0), 0u);
    // The plain list of links does not put legal guardians first: the rank 0 link leads it.
    EXPECT_EQ(R.RelationsDEleve(Eleve).first(), lienZero);

    // One link per pair, one guardian per legal rank; rank 0 any number of times.
    EXPECT_THROW(Lier(zero, 1), EExceptionCreationImpossible);
    // Rank 2 already belongs to deux for this pupil.
    EXPECT_THROW(Lier(autre, 2), EExceptionCreationImpossible);
    Lier(autre, 0);
    EXPECT_EQ(R.ResponsablesDEleveDeRang(Eleve, 0), TableauCardinal({zero, autre}));
    EXPECT_EQ(R.ResponsablesDeEleveOrdonnes(Eleve), TableauCardinal({deux, zero, autre}));

    // Starts at a value that is no rank here, so the 2 read afterwards must have been written by
    // the call.
    uint32_t rang = 9;
    EXPECT_TRUE(R.RangResponsableLegal(Eleve, deux, rang));
    EXPECT_EQ(rang, 2u);
    EXPECT_FALSE(R.RangResponsableLegal(Eleve, 999, rang));
    TypeRelationEleveResponsable lu;
    EXPECT_FALSE(R.LireRelationResponsableLegal(Eleve, 1, lu));
    // After a failed read the guardian number is 0, so no guardian is named.
    EXPECT_EQ(lu.NumeroResponsable, 0u);
    EXPECT_TRUE(R.LireRelationResponsableLegal(Eleve, 2, lu));
    EXPECT_EQ(lu.NumeroResponsable, deux);

    // Filters 0, 1 and 2 select that rank, and 3 finds the legal guardian as 2 does. Filter 4
    // returns everybody with rank 0 first, unlike the sorted list above, and 5 returns nobody.
    const struct {
        uint32_t filtre;
        TCardinalDynArray responsables;
    } filtres[] = {{0, {zero, autre}},       {1, {}}, {2, {deux}}, {3, {deux}},
                   {4, {zero, autre, deux}}, {5, {}}};
    for (const auto &f : filtres)
        EXPECT_EQ(R.ListeResponsablesDEleveParRang(Eleve, f.filtre), f.responsables) << f.filtre;
    // Rank 1 is vacant, so a single legal guardian is counted even though three guardians are
    // linked.
    EXPECT_FALSE(R.ADeuxResponsablesLegaux(Eleve));
    EXPECT_TRUE(R.AUnResponsableLegal(Eleve));
    EXPECT_EQ(R.ElevesDuResponsableLegal(deux), TableauCardinal({Eleve}));
    // A rank 0 link does not make zero the legal guardian of anyone.
    EXPECT_TRUE(R.ElevesDuResponsableLegal(zero).isEmpty());
}

TEST_F(TLiensResponsablesEssai, Convocations) {
    const uint32_t p = Responsable(u"P"_s), m = Responsable(u"M"_s);
    EXPECT_EQ(R.NombreResponsablesAConvoquer(Eleve), 0);
    Lier(p, 1);
    Lier(m, 2);
    EXPECT_TRUE(R.ADeuxResponsablesLegaux(Eleve));
    // Two legal guardians count as one convocation until the pupil asks for separate meetings.
    EXPECT_EQ(R.NombreResponsablesAConvoquer(Eleve), 1);
    TypeEleve e = *Base->XiEleve->Get(Eleve);
    // The choice is stored on the pupil, not on the links. Changing it raises the count from 1 to
    // 2 with the links untouched.
    e.RencontresSepareesDesResponsables = true;
    Base->XiEleve->Modifier(Eleve, e);
    EXPECT_EQ(R.NombreResponsablesAConvoquer(Eleve), 2);
    EXPECT_EQ(R.NombreResponsablesAConvoquer(999), 0);
}

TEST_F(TLiensResponsablesEssai, Domicile) {
    // Asks the question for both guardians at once, so a case can check that one is chosen and the
    // other is not.
    const auto domicile = [&](uint32_t AEleve, uint32_t AResponsable1, uint32_t AResponsable2) {
        return std::pair{R.EstResponsableDuDomicileDeEleve(AResponsable1, AEleve),
                         R.EstResponsableDuDomicileDeEleve(AResponsable2, AEleve)};
    };
    const uint32_t rue = Base->CreerCoordonnees(u"3 rue Haute"_s);
    const uint32_t ailleurs = Base->CreerCoordonnees(u"5 rue Basse"_s);
    // Differs from rue by letter case alone. That is enough to rule out the first guardian in the
    // fourth case and leave the home to the second.
    const uint32_t RUE = Base->CreerCoordonnees(u"3 RUE HAUTE"_s);
    const struct {
        uint32_t eleve, premier, second;
        bool domicilePremier, domicileSecond;
    } cas[] = {
        {0, ailleurs, rue, true, false}, // no address: the first
        {rue, rue, rue, true, false},    // both there: the first only
        {rue, ailleurs, rue, false, true},
        {rue, RUE, rue, false, true}, // texts compared exactly
        {rue, ailleurs, ailleurs, false, false},
    };
    int i = 0;
    for (const auto &c : cas) {
        const QString nom = QString::number(++i);
        const uint32_t eleve = CreerEleveEssai(*Base, nom, u"Léa"_s, c.eleve);
        const uint32_t p = Responsable(nom + u"P"_s, c.premier),
                       s = Responsable(nom + u"S"_s, c.second);
        // The rank, 1 or 2, decides which guardian counts as the first when both live at the
        // pupil's address or the pupil has none.
        Lier(p, 1, eleve);
        Lier(s, 2, eleve);
        EXPECT_EQ(domicile(eleve, p, s), std::pair(c.domicilePremier, c.domicileSecond)) << i;
    }
    // Not a legal guardian, or no link.
    const uint32_t tiers = Responsable(u"Tiers"_s);
    Lier(tiers, 0);
    EXPECT_FALSE(R.EstResponsableDuDomicileDeEleve(tiers, Eleve));
    EXPECT_FALSE(R.EstResponsableDuDomicileDeEleve(999, Eleve));
}

TEST_F(TLiensResponsablesEssai, SMS) {
    // With no guardian at all, nobody can be reached.
    EXPECT_TRUE(R.AucunResponsableJoignableParSMS(Eleve));
    // Guardians a and b share a mobile number, and a is created first.
    const uint32_t a = Responsable(u"A"_s, Portable(u"612345678"_s));
    const uint32_t b = Responsable(u"B"_s, Portable(u"612345678"_s));
    const uint32_t c = Responsable(u"C"_s, Portable(u"698765432"_s));
    const uint32_t sansSMS = Responsable(u"D"_s, Portable(u"611111111"_s, false));
    const uint32_t sansPortable = Responsable(u"E"_s, Portable(QString()));
    // Linking b first and giving it rank 1, against 0 for a, shows that neither link order nor
    // rank settles who keeps the shared number.
    Lier(b, 1, 0, false);
    Lier(a, 0, 0, false);
    Lier(c, 2, 0, false);
    // These two do receive the pupil's information, but one refuses text messages and the other
    // has no mobile number.
    Lier(sansSMS, 0);
    Lier(sansPortable, 0);
    // None receiving the pupil's information can be reached.
    EXPECT_TRUE(R.AucunResponsableJoignableParSMS(Eleve));
    // Permission for text messages is what counts here: sansSMS drops out, while a and b both stay
    // despite their shared number, and sansPortable stays without any.
    EXPECT_EQ(R.ResponsablesSMSInfosGenerales(Eleve), TableauCardinal({a, b, c, sansPortable}));
    // A shared mobile number goes to the smaller guardian number.
    EXPECT_EQ(R.ResponsablesDestinatairesSMS(Eleve), TableauCardinal({a, c}));
    // Guardian c has a mobile number and allows messages. The flag for the pupil's information was
    // the one condition lacking, so setting it makes the pupil's guardians reachable.
    TypeRelationEleveResponsable lien = *R.Get(R.NumeroRelation(Eleve, c));
    lien.DestinataireInfosEleve = true;
    R.Modifier(R.NumeroRelation(Eleve, c), lien);
    EXPECT_FALSE(R.AucunResponsableJoignableParSMS(Eleve));
}

TEST_F(TLiensResponsablesEssai, ElevesDuResponsable) {
    const uint32_t r = Responsable(u"R"_s);
    const uint32_t parti = CreerEleveEssai(*Base, u"Parti"_s);
    const uint32_t present = CreerEleveEssai(*Base, u"Present"_s);
    TypeEleve e = *Base->XiEleve->Get(parti);
    e.DateSortieEtablissement = 43000;
    Base->XiEleve->Modifier(parti, e);
    Lier(r, 1);
    // This link does not receive the pupil's information, which keeps parti out of the list of
    // pupils whose information reaches r.
    Lier(r, 0, parti, false);
    // Filled in by hand because Lier has no parameter for access to the parents' space.
    TypeRelationEleveResponsable lien{};
    lien.NumeroEleve = present;
    lien.NumeroResponsable = r;
    lien.AccesEspaceParents = true;
    R.Creer(lien);
    EXPECT_EQ(R.ElevesDeResponsable(r), TableauCardinal({Eleve, parti, present}));
    EXPECT_EQ(R.NombreElevesDeResponsable(r), 3);
    EXPECT_EQ(R.ElevesDontResponsableRecoitInfos(r), TableauCardinal({Eleve}));
    // On the exit day itself, 43000, the pupil still counts; from 43001 on parti is gone.
    EXPECT_EQ(R.ElevesDeResponsableALaDate(r, 43000, false),
              TableauCardinal({Eleve, parti, present}));
    EXPECT_EQ(R.ElevesDeResponsableALaDate(r, 43001, false), TableauCardinal({Eleve, present}));
    // The last argument keeps just the links that open the parents' space, which leaves out Eleve.
    EXPECT_EQ(R.ElevesDeResponsableALaDate(r, 43001, true), TableauCardinal({present}));
    EXPECT_TRUE(R.AAccesEspaceParents(r, present));
    EXPECT_FALSE(R.AAccesEspaceParents(r, Eleve));
    EXPECT_TRUE(R.EstDestinataireInfosEleve(r, Eleve));
    EXPECT_FALSE(R.EstDestinataireInfosRencontre(999, Eleve));
    EXPECT_EQ(R.RelationsDesEleves(TableauCardinal({present, Eleve})).Count(), 2);
}

// Only the links that open the parents' space count, whatever the rank, and only the
// pupil's own.
TEST_F(TLiensResponsablesEssai, ResponsablesAvecAccesEspaceParents) {
    const uint32_t autre = CreerEleveEssai(*Base, u"Autre"_s);
    const uint32_t a = Responsable(u"A"_s), b = Responsable(u"B"_s), c = Responsable(u"C"_s);
    const auto lier = [&](uint32_t AResponsable, uint32_t AEleve, uint32_t ARang, bool AAcces) {
        TypeRelationEleveResponsable lien{};
        lien.NumeroEleve = AEleve;
        lien.NumeroResponsable = AResponsable;
        lien.ResponsableLegal = ARang;
        lien.AccesEspaceParents = AAcces;
        R.Creer(lien);
    };
    lier(c, Eleve, 0, true);
    lier(a, Eleve, 1, true);
    // Guardian b has no access for this pupil but gets it for autre on the next link: access
    // belongs to the link, not to the guardian.
    lier(b, Eleve, 2, false);
    lier(b, autre, 1, true);
    EXPECT_EQ(R.ResponsablesAvecAccesEspaceParents(Eleve), TableauCardinal({a, c}));
    EXPECT_EQ(R.ResponsablesAvecAccesEspaceParents(autre), TableauCardinal({b}));
    EXPECT_TRUE(R.ResponsablesAvecAccesEspaceParents(999).isEmpty());
}

TEST_F(TLiensResponsablesEssai, LiensDeParente) {
    TXiLienParente &L = *Base->XiLienParente;
    const uint32_t pere = L.Creer(TypeLienParente{0, u"Père"_s, u"P"_s, u"10"_s});
    // Shares the code 10 with pere. Codes may repeat, whereas labels may not, even when they
    // differ only by case.
    const uint32_t beauPere = L.Creer(TypeLienParente{0, u"Beau-père"_s, u"BP"_s, u"10"_s});
    EXPECT_THROW(L.Creer(TypeLienParente{0, u"PÈRE"_s, QString(), QString()}),
                 EExceptionCreationImpossible);
    // With true, case and accents are ignored and "pere" matches "Père"; with false the same text
    // finds nothing.
    EXPECT_EQ(L.TrouverNumero(u"pere"_s, true), pere);
    EXPECT_EQ(L.TrouverNumero(u"pere"_s, false), 0u);
    EXPECT_EQ(L.NumeroDeLibelle(u"Père"_s), pere);
    // When a code is shared, the single lookup gives the first kinship created here; the list
    // gives both.
    EXPECT_EQ(L.NumeroDeCodeSconet(u"10"_s), pere);
    EXPECT_EQ(L.LiensDeCodeSconet(u"10"_s), TableauCardinal({pere, beauPere}));

    TypeRelationEleveResponsable lien{};
    lien.NumeroEleve = Eleve;
    lien.NumeroResponsable = Responsable(u"R"_s);
    lien.NumeroLienParente = pere;
    const uint32_t n = R.Creer(lien);
    EXPECT_EQ(R.RelationsDeLienParente(pere), TableauCardinal({n}));
    EXPECT_THROW(L.Supprimer(TCardinalDynArray{pere}),
                 EExceptionReferencementArticleSurSuppression);
    lien.NumeroLienParente = 999;
    // A new guardian keeps the pair unique, so the refusal can come only from the unknown kinship
    // 999.
    lien.NumeroResponsable = Responsable(u"S"_s);
    EXPECT_THROW(R.Creer(lien), EExceptionReferencementInvalide);
}
