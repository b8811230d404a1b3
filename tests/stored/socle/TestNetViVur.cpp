/*
 * Exercises the common ground of the stored tables: choosing a record layout from the base's
 * version, the minimum version by product, decoding the marks and coefficients of old bases,
 * translating references whose target table depends on a genre, and reading through an older
 * layout. Two older layouts of the countries are defined here for that. The choice test only
 * compares their class values, while the last test builds the first of them by hand, reads a row
 * through it into the base, then tries to write that same row.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/lieux/NetPays.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Classe.h"
#include "school/types/GenreRessource.h"

#include "data/verification/ErreursVerification.h"

#include "core/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <bit>

// The layout of the test below 26.
struct TypeNetPaysAvant26Essai {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPaysAvant26Essai, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

namespace {

// A layout that only reads: the code and the nationality came later.
class TNetPaysAvant26Essai : public TNetViVurTypeAncien<TypePays, TypeNetPaysAvant26Essai> {
    TAV_CLASSE(TNetPaysAvant26Essai, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // The only conversion this layout overrides, which is why it can read and not write.
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPaysAvant26Essai &N, TypePays &A,
                            uint8_t) override {
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        // Derived from the name with a recognisable suffix: finding "Chili (nationalité)" in the
        // base later proves that the row went through this conversion.
        A.Nationalite = N.Nom + QStringLiteral(" (nationalité)");
    }
};

// A second older layout, for the choice only.
class TNetPaysAvant2017Essai : public TNetPaysAvant26Essai {
    // Converts just as its parent does; it exists to give ClasseNetXi a second, distinct value,
    // without which the choice between two older layouts could not be told apart.
    TAV_CLASSE(TNetPaysAvant2017Essai, TNetPaysAvant26Essai)
public:
    using TNetPaysAvant26Essai::TNetPaysAvant26Essai;
};

} // namespace

TEST(NetViVur, LaFormeSuitLaVersionDeLaBase) {
    const TClasseNetXi avant26 = ClasseNetXi<TNetPaysAvant26Essai>();
    const TClasseNetXi avant2017 = ClasseNetXi<TNetPaysAvant2017Essai>();
    const TClasseNetXi courante = ClasseNetXi<TNetPays>();
    struct Cas {
        TypeVersion version;
        TClasseNetXi attendue;
    };
    // The bounds are exclusive and tried from the lowest up: 25.3 is below 26 and takes the first
    // layout, 26 itself is not and falls to the next, 2016.9 is still below 2017, and 2017 passes
    // both and gets the current one. An empty version sorts below every bound and so gets the
    // oldest layout.
    const Cas cas[] = {
        {{}, avant26},
        {{25, 3}, avant26},
        {{26}, avant2017},
        {{26, 0, 0, 0}, avant2017},
        {{2016, 9}, avant2017},
        {{2017}, courante},
        {{2017, 0, 2, 10}, courante},
        {{2030}, courante},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ChoisirForme(c.version, {{{26}, avant26}, {{2017}, avant2017}}, courante),
                  c.attendue)
            << c.version.EnChaine().toStdString();
    // Versions of different lengths are not equal even when the extra parts are zero; the shorter
    // comes first. A bound written {26} thus lets both forms through to the newer side, whereas
    // {26, 0, 0, 0} would leave a base at {26} on the older one.
    EXPECT_LT((TypeVersion{26}), (TypeVersion{26, 0, 0, 0}));
}

TEST(NetViVur, LaVersionMinimaleSuitLeProduit) {
    // The last argument is the minimum for products missing from the list.
    const auto minimum = [](TypeProduitOrlek p) {
        return VersionMinSelonProduit(p, {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12}}}, {10});
    };
    EXPECT_EQ(minimum(PKV_DIZUDO), (TypeVersion{20, 0, 0, 0}));
    EXPECT_EQ(minimum(PKV_DORVANE), (TypeVersion{12}));
    // The other products of the line, no product and the maker's other programs: the default.
    for (TypeProduitOrlek p : {PKV_TAV, PKV_QA, PKV_NONASSIGNE, PKV_BASEUTILISATEUR, PKV_OUTIL})
        EXPECT_EQ(minimum(p), (TypeVersion{10})) << int(p);
}

TEST(NetViVur, NotesEtCoefficientsDesBasesAnciennes) {
    // Bits are compared because == on doubles fails for a NaN and takes -0.0 for 0.0, so it could
    // not reliably tell special values apart.
    const auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
    struct Cas {
        uint16_t code;
        double note;
    };
    // The high byte holds the whole part, with its top bit as the sign, and the low byte the
    // hundredths: 140 is 128 + 12, so 140 and 14 give -12.14. Hundredths of 100 or more make an
    // empty mark. The special codes, 65517 to 65535, have low bytes from 237 up and so never
    // collide with a real mark.
    const Cas notes[] = {
        {uint16_t(140 << 8 | 14), -12.14},
        {uint16_t(12 << 8 | 5), 12.05},
        {uint16_t(20 << 8), 20.0},
        {uint16_t(3 << 8 | 226), NoteVide},
        {uint16_t(0 << 8 | 100), NoteVide},
        {65534, NoteVide},
        {65535, NoteVide},
        {65517, NoteNonRenduZero},
        {65518, NoteAbsentZero},
        {65529, NoteNonRendu},
        {65533, NoteAbsent},
        {65530, NoteInapte},
        {65532, NoteDispense},
        {65531, NoteNonNote},
    };
    for (const Cas &c : notes) EXPECT_EQ(bits(NoteDeNoteV1(c.code)), bits(c.note)) << c.code;
    // Same split as for marks: 2 and 50 hundredths give 2.5.
    EXPECT_DOUBLE_EQ(CoefficientDeCoefficientV1(uint16_t(2 << 8 | 50)), 2.5);
    EXPECT_DOUBLE_EQ(CoefficientDeCoefficientV1(1), 0.01);
    for (uint16_t c : {uint16_t(65534), uint16_t(65535), uint16_t(1 << 8 | 100)})
        EXPECT_EQ(bits(CoefficientDeCoefficientV1(c)), bits(NoteVide)) << c;
}

TEST(NetViVur, ReferenceParGenre) {
    TBasesEcole b;
    // The countries' table is only the way in: the genre passed to the translation decides which
    // table is searched, here the classes.
    auto *pays = static_cast<TNetViVur *>(b.Net->Table(QStringLiteral("PAYS")));
    ASSERT_TRUE(pays);
    ASSERT_EQ(pays->BaseViVur(), b.Base.get());
    const uint32_t classe = b.Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t ident = b.Base->XiClasse->IdentDeNumero(classe);
    TPtr<IErreur> e;
    const auto classeGenre = uint32_t(TypeGenreRessource::Classe);
    EXPECT_EQ(pays->TraduireIdentGenreEnNumero<TypeGenreRessource>(classeGenre, ident, true,
                                                                   QStringLiteral("Ressource"), e),
              classe);
    EXPECT_EQ(pays->TraduireNumeroGenreEnIdent<TypeGenreRessource>(classeGenre, classe, true,
                                                                   QStringLiteral("Ressource"), e),
              ident);
    EXPECT_FALSE(e);
    // A stored genre outside the enumeration has no table: 0, and the error names the genre.
    for (uint32_t genre : {200u, 1000u}) {
        TPtr<IErreur> lecture, ecriture;
        EXPECT_EQ(pays->TraduireIdentGenreEnNumero<TypeGenreRessource>(
                      genre, ident, true, QStringLiteral("Ressource"), lecture),
                  0u);
        EXPECT_EQ(pays->TraduireNumeroGenreEnIdent<TypeGenreRessource>(
                      genre, classe, true, QStringLiteral("Ressource"), ecriture),
                  0u);
        EXPECT_EQ(TexteErreur(lecture),
                  QStringLiteral("Erreur conversion déserialisation PAYS (TNetPays)\r\n"
                                 "Article Ressource inexistant pour le genre"));
        EXPECT_EQ(TexteErreur(ecriture),
                  QStringLiteral("Erreur conversion sérialisation PAYS\r\n"
                                 "Article Ressource inexistant pour le genre"));
    }
}

TEST(NetViVur, UneFormeAncienneLitEtNEcritPas) {
    TBasesEcole b(false);
    // The older layout is built by hand on the base rather than looked up by name, so the test
    // does not depend on the version the base would choose it for.
    TParametresNetXi p;
    p.Base = b.Net.get();
    p.ClasseXi = TXiPays::ClassType();
    p.Tag = QStringLiteral("PAYS");
    const TPtr<TNetXi> ancien = ClasseNetXi<TNetPaysAvant26Essai>()(p);
    const TypeNetPaysAvant26Essai chili{4, QStringLiteral("Chili")};
    const QByteArray octets = OctetsTableAncienne(InfoType<TypeNetPaysAvant26Essai>(), {&chili}, 4);
    const auto lecteur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets);
    EXPECT_FALSE(ancien->LireTable(lecteur.get()));
    const uint32_t n = b.Base->XiPays->NumeroDeNom(QStringLiteral("Chili"));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(b.Base->XiPays->GetArticleExistant(n)->Nationalite,
              QStringLiteral("Chili (nationalité)"));
    // Writing through it is a programming error, reported for the row and never a record.
    const auto ecrivain = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    const QString erreurs = TexteErreur(ancien->EcrireTable(ecrivain.get()));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ConvertirTamponVersNet")))
        << erreurs.toStdString();
}
