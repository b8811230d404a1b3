/*
 * Checks how the registered description of a type becomes a tree of named fields, and how those
 * fields give texts, validity checks, default comparers and serialisers, and index comparers. The
 * macros register each sample type next to its declaration; InfoType then hands the description to
 * a TInfosChamps, whose fields are found by name and applied to the address of a record. Index
 * comparers are built from lists of names over the same fields. Expected names, texts and offsets
 * therefore depend on the order and types of the members declared here.
 */
#include "core/comparaisons/Comparaisons.h"
#include "core/conteneurs/Version.h"
#include "core/serialisation/InfoType.h"
#include "core/types/ComparateurChamps.h"
#include "core/types/DeclarationsType.h"
#include "core/types/InfoChamp.h"
#include "core/types/InfosGlobales.h"

#include <gtest/gtest.h>

// Types of the tests, at global scope as type descriptions must be.

enum class TypeTrimestreEssai : uint8_t { E1, E2, E3 };
// These texts appear between brackets in the names of indexed fields and are also what a value
// prints as, so E2 gives both "A[E2]" and the text "E2".
TAV_INFO_TYPE_ENUMERATION(TypeTrimestreEssai, u"E1", u"E2", u"E3")

struct TypeNoteEssai {
    int32_t F;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNoteEssai, TAV_CHAMP(F))

struct TypeBulletinEssai {
    TypeNoteEssai A[3];
};
// Naming the enumeration makes the elements indexed by its texts instead of by number, as
// "Rang[1]" is for a plain array. Its three values match the three elements.
TAV_INFO_TYPE_ENREGISTREMENT(TypeBulletinEssai, TAV_CHAMP_INDEXE(A, TypeTrimestreEssai))

// A text representation of a note.
class TNoteEnTexteEssai : public TStringReprDecl {
    TAV_STRING_REPR(TNoteEnTexteEssai, TStringReprDecl)
public:
    // Reads the untyped address as a TypeNoteEssai, although the class is attached to
    // TypeNoteRepresenteeEssai below. Both structures hold just an int32_t F, and their layouts
    // have to stay alike for F = 17 to give "note 17".
    static QString ToStringRepr(const void *AValeur) {
        return QStringLiteral("note %1").arg(static_cast<const TypeNoteEssai *>(AValeur)->F);
    }
};

struct TypeNoteRepresenteeEssai {
    int32_t F;
};
// An explicit specialisation has to be declared before anything instantiates the template for this
// type, hence its place ahead of the registration.
template <> struct TAttributsTypeDe<TypeNoteRepresenteeEssai> {
    using DefaultStringRepr = TNoteEnTexteEssai;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNoteRepresenteeEssai, TAV_CHAMP(F))

struct TypeEleveIndexEssai {
    QString Nom;
    double Date;
    uint32_t Numero;
    TypeTrimestreEssai Trimestre;
    int32_t Rang[2];
    TypeNoteRepresenteeEssai Note;
    TypeVersion Version;
    QByteArray Photo;
    QList<int32_t> Vides;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveIndexEssai, TAV_CHAMP(Nom), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Numero), TAV_CHAMP(Trimestre), TAV_CHAMP(Rang),
                             TAV_CHAMP(Note), TAV_CHAMP(Version), TAV_CHAMP(Photo),
                             TAV_CHAMP(Vides))

struct TypeEnsembleTroisOctetsEssai {
    // Bounds 0 to 23 need 24 bits, so three bytes, and the test passes 3 as the size although the
    // structure holds four.
    uint8_t Octets[4];
};
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleTroisOctetsEssai, void, 0, 23)
struct TypeEnsembleDeuxOctetsEssai {
    uint8_t Octets[2];
};
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleDeuxOctetsEssai, void, 0, 15)
enum class TypeEnumLargeEssai : uint16_t { X, Y };
TAV_INFO_TYPE_ENUMERATION(TypeEnumLargeEssai, u"X", u"Y")

// A comparer declared by the type wins over its kind's.
class TComparerInverseEssai : public TComparerDecl {
public:
    // Has its own address, distinct from that of ComparerInteger, which is how the test can tell
    // that the declared comparer was chosen.
    static int32_t Inverse(const void *A, const void *B) { return -ComparerInteger(A, B); }
    static TComparaisonAdresses GetComparateur() { return &Inverse; }
};
enum class TypeRangEssai : int32_t {};
template <> struct TAttributsTypeDe<TypeRangEssai> {
    using DefaultComparer = TComparerInverseEssai;
};
TAV_INFO_TYPE_ENUMERATION(TypeRangEssai, u"R")

