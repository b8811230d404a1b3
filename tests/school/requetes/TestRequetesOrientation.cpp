#include "school/requetes/RequetesOrientation.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/Etablissement.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationOptionEtablissement.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Two orientations offered by three establishments (named so that the name order differs
// from the numbers): Zola and Hugo offer Général, Hugo and Camus Pro; Pro has the
// specialities Bois and Métal; Bois opens the options (A, B) and (A, B, C), offered by
// Hugo with (A, B, C) only.
struct TRequetesOrientationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesOrientation &Q = *Base->RequetesOrientation;
    uint32_t Zola = Etablissement(u"Zola"_s), Hugo = Etablissement(u"Hugo"_s),
             Camus = Etablissement(u"Camus"_s);
    uint32_t General = Orientation(u"Général"_s), Pro = Orientation(u"Pro"_s);
    uint32_t Bois = Specialite(u"Bois"_s, Pro), Metal = Specialite(u"Métal"_s, Pro);
    uint32_t AB = Option(u"A"_s, u"B"_s), ABC = Option(u"A"_s, u"B"_s, u"C"_s);
    uint32_t Seule = Option(u"Seule"_s);

    void SetUp() override {
        for (const auto &[o, e] :
             {std::pair{General, Zola}, {General, Hugo}, {Pro, Hugo}, {Pro, Camus}})
            Base->XiRelationOrientationEtablissement->Creer({0, o, e});
        Base->XiRelationSpecialiteEtablissement->Creer({0, Bois, Hugo});
        Base->XiRelationSpecialiteEtablissement->Creer({0, Bois, Camus});
        Base->XiRelationSpecialiteEtablissement->Creer({0, Metal, Camus});
        Base->XiRelationSpecialiteOption->Creer({0, Bois, AB});
        const uint32_t boisABC = Base->XiRelationSpecialiteOption->Creer({0, Bois, ABC});
        Base->XiRelationOptionEtablissement->Creer({0, boisABC, Hugo});
    }
    uint32_t Etablissement(const QString &ANom) {
        TypeEtablissement r{};
        r.Nom = ANom;
        return Base->XiEtablissement->Creer(r);
    }
    uint32_t Orientation(const QString &ALibelle) {
        return Base->XiOrientation->Creer(TypeOrientation{0, ALibelle, {}});
    }
    uint32_t Specialite(const QString &ALibelle, uint32_t AOrientation) {
        return Base->XiSpecialite->Creer(TypeSpecialite{0, ALibelle, AOrientation, 0, {}});
    }
    uint32_t Option(const QString &A1, const QString &A2 = {}, const QString &A3 = {}) {
        return Base->XiOption->Creer(TypeOption{0, A1, A2, A3});
    }
    TCardinalDynArray Voeu(std::initializer_list<uint32_t> AOrientations,
                           std::initializer_list<uint32_t> ASpecialites = {},
                           std::initializer_list<uint32_t> AOptions = {}) {
        return Q.EtablissementsDuVoeu(std::span(AOrientations.begin(), AOrientations.size()),
                                      std::span(ASpecialites.begin(), ASpecialites.size()),
                                      std::span(AOptions.begin(), AOptions.size()));
    }
};
} // namespace

// Orientations alone answer all their establishments by name; specialities filter; options
// filter only with specialities and when an offered option covers the chosen ones.
TEST_F(TRequetesOrientationEssai, EtablissementsDuVoeu) {
    EXPECT_EQ(Voeu({General, Pro}), (TCardinalDynArray{Camus, Hugo, Zola}));
    EXPECT_EQ(Voeu({Pro}, {}, {AB}), (TCardinalDynArray{Camus, Hugo}));
    EXPECT_EQ(Voeu({Pro}, {Bois}), (TCardinalDynArray{Camus, Hugo}));
    EXPECT_EQ(Voeu({Pro}, {Metal, 0}), TCardinalDynArray{Camus});
    // A chosen (A, B) is covered by the offered (A, B, C): only Hugo offers it.
    EXPECT_EQ(Voeu({Pro}, {Bois}, {AB}), TCardinalDynArray{Hugo});
    // A chosen (A, B, C) is not covered by (A, B), but is by (A, B, C).
    EXPECT_EQ(Voeu({Pro}, {Bois}, {ABC}), TCardinalDynArray{Hugo});
    Base->XiRelationOptionEtablissement->Creer(
        {0, Base->XiRelationSpecialiteOption->NumeroRelation(Bois, AB), Camus});
    EXPECT_EQ(Voeu({Pro}, {Bois}, {ABC}), TCardinalDynArray{Hugo});
    EXPECT_EQ(Voeu({Pro}, {Bois}, {AB}), (TCardinalDynArray{Camus, Hugo}));
    // An option no offered one covers does not filter.
    EXPECT_EQ(Voeu({Pro}, {Bois}, {Seule}), (TCardinalDynArray{Camus, Hugo}));
    // A speciality outside the orientations leaves nothing; nothing given, nothing.
    EXPECT_EQ(Voeu({General}, {Bois}), TCardinalDynArray{});
    EXPECT_EQ(Voeu({}), TCardinalDynArray{});

    const uint32_t pro[] = {Pro}, bois[] = {Bois}, ab[] = {AB};
    EXPECT_TRUE(Q.EstEtablissementDuVoeu(Hugo, pro, bois, ab));
    EXPECT_FALSE(Q.EstEtablissementDuVoeu(Zola, pro, bois, ab));
}

