#include "school/tables/CheckValue.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
enum TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
using TypeCouleursEssai = TEnsembleDe<TypeCouleurEssai, ceRouge, ceBleu>;
struct TypeRecordEssai {
    uint32_t Ident;
};
} // namespace
TAV_INFO_TYPE_ENUMERATION(TypeCouleurEssai, u"ceRouge", u"ceVert", u"ceBleu")
TAV_INFO_TYPE_ENSEMBLE(TypeCouleursEssai, TypeCouleurEssai, 0, 2)
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecordEssai, TAV_CHAMP(Ident))

TEST(CheckValue, Enumerations) {
    const struct {
        uint8_t valeur;
        bool valide;
        const char *texte;
    } cas[] = {{0, true, "ceRouge"}, {2, true, "ceBleu"}, {3, false, "3"}, {255, false, "255"}};
    for (const auto &c : cas) {
        EXPECT_EQ(EstValeurValide(&c.valeur, InfoType<TypeCouleurEssai>()), c.valide) << c.valeur;
        EXPECT_EQ(ValeurEnTexte(&c.valeur, InfoType<TypeCouleurEssai>()),
                  QString::fromUtf8(c.texte));
    }
}

TEST(CheckValue, Ensembles) {
    const TypeCouleursEssai deux{ceBleu, ceRouge};
    EXPECT_EQ(ValeurEnTexte(&deux, InfoType<TypeCouleursEssai>()),
              QStringLiteral("[ceRouge, ceBleu]"));
    EXPECT_TRUE(EstValeurValide(&deux, InfoType<TypeCouleursEssai>()));
    const TypeCouleursEssai vide;
    EXPECT_EQ(ValeurEnTexte(&vide, InfoType<TypeCouleursEssai>()), QStringLiteral("[]"));
    // A stored byte with a bit past the last value.
    const uint8_t inconnu = 0b1001;
    EXPECT_FALSE(EstValeurValide(&inconnu, InfoType<TypeCouleursEssai>()));
}

TEST(CheckValue, AutresGenres) {
    const TypeRecordEssai r{7};
    EXPECT_TRUE(EstValeurValide(&r, InfoType<TypeRecordEssai>()));
    EXPECT_EQ(ValeurEnTexte(&r, InfoType<TypeRecordEssai>()), QStringLiteral("Unknown type"));
}
