/*
 * Declares a small block through the same macros a real one uses, then checks what they generate:
 * setter numbers, subscript bounds, recorded changes, published events, stream bytes and replay.
 * The numbers have gaps, one field is an array counted from 1 and one compares its bytes by
 * reference, so each special case has a field to show it.
 */
#include "school/parametres/DeclarationBloc.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum TypeChoixEssai : uint8_t { ceAucun, ceMatin, ceSoir };
using TypeRangEssai = uint8_t; // 1 to 3

} // namespace

TAV_INFO_TYPE_ENUMERATION(TypeChoixEssai, u"ceAucun", u"ceMatin", u"ceSoir")

// A block numbered with gaps, with a subscript from 1 and an array compared by reference.
#define TAV_PROPRIETES_Essai(CHAMP, TABLEAU, X)                                                    \
    CHAMP(X, 1, Libelle, TGenreString, , "LIBELLE")                                                \
    TABLEAU(X, 3, Choix, TGenreEnumeration<TypeChoixEssai>, ARang, TypeRangEssai, 1, 3, , )        \
    CHAMP(X, 7, Cachet, TGenreBytesParReference, , )
#define TAV_DERIVES_Essai(DERIVE, X)

#define TAV_METHODES_IParametresEssai(M) TAV_BLOC_LECTURE(Essai, M)
TAV_INTERFACE_DECRITE(IParametresEssai, IInterface, "{55C2EE90-444D-49FB-8AA1-258BCBA63EAC}",
                      TAV_METHODES_IParametresEssai)
#define TAV_METHODES_IParametresEssaiRW(M) TAV_BLOC_ECRITURE(Essai, M)
TAV_INTERFACE_DECRITE(IParametresEssaiRW, IParametresEssai,
                      "{C9EA5381-8DBB-4362-BF94-FFD4C853EAFD}", TAV_METHODES_IParametresEssaiRW)

class _TParametresEssai : public TParametresBase, public IParametresEssaiRW {
    TAV_INTERFACES(_TParametresEssai, TParametresBase, IParametresEssai, IParametresEssaiRW)
    TAV_CLASSE(_TParametresEssai, TParametresBase)
    TAV_BLOC_GENERE(Essai)
};
TAV_BLOC_DEFINITIONS(Essai)

class TParametresEssai : public _TParametresEssai {
    TAV_CLASSE(TParametresEssai, _TParametresEssai)
};

TEST(DeclarationBloc, NumerosEtIndicesDepuisUn) {
    static_assert(_TParametresEssai::cSetLibelle == 1 && _TParametresEssai::cSetChoix == 3 &&
                  _TParametresEssai::cSetCachet == 7);
    // The writing interface extends the reading one, so the difference leaves just the setters,
    // one for each property.
    EXPECT_EQ(TDeclarationInterface<IParametresEssaiRW>::NombreMethodes -
                  TDeclarationInterface<IParametresEssai>::NombreMethodes,
              3);
    TBlocEssai<TParametresEssai> t;
    TParametresEssai &b = *t.Bloc;
    b.SetChoix(1, ceMatin);
    b.SetChoix(3, ceSoir);
    EXPECT_EQ(b.GetChoix(1), ceMatin);
    EXPECT_EQ(b.GetChoix(2), ceAucun);
    // Just below the range, just above it, and the largest value of the subscript's type. The
    // setter must throw before it records anything: the list of changes below holds no trace of
    // these calls.
    for (const TypeRangEssai rang : {0, 4, 255}) {
        EXPECT_THROW(b.GetChoix(rang), ERangeError) << int(rang);
        EXPECT_THROW(b.SetChoix(rang, ceMatin), ERangeError) << int(rang);
    }
    b.SetLibelle(u"é"_s);
    EXPECT_EQ(t.Partenaire->FChangements,
              (QStringList{u"3: ARangChoix=1, AChoix=1 | 1"_s, u"3: ARangChoix=3, AChoix=2 | 1"_s,
                           u"1: ALibelle=\"é\" | 0"_s}));
    // Only the label is declared with an event name, so the two changes of Choix publish nothing.
    EXPECT_EQ(t.Publies, QStringList{u"PARAMBASETParametresEssaiApresModificationLIBELLE"_s});
    // The label (UTF-8 bytes counted), the three choices, subscript ascending, the image.
    EXPECT_EQ(t.Champs(), Hex("02000000 C3A9 01000000 00000000 02000000 00000000"));

    TBlocEssai<TParametresEssai> cible;
    t.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Champs(), t.Champs());
    // 0 lies before the first number, 2 and 4 in the gaps between 1, 3 and 7.
    for (const uint32_t numero : {0u, 2u, 4u})
        cible.Bloc->AppliquerModification(numero, TDictionnaireParametres());
    EXPECT_EQ(cible.Champs(), t.Champs());
}

// The same array changes nothing; a copy of it, bytes equal, is a change.
TEST(DeclarationBloc, OctetsParReference) {
    TBlocEssai<TParametresEssai> t;
    const QByteArray image("\x01\x02\x03", 3);
    t.Bloc->SetCachet(image);
    // Opened after the first image is set, so the rollback returns to that image and not to the
    // empty field.
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    t.Bloc->SetCachet(image);
    EXPECT_FALSE(t.AInstantane(transaction));
    // This constructor copies the bytes into a new buffer, while passing image itself shares the
    // existing one.
    t.Bloc->SetCachet(QByteArray(image.constData(), image.size()));
    EXPECT_TRUE(t.AInstantane(transaction));
    // The first image and the copy count; the repeated call in between does not.
    EXPECT_EQ(t.Partenaire->FChangements.size(), 2);
    transaction->Rollback();
    EXPECT_EQ(t.Bloc->GetCachet(), image);
}
