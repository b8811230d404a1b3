/*
 * Checks medical informations, their predefined labels and the links that attach them to medical
 * records. Info(), Dossier() and Lien() create one row each and return its number, and a link
 * needs the other two to exist first. Protection, uniqueness and references are tested row by row.
 * The last test then combines the confidential flags of informations and links with the filters of
 * InfosDeDossier.
 */
#include "school/eleves/InfoMedicale.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/GenreInfoMedicale.h"
#include "school/eleves/OrigineCreationInfoMedicale.h"
#include "school/eleves/RelationDossierInfoMedical.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TInfosMedicalesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInfoMedicale &I = *Base->XiInfoMedicale;
    TXiRelationDossierInfoMedical &R = *Base->XiRelationDossierInfoMedical;

    // The parameters are not in the order of the row's fields: the origin comes last here so that
    // ordinary user rows can omit it.
    uint32_t Info(TypeGenreInfoMedicale AType, const QString &ALibelle, bool AConfidentiel = false,
                  bool AAlimentaire = false,
                  TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur) {
        return I.Creer(TypeInfoMedicale{0, AOrigine, ALibelle, AType, AAlimentaire, AConfidentiel});
    }
    uint32_t Dossier() {
        TypeDossierMedical r;
        Base->XiDossierMedical->ValeursParDefautDe(r);
        return Base->XiDossierMedical->Creer(r);
    }
    uint32_t Lien(uint32_t ADossier, uint32_t AInfo, bool AConfidentiel = false) {
        return R.Creer(TypeRelationDossierInfoMedical{0, ADossier, AInfo, 0, AConfidentiel});
    }
    // The 28 predefined informations, as the initial-rows step creates them.
    void Predefinies() {
        // The loop and the choice of kind rely on the enumerators being contiguous and grouped as
        // vaccines, allergens, restrictions and handicaps. An origin placed outside its group
        // would get the wrong kind.
        for (int32_t o = OCIFM_Pre_Vaccin_Tetanos; o <= OCIFM_Pre_Handicap_Dyscalculie; ++o) {
            const auto origine = TypeOrigineCreationInfoMedicale(o);
            const TypeGenreInfoMedicale type = o <= OCIFM_Pre_Vaccin_DTPolio ? IFM_Vaccination
                                               : o <= OCIFM_Pre_Allergene_Cortisone ? IFM_Allergie
                                               : o <= OCIFM_Pre_Restriction_Vegetarien
                                                   ? IFM_Restriction
                                                   : IFM_Handicap;
            // The row is created first because its number is what gets recorded as initial, and it
            // is this record that protects the row.
            I.AjouterArticleInitial(
                Info(type, LibelleInfoMedicalePredefinie(origine), false, false, origine));
        }
    }
};
} // namespace

