/*
 * Checks the table of import and export formats, then the labels of the parameter kinds. The two
 * table tests share a fixture whose Format() creates a row and returns its number, which the later
 * lookups are compared with. GoogleTest builds a new fixture for each test, so neither the names
 * nor the row count of one test reach the other.
 */
#include "school/echanges/FormatImportExport.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/echanges/ParametreImportExport.h"
#include "school/etablissement/FichierExterne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base is declared before Formats because members are initialised in declaration order and the
// reference is bound to a table held by the base.
struct TFormatsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiFormatImportExport &Formats = *Base->XiFormatImportExport;

    // A file number of 0 means no attached file and is accepted; a nonzero number has to name an
    // existing row.
    uint32_t Format(const QString &ANom, bool AImport, uint32_t AFichier = 0) {
        TypeFormatImportExport f{};
        f.Libelle = ANom;
        f.FormatDImport = AImport;
        f.GenreParametre = tpieSQL;
        f.NumeroFichierExterne = AFichier;
        return Formats.Creer(f);
    }
};
} // namespace

// One format per name; the lookups answer 0 or false for what does not exist.
TEST_F(TFormatsEssai, NomsEtGenres) {
    const uint32_t eleves = Format(u"Élèves SQL"_s, true);
    const uint32_t edt = Format(u"Export EDT"_s, false);
    // The direction is no part of the key: the same name is refused for an export too, and the
    // refused row must not change the count below.
    EXPECT_THROW(Format(u"Élèves SQL"_s, false), EExceptionCreationImpossible);
    EXPECT_EQ(Formats.NombreArticles(), 2);

    EXPECT_EQ(Formats.NumeroFormatDeLibelle(u"Élèves SQL"_s), eleves);
    EXPECT_EQ(Formats.NumeroFormatDeLibelle(u"Export EDT"_s), edt);
    EXPECT_EQ(Formats.NumeroFormatDeLibelle(u"Profs"_s), 0u);

    EXPECT_TRUE(Formats.EstFormatDImport(eleves));
    EXPECT_FALSE(Formats.EstFormatDImport(edt));
    EXPECT_FALSE(Formats.EstFormatDImport(0));
    EXPECT_FALSE(Formats.EstFormatDImport(999));

    EXPECT_EQ(TXiFormatImportExport::NomFichierFormat(u"Élèves SQL"_s), u"Élèves SQL.xml"_s);
}

// The attached file must exist, and cannot go while a format holds it.
TEST_F(TFormatsEssai, FichierAttache) {
    const uint32_t fichier =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 8, u"Eleves.xml"_s, 10, QString()});
    Format(u"Élèves"_s, true, fichier);
    EXPECT_THROW(Format(u"Autre"_s, true, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TCardinalDynArray{fichier}),
                 EExceptionReferencementArticleSurSuppression);
}

// Values cast from 3 and 200 match none of the labelled kinds and must give an empty text.
TEST(ParametreImportExport, Libelles) {
    const struct {
        TypeParametreImportExport valeur;
        const char16_t *libelle;
    } cas[] = {{tpieTexte, u"Texte"},
               {tpieSQL, u"SQL"},
               {tpieLDAP, u"LDAP"},
               {TypeParametreImportExport(3), u""},
               {TypeParametreImportExport(200), u""}};
    for (const auto &c : cas)
        EXPECT_EQ(LibelleParametreImportExport(c.valeur), QString::fromUtf16(c.libelle))
            << int(c.valeur);
}