TEST(InfoChamp, NomsDesTableauxIndexes) {
    const TInfosChamps infos(InfoType<TypeBulletinEssai>());
    EXPECT_EQ(infos.GetNomChamps(),
              (QStringList{"A", "A[E1]", "A[E1].F", "A[E2]", "A[E2].F", "A[E3]", "A[E3].F"}));
    // "[*]" expands to one field per element, in index order.
    const QList<TInfoChamp *> f = infos.GetChamps(QStringLiteral("A[*].F"));
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0]->Nom, QStringLiteral("A[E1].F"));
    EXPECT_EQ(f[2]->Nom, QStringLiteral("A[E3].F"));
    // Offsets count from the start of the outer record: one 4-byte note comes before A[E2].
    EXPECT_EQ(f[1]->FOffset, 4);
    // The lookup ignores case, and the parent of a leaf is the element that holds it, not the
    // array.
    EXPECT_EQ(f[1]->FParent, infos.GetInfoChamp(QStringLiteral("a[e2]")));
    EXPECT_EQ(infos.GetChamps(QStringLiteral("A[E2].F")), QList<TInfoChamp *>{f[1]});
    // A name without a star gives one entry even when it is unknown, a null one. With a star, an
    // unknown array gives no entry, while a known array gives a null for each element that lacks
    // the member, here three.
    EXPECT_EQ(infos.GetChamps(QStringLiteral("Absent")), QList<TInfoChamp *>{nullptr});
    EXPECT_TRUE(infos.GetChamps(QStringLiteral("Absent[*].F")).isEmpty());
    EXPECT_EQ(infos.GetChamps(QStringLiteral("A[*].G")),
              (QList<TInfoChamp *>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(f[0]->ToString(), QStringLiteral("A[E1].F @0 : tkInteger"));
}

TEST(InfoChamp, TextesEtValeurs) {
    const TInfosChamps infos(InfoType<TypeEleveIndexEssai>());
    TypeEleveIndexEssai e{
        QStringLiteral("Zoé"), 1.5, 12, TypeTrimestreEssai::E2, {4, 5}, {17}, {}, {}, {}};
    // The field found is used without a null check, so each name passed here must exist in the
    // description.
    const auto texte = [&](const char *ANom) {
        return infos.GetInfoChamp(QString::fromLatin1(ANom))->StrContenuChamp(&e);
    };
    EXPECT_EQ(texte("Nom"), QStringLiteral("Zoé"));
    EXPECT_EQ(texte("Date"), QStringLiteral("1,5"));
    EXPECT_EQ(texte("Trimestre"), QStringLiteral("E2"));
    EXPECT_EQ(texte("Rang"), QStringLiteral("[4,5]"));
    EXPECT_EQ(texte("Rang[1]"), QStringLiteral("5"));
    EXPECT_EQ(texte("Note"), QStringLiteral("note 17"));
    EXPECT_EQ(texte("Vides"), QStringLiteral("[]"));
    EXPECT_TRUE(infos.GetInfoChamp(QStringLiteral("Trimestre"))->CheckValue(&e));
    // Puts 7 into the one-byte enumeration, whose values run from 0 to 2, so that CheckValue has
    // something to refuse.
    std::memset(&e.Trimestre, 7, 1);
    EXPECT_FALSE(infos.GetInfoChamp(QStringLiteral("Trimestre"))->CheckValue(&e));
    EXPECT_TRUE(infos.GetInfoChamp(QStringLiteral("Numero"))->CheckValue(&e));
    // The standard filter leaves out what sits below a text representation, and records
    // without one.
    const QStringList standard = infos.NomsChamps(TypeModeFiltreChamps::mfStd);
    EXPECT_TRUE(standard.contains(QStringLiteral("Note")));
    EXPECT_FALSE(standard.contains(QStringLiteral("Note.F")));
    EXPECT_FALSE(standard.contains(QStringLiteral("Version")));
    EXPECT_TRUE(standard.contains(QStringLiteral("Version.Numeros")));
    EXPECT_TRUE(infos.NomsChamps(TypeModeFiltreChamps::mfRaw).contains(QStringLiteral("Note.F")));
    // Under the same filter, the placeholder texts and the real ones both come to one entry per
    // name.
    EXPECT_EQ(infos.ContenuInexistant(TypeModeFiltreChamps::mfStd),
              QStringList(standard.size(), QStringLiteral("<>")));
    EXPECT_EQ(infos.StrContenuSimple(&e, TypeModeFiltreChamps::mfStd).size(), standard.size());
    // Date starts at 24 because Nom, a Qt 6 QString, takes three 8-byte words on a 64-bit
    // platform.
    EXPECT_TRUE(
        infos.ToString().startsWith(QStringLiteral("Nom @0 : tkUString; Date @24 : tkFloat; ")));
}

TEST(InfoChamp, ComparateursParDefaut) {
    const TInfosChamps infos(InfoType<TypeEleveIndexEssai>());
    const auto comparateur = [&](const char *ANom) {
        return infos.GetInfoChamp(QString::fromLatin1(ANom))->FComparateur;
    };
    EXPECT_EQ(comparateur("Nom"), &TBaseComparer::ComparerTexte);
    EXPECT_EQ(comparateur("Date"), &TBaseComparer::ComparerDate);
    EXPECT_EQ(comparateur("Numero"), &TBaseComparer::ComparerCardinal);
    EXPECT_EQ(comparateur("Trimestre"), &TBaseComparer::ComparerByte);
    EXPECT_EQ(comparateur("Rang[0]"), &TBaseComparer::ComparerInteger);
    EXPECT_EQ(comparateur("Version"), &TComparerVersion::ComparerVersion);
    EXPECT_EQ(comparateur("Photo"), &TBaseComparer::ComparerBlob);
    // A whole array has no comparer of its own though its elements do, which is why an index on
    // "Rang" is refused in the next test.
    EXPECT_EQ(comparateur("Rang"), nullptr);
    EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("Nom"))->FSerialiseur,
              &TBaseSerialiseur::SerialiserString);
    EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("Date"))->FSerialiseur,
              &TBaseSerialiseur::SerialiserTDateTime);

    // By kind and size.
    EXPECT_EQ(ComparateurParDefaut(InfoType<TypeEnsembleTroisOctetsEssai>(), 3), nullptr);
    EXPECT_EQ(ComparateurParDefaut(InfoType<TypeEnsembleDeuxOctetsEssai>(), 2),
              &TBaseComparer::ComparerEnsembleDeuxOctets);
    // Two bytes are accepted for a set but not for an enumeration, which gets neither comparer nor
    // serialiser at that size.
    EXPECT_EQ(ComparateurParDefaut(InfoType<TypeEnumLargeEssai>(), 2), nullptr);
    EXPECT_EQ(SerialiseurParDefaut(InfoType<TypeEnumLargeEssai>(), 2), nullptr);
    EXPECT_EQ(ComparateurParDefaut(InfoType<float>(), 4), nullptr);
    // Signed integers of 1 and 2 bytes compare as signed.
    const TComparaisonAdresses petit = ComparateurParDefaut(InfoType<int16_t>(), 2);
    const int16_t moinsUn = -1, max = 32767;
    ASSERT_NE(petit, nullptr);
    // Read as unsigned, -1 would be 65535, above 32767, and the answer would be 1.
    EXPECT_EQ(petit(&moinsUn, &max), -1);
    const int8_t m8 = -1, p8 = 1;
    EXPECT_EQ(ComparateurParDefaut(InfoType<int8_t>(), 1)(&m8, &p8), -1);
    const uint16_t grand = 0xFFFF, un = 1;
    // The opposite case: read as signed, 0xFFFF would be -1 and would come before 1.
    EXPECT_EQ(ComparateurParDefaut(InfoType<uint16_t>(), 2)(&grand, &un), 1);
    EXPECT_EQ(ComparateurParDefaut(InfoType<TypeRangEssai>(), 4), &TComparerInverseEssai::Inverse);
    // An empty answer is kept too.
    const TInfoType *sansDefaut = InfoType<uint64_t>();
    // Holds only if nothing in the process has asked for the uint64_t comparer before, since the
    // answer, even null, stays stored after the next call.
    EXPECT_FALSE(TInfosGlobalesComparateurs::Contient(sansDefaut));
    EXPECT_EQ(ComparateurParDefaut(sansDefaut, 8), nullptr);
    EXPECT_TRUE(TInfosGlobalesComparateurs::Contient(sansDefaut));
    EXPECT_EQ(StringReprParDefaut(InfoType<TypeNoteRepresenteeEssai>(), 4),
              TNoteEnTexteEssai::ClassType());
    EXPECT_EQ(StringReprParDefaut(InfoType<int32_t>(), 4), nullptr);
}