// The options an establishment offers with its specialities, in option order.
TEST_F(TRequetesOrientationEssai, OptionsDesEtablissements) {
    const uint32_t bois[] = {Bois}, metal[] = {Metal};
    EXPECT_EQ(Q.OptionsDesSpecialitesDansEtablissement(bois, Hugo), TCardinalDynArray{ABC});
    EXPECT_EQ(Q.OptionsDesSpecialitesDansEtablissement(metal, Hugo), TCardinalDynArray{});
    Base->XiRelationOptionEtablissement->Creer(
        {0, Base->XiRelationSpecialiteOption->NumeroRelation(Bois, AB), Hugo});
    EXPECT_EQ(Q.OptionsDeLEtablissement(Hugo), (TCardinalDynArray{AB, ABC}));
    EXPECT_EQ(Q.OptionsDeLEtablissement(Zola), TCardinalDynArray{});
    // Without wishes every option is unused.
    EXPECT_EQ(Q.OptionsInutilisees(), (TCardinalDynArray{AB, ABC, Seule}));
}

namespace {
// The same, with the pupils of TElevesEssai: 6A is of the first level.
struct TVoeuxEssai : TElevesEssai {
    TRequetesOrientation &Q = *Base->RequetesOrientation;
    uint32_t Niveau = 0, Pro = 0, Bois = 0, Option = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Niveau = Base->XiNiveau->TousLesNumeros().front();
        TypeClasse classe = Base->XiClasse->GetExistant(A);
        classe.NumeroNiveau = Niveau;
        Base->XiClasse->Modifier(A, classe);
        Pro = Base->XiOrientation->Creer(TypeOrientation{0, u"Pro"_s, {}});
        Bois = Base->XiSpecialite->Creer(TypeSpecialite{0, u"Bois"_s, Pro, 0, {}});
        Option = Base->XiOption->Creer(TypeOption{0, u"Latin"_s, {}, {}});
    }
    uint32_t Voeu(uint32_t AEleve, uint32_t ASpecialite, uint32_t AOption, uint32_t AOrdre = 1) {
        TypeOrientationEleve r{};
        r.NumeroEleve = AEleve;
        r.Ordre = AOrdre;
        r.NumeroOrientation = Pro;
        r.NumeroSpecialite = ASpecialite;
        r.NumeroOption = AOption;
        return Base->XiOrientationEleve->Creer(r);
    }
};
} // namespace

// The pupils of the level's classes over the year (Anne all year, Bruno and David part of
// it) who wished the orientation, and their wishes.
TEST_F(TVoeuxEssai, ElevesDuNiveau) {
    const uint32_t anne = Voeu(Anne, Bois, Option), chloe = Voeu(Chloe, Bois, 0);
    const uint32_t david = Voeu(David, 0, 0);
    TCardinalDynArray attendus{Anne, David};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Q.ElevesDuNiveauAvecVoeu(Pro, Niveau), attendus);
    EXPECT_TRUE(Q.ExisteEleveDuNiveauAvecVoeu(Pro, Niveau));
    EXPECT_FALSE(Q.ExisteEleveDuNiveauAvecVoeu(Pro, 999));
    TCardinalDynArray voeux{anne, david};
    std::sort(voeux.begin(), voeux.end());
    EXPECT_EQ(Q.VoeuxDuNiveauPourOrientation(Pro, Niveau), voeux);
    EXPECT_EQ(Q.VoeuxDuNiveauPourOrientationEtSpecialite(Pro, Niveau, Bois),
              TCardinalDynArray{anne});
    (void)chloe;

    const uint32_t orientations[] = {Pro, 999}, specialites[] = {Bois};
    const uint32_t autre = Base->XiOption->Creer(TypeOption{0, u"Grec"_s, {}, {}});
    const uint32_t options[] = {autre, Option};
    EXPECT_EQ(Q.OrientationsAvecVoeux(orientations), TCardinalDynArray{Pro});
    EXPECT_EQ(Q.SpecialitesAvecVoeux(specialites), TCardinalDynArray{Bois});
    EXPECT_EQ(Q.OptionsAvecVoeux(Pro, Bois, options), TCardinalDynArray{Option});
    // Two non-zero arguments compare the orientation and a speciality of 0: David's wish
    // answers for every option.
    EXPECT_EQ(Q.OptionsAvecVoeux(Pro, 0, options), (TCardinalDynArray{Option, autre}));
    EXPECT_EQ(Q.OptionsInutilisees(), TCardinalDynArray{autre});
}