// The user origin and the value 29, just past the last predefined one, have no label. The texts
// are meant for display, so Peniciline gives "Pénicilline" with its accent and double n.
TEST(OrigineCreationInfoMedicale, Libelles) {
    const struct {
        TypeOrigineCreationInfoMedicale origine;
        QString libelle;
    } cas[] = {
        {OCIFM_Utilisateur, u""_s},
        {OCIFM_Pre_Vaccin_Tetanos, u"Tétanos"_s},
        {OCIFM_Pre_Vaccin_HepatiteB, u"Hépatite B"_s},
        {OCIFM_Pre_Allergene_FruitsCoques, u"Fruits à coques"_s},
        {OCIFM_Pre_Allergene_Peniciline, u"Pénicilline"_s},
        {OCIFM_Pre_Restriction_Halal, u"Halâl"_s},
        {OCIFM_Pre_Restriction_Vegetarien, u"Végétarien"_s},
        {OCIFM_Pre_Handicap_Dyscalculie, u"Dyscalculie"_s},
        {TypeOrigineCreationInfoMedicale(29), u""_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(LibelleInfoMedicalePredefinie(c.origine), c.libelle) << int(c.origine);
}

// The 28 predefined informations are protected, a user's is not; the set follows rollbacks
// and goes with Vider.
TEST_F(TInfosMedicalesEssai, Predefinies) {
    Predefinies();
    EXPECT_EQ(I.NombreArticles(), 28);
    EXPECT_EQ(I.ArticlesInitiaux().Count(), 28);
    for (const uint32_t n : I.ArticlesInitiaux()) {
        EXPECT_FALSE(I.EstModifiable(n)) << n;
        EXPECT_FALSE(I.EstSupprimable(n)) << n;
    }
    // Created in the same table but not recorded as initial, so it stays editable and removable.
    const uint32_t mienne = Info(IFM_Allergie, u"Kiwi"_s);
    EXPECT_TRUE(I.EstModifiable(mienne));
    EXPECT_TRUE(I.EstSupprimable(mienne));
    // A second row of a predefined origin is refused.
    EXPECT_THROW(Info(IFM_Vaccination, u"Tétanos bis"_s, false, false, OCIFM_Pre_Vaccin_Tetanos),
                 EExceptionCreationImpossible);

    // The actions run in a transaction that is then undone. Recording a user's row as initial
    // protects it at once, which shows that protection does not come from the origin.
    FaireEtAnnuler(*Base, [&] {
        I.AjouterArticleInitial(mienne);
        EXPECT_FALSE(I.EstSupprimable(mienne));
    });
    EXPECT_TRUE(I.EstSupprimable(mienne));
    I.Vider();
    EXPECT_TRUE(I.ArticlesInitiaux().EstVide());
}

TEST_F(TInfosMedicalesEssai, LibellesUniquesParGenre) {
    // This row stays in place for the whole table of cases, and each case is compared with it.
    const uint32_t kiwi = Info(IFM_Allergie, u"Kiwi"_s, true, true);
    // The key is the kind with the exact label: "KIWI" is accepted beside "Kiwi", and so is "Kiwi"
    // under another kind.
    const struct {
        const char *cas;
        TypeGenreInfoMedicale type;
        QString libelle;
        bool accepte;
    } cas[] = {
        {"même genre et libellé", IFM_Allergie, u"Kiwi"_s, false},
        {"autre casse", IFM_Allergie, u"KIWI"_s, true},
        {"autre genre", IFM_Restriction, u"Kiwi"_s, true},
    };
    for (const auto &c : cas) {
        if (c.accepte)
            EXPECT_NE(Info(c.type, c.libelle), 0u) << c.cas;
        else
            EXPECT_THROW(Info(c.type, c.libelle), EExceptionCreationImpossible) << c.cas;
    }
    EXPECT_TRUE(I.EstDeType(kiwi, IFM_Allergie));
    EXPECT_FALSE(I.EstDeType(kiwi, IFM_Restriction));
    // An unknown number belongs to no kind and must not pass for a vaccination.
    EXPECT_FALSE(I.EstDeType(999, IFM_Vaccination));
    EXPECT_TRUE(I.EstAlimentaire(kiwi));
    EXPECT_TRUE(I.EstConfidentiel(kiwi));
    EXPECT_FALSE(I.EstConfidentiel(999));
    EXPECT_EQ(I.Libelle(kiwi), u"Kiwi"_s);
    EXPECT_EQ(I.Libelle(999), u""_s);
}

TEST_F(TInfosMedicalesEssai, Liens) {
    const uint32_t d = Dossier(), autre = Dossier();
    const uint32_t lait = Info(IFM_Allergie, u"Lait"_s);
    const uint32_t bcg = Info(IFM_Vaccination, u"BCG"_s);
    // Declarators are evaluated from left to right, so the links are created in this order, which
    // the lists below expect.
    const uint32_t dLait = Lien(d, lait), dBcg = Lien(d, bcg), autreLait = Lien(autre, lait);
    // A record and an information can be linked once; a different confidential flag does not make
    // another link.
    EXPECT_THROW(Lien(d, lait, true), EExceptionCreationImpossible);
    // Both ends are mandatory: 0 is refused just like the unknown number 999, on either side.
    const struct { uint32_t dossier, info; } refuses[] = {{0, lait}, {d, 0}, {999, lait}, {d, 999}};
    for (const auto &c : refuses)
        EXPECT_THROW(Lien(c.dossier, c.info), EExceptionReferencementInvalide)
            << c.dossier << ' ' << c.info;
    EXPECT_EQ(R.NumeroRelation(d, bcg), dBcg);
    EXPECT_EQ(R.NumeroRelation(autre, bcg), 0u);
    EXPECT_EQ(R.RelationsDeDossier(d), TCardinalDynArray({dLait, dBcg}));
    EXPECT_EQ(R.RelationsDInfo(lait), TCardinalDynArray({dLait, autreLait}));
    // Two links still refer to this information, so it cannot be removed.
    EXPECT_THROW(I.Supprimer({lait}), EExceptionReferencementArticleSurSuppression);
}

// A confidential link hides its information; so does a confidential handicap through any
// link, while another kind's own flag does not.
TEST_F(TInfosMedicalesEssai, InfosDeDossier) {
    const uint32_t d = Dossier();
    // Confidential in itself and linked openly below; dyspraxie is the reverse, an open handicap
    // behind a confidential link. Both must end up hidden.
    const uint32_t dyslexie = Info(IFM_Handicap, u"Dyslexie"_s, true);
    const uint32_t dyspraxie = Info(IFM_Handicap, u"Dyspraxie"_s);
    const uint32_t pollens = Info(IFM_Allergie, u"Pollens"_s);
    // Its own flag is set, but it is an allergy with an open link, so it remains visible.
    const uint32_t arachide = Info(IFM_Allergie, u"Arachide"_s, true, true);
    const uint32_t oeuf = Info(IFM_Allergie, u"Oeuf"_s, false, true);
    const uint32_t lDyslexie = Lien(d, dyslexie), lDyspraxie = Lien(d, dyspraxie, true);
    const uint32_t lPollens = Lien(d, pollens, true), lArachide = Lien(d, arachide);
    Lien(d, oeuf);
    // Expected by link: the first is hidden by its handicap, the next two by their own flag. The
    // allergy's flag does not count, and an unknown link gives false.
    const struct {
        uint32_t lien;
        bool confidentielle;
    } liens[] = {
        {lDyslexie, true}, {lDyspraxie, true}, {lPollens, true}, {lArachide, false}, {999, false}};
    for (const auto &c : liens) EXPECT_EQ(R.EstConfidentielle(c.lien), c.confidentielle) << c.lien;

    // The three flags keep food items alone, sort by label and include the confidential ones. Of
    // pollens, arachide and oeuf, leaving out the confidential drops pollens, whose link is
    // hidden; sorting moves it last; the food filter drops it even when confidential items are
    // allowed. Unsorted, the expected order is that of creation.
    const struct {
        const char *cas;
        TypeGenreInfoMedicale type;
        bool alimentaire, trier, confidentiel;
        TCardinalDynArray attendu;
    } cas[] = {
        {"handicaps sans confidentiels", IFM_Handicap, false, false, false, {}},
        {"handicaps", IFM_Handicap, false, false, true, {dyslexie, dyspraxie}},
        {"allergies sans confidentielles", IFM_Allergie, false, false, false, {arachide, oeuf}},
        {"allergies", IFM_Allergie, false, false, true, {pollens, arachide, oeuf}},
        {"allergies triées", IFM_Allergie, false, true, true, {arachide, oeuf, pollens}},
        {"alimentaires", IFM_Allergie, true, true, true, {arachide, oeuf}},
        {"vaccinations", IFM_Vaccination, false, true, true, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.InfosDeDossier(d, c.type, c.alimentaire, c.trier, c.confidentiel), c.attendu)
            << c.cas;
}
