/*
 * Checks the texts for orientations, first languages, options and parents' professions.
 * Orientations reach their levels and natures through link rows, and establishments reach their
 * languages the same way, so the tests create both ends first and then the links. The queries
 * follow those links from a number and join the labels found. Numbers without a row or a link are
 * expected to give empty text.
 */
#include "queries/orientation/RequetesVisuOrientation.h"
#include "queries/orientation/RequetesVisuProfession.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Niveau.h"
#include "school/eleves/LV1.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/Profession.h"
#include "school/familles/Responsable.h"
#include "school/suivi/Nature.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/RelationOrientationNiveau.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TOrientationVisuEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Refers to an object reached through Base, so Base has to be declared above it.
    TRequetesVisuOrientation &V = *Base->RequetesVisuOrientation;

    uint32_t Niveau(const QString &ALibelle) {
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = ALibelle;
        return Base->XiNiveau->Creer(n);
    }
};
} // namespace

// The levels and natures of an orientation in row order, a shared nature twice; nothing for
// an orientation without steps.
TEST_F(TOrientationVisuEssai, NiveauxEtNatures) {
    // The number is passed as 0; the one to use in links and queries is the value Creer returns.
    const uint32_t zoo = Base->XiOrientation->Creer(TypeOrientation{0, u"Zoologie"_s, {}});
    const uint32_t vide = Base->XiOrientation->Creer(TypeOrientation{0, u"Vide"_s, {}});
    const uint32_t seconde = Niveau(u"Seconde"_s), premiere = Niveau(u"Première"_s);
    const uint32_t passage = Base->XiNature->Creer(
        TypeNature{0, TypeOrigineCreationNature::OCN_Utilisateur, u"Essai"_s});
    // Link members run level, orientation, nature after the row's own number. This number is kept
    // so that the link can also be queried directly.
    const uint32_t r = Base->XiRelationOrientationNiveau->Creer({0, seconde, zoo, passage});
    Base->XiRelationOrientationNiveau->Creer({0, premiere, zoo, passage});
    // Alphabetical order would put Première first, so this result shows that the order of the
    // links is what counts.
    EXPECT_EQ(V.StrNiveauxDOrientationNumero(zoo, u", "_s), u"Seconde, Première"_s);
    EXPECT_EQ(V.StrNaturesDOrientationNumero(zoo, u" / "_s), u"Essai / Essai"_s);
    EXPECT_EQ(V.StrNiveauxDOrientationNumero(vide, u", "_s), QString());
    EXPECT_EQ(V.StrNature(seconde, zoo), u"Essai"_s);
    EXPECT_EQ(V.StrNiveau(premiere, zoo), u"Première"_s);
    // Both the level and the orientation exist; the text is empty because no link joins them.
    EXPECT_EQ(V.StrNiveau(premiere, vide), QString());
    EXPECT_EQ(V.StrNiveauDeRelation(r), u"Seconde"_s);
    EXPECT_EQ(V.StrNatureDeRelation(9999), QString());
}

// An establishment's first languages by language number whatever the order of the links; an
// option's text skips its empty names.
TEST_F(TOrientationVisuEssai, LanguesEtOptions) {
    const uint32_t anglais = Base->XiLV1->Creer({0, u"Anglais"_s});
    const uint32_t allemand = Base->XiLV1->Creer({0, u"Allemand"_s});
    const uint32_t espagnol = Base->XiLV1->Creer({0, u"Espagnol"_s});
    TypeEtablissement e{};
    e.Nom = u"Lycée"_s;
    const uint32_t lycee = Base->XiEtablissement->Creer(e);
    // Three orders are kept apart here: the links start with Espagnol, the alphabet with Allemand,
    // and the language numbers with Anglais, which is the order expected.
    for (const uint32_t l : {espagnol, anglais, allemand})
        Base->XiRelationEtablissementLV1->Creer({0, lycee, l});
    EXPECT_EQ(V.StrLV1DEtablissementNumero(lycee, u", "_s), u"Anglais, Allemand, Espagnol"_s);
    EXPECT_EQ(V.StrLV1DEtablissementNumero(9999, u", "_s), QString());
    // The parts are trimmed before joining: " Latin " and "Grec" give "Latin - Grec", with no
    // separator for the empty first name. An empty middle name leaves a single separator, as in
    // "LV2 - Arts".
    const struct {
        const char16_t *o1, *o2, *o3, *texte;
    } cas[] = {{u"", u" Latin ", u"Grec", u"Latin - Grec"},
               {u"", u"", u"", u""},
               {u"LV2", u"", u"Arts", u"LV2 - Arts"}};
    for (const auto &c : cas) {
        const uint32_t o = Base->XiOption->Creer(TypeOption{
            0, QString::fromUtf16(c.o1), QString::fromUtf16(c.o2), QString::fromUtf16(c.o3)});
        EXPECT_EQ(Base->XiOption->GetLibelle(o), QString::fromUtf16(c.texte));
    }
}

// A parent's profession by its long label; none without one.
TEST_F(TOrientationVisuEssai, Professions) {
    TRequetesVisuProfession &P = *Base->RequetesVisuProfession;
    const uint32_t p = Base->XiProfession->Creer({0, u"Agriculteur"_s, u"Agri."_s, u"10"_s});
    TypeResponsable r;
    Base->XiResponsable->ValeursParDefautDe(r);
    r.Nom = u"Durand"_s;
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"durand"_s);
    // Created before NumeroProfession is set below. The same record is then reused for the second
    // parent, so moving this call down would give both a profession.
    const uint32_t sans = Base->XiResponsable->Creer(r);
    r.Nom = u"Martin"_s;
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"martin"_s);
    r.NumeroProfession = p;
    const uint32_t avec = Base->XiResponsable->Creer(r);
    EXPECT_EQ(P.StrProfessionDeResponsable(avec), u"Agriculteur"_s);
    EXPECT_EQ(P.StrProfessionDeResponsable(sans), QString());
    // The code is the last member of the profession row, separate from the long label
    // "Agriculteur" and the short "Agri.".
    EXPECT_EQ(P.StrCodeSconet(p), u"10"_s);
    EXPECT_EQ(P.StrLibelleLong(9999), QString());
}