TEST(InfoChamp, ComparateurDIndex) {
    const TInfosChamps infos(InfoType<TypeEleveIndexEssai>());
    TypeEleveIndexEssai a{QStringLiteral("Élise"), 2, 1, {}, {}, {}, {}, {}, {}};
    TypeEleveIndexEssai b{QStringLiteral("elise"), 1, 2, {}, {}, {}, {}, {}, {}};
    // ANombre limits how many leading fields are compared, and 0 means all of them. Record a has
    // the later date (2 against 1) and the smaller number (1 against 2).
    const auto comparer = [&](QStringList ANoms, int32_t ANombre = 0) {
        return TComparateurChamps::CreerDepuisChamps(ANoms, infos)
            .ComparerArticles(&a, &b, ANombre);
    };
    EXPECT_NE(comparer({"Nom"}), 0);
    // Case and accents ignored; the next field decides, descending.
    EXPECT_EQ(comparer({"Nom^"}), 0);
    EXPECT_EQ(comparer({"Nom^", "Date"}), 1);
    EXPECT_EQ(comparer({"Nom^", "!Date"}), -1);
    EXPECT_EQ(comparer({"!Nom^"}), 0);
    // Stops after Nom, so the differing dates are not reached.
    EXPECT_EQ(comparer({"Nom^", "!Date"}, 1), 0);
    // "^" on a field that is not a string keeps its comparer.
    EXPECT_EQ(comparer({"Numero^"}), -1);
    const TComparateurChamps c = TComparateurChamps::CreerDepuisChamps({"Nom^", "!Date"}, infos);
    // A descending field is shown with a trailing "!", while "^" leaves no trace in the text.
    EXPECT_EQ(c.ToString(), QStringLiteral("[Nom, Date!]"));
    // Gives the fields that differ under the comparers of the index: the names are equal with "^",
    // which leaves the date.
    EXPECT_EQ(c.CompareContenusGaranti(&a, &b),
              QList<TInfoChamp *>{infos.GetInfoChamp(QStringLiteral("Date"))});
    EXPECT_TRUE(
        ListesPartagentUnChamp(c.GetChamps(), {infos.GetInfoChamp(QStringLiteral("Date"))}));
    EXPECT_FALSE(ChampDansListe(infos.GetInfoChamp(QStringLiteral("Numero")), c.GetChamps()));
    // A null field is accepted here and shown as (nil), whereas building from an unknown name
    // throws.
    EXPECT_EQ(TComparateurChamps::CreerDepuisInfosChamps({nullptr}).ToString(),
              QStringLiteral("[(nil)]"));
    try {
        // The "!" and "^" marks are removed before the lookup, so the message quotes the bare
        // name.
        TComparateurChamps::CreerDepuisChamps({"!Absent^"}, infos);
        ADD_FAILURE();
    } catch (const EExceptionErreurCreationIndex &e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou "
                           "infos RTTI non renseignées ! : "));
    }
    try {
        TComparateurChamps::CreerDepuisChamps({"Rang"}, infos);
        ADD_FAILURE();
    } catch (const EExceptionErreurCreationIndex &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur lors de la création de l'index : par de "
                                              "comparateur pour le champ \"Rang\""));
    }
}

struct TypeOptionsEssai {
    bool Avertir;
    int32_t Groupe;
};
// Both macros put their text in DeclOption; DeclNomOptions is what tells them apart.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsEssai, TAV_CHAMP_OPTION(Avertir, "AvertirAvantSuppression"),
                             TAV_CHAMP_NOM_OPTIONS(Groupe, "Suppressions"))

TEST(InfoChamp, OptionsDesChamps) {
    const QList<TypeInfoChampEnregistement> &champs = InfoType<TypeOptionsEssai>()->Champs;
    ASSERT_EQ(champs.size(), 2);
    EXPECT_EQ(champs[0].DeclOption, QStringLiteral("AvertirAvantSuppression"));
    EXPECT_FALSE(champs[0].DeclNomOptions);
    EXPECT_EQ(champs[1].DeclOption, QStringLiteral("Suppressions"));
    EXPECT_TRUE(champs[1].DeclNomOptions);
    EXPECT_EQ(champs[1].Offset, int32_t(offsetof(TypeOptionsEssai, Groupe)));
}
