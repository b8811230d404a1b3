/*
 * Checks how C++ type information becomes the description of a service interface. The tests take
 * the steps one by one: a serialiser chosen from the type of a value, modes derived from the
 * declaration flags and that type, then whole interfaces with inherited methods. A type without a
 * serialiser yields null when asked for alone, but makes the description of an entire interface
 * fail.
 */
#include "core/services/InterfacesEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <vector>

// The first method is valid and the second has a std::vector parameter, for which no serialiser
// exists. The error must therefore name Vecteur and AValeurs and not just the interface.
#define TAV_METHODES_IEssaiSansSerialiseur(METHODE)                                                \
    METHODE(void, Correcte, (ENTREE, int32_t, A))                                                  \
    METHODE(void, Vecteur, (CONST, std::vector<int32_t>, AValeurs))
TAV_INTERFACE_DECRITE(IEssaiSansSerialiseur, IInterface, "{9E3D4F50-6172-4C83-AD94-BEA5F6A7B805}",
                      TAV_METHODES_IEssaiSansSerialiseur)

namespace {

// Taille and Alignement are what the serialiser reports for the value in memory, so they must
// match the C++ type. Gere is true when the value needs more than a copy of its bytes, as with a
// string or a counted interface; arrays take it from their elements.
struct CasSerialiseur {
    const char *Type;
    const TInfoType *Info;
    const char *Classe; // empty: no serialiser
    int32_t Taille;
    int32_t Alignement;
    bool Gere;
};

// Compound sizes follow from their parts: int32[3] is 3 x 4 = 12 and QString[2] is 2 x 24 = 48.
// The set 0..11 needs 12 bits, hence 2 bytes, but keeps an alignment of 1 where a uint16 has 2.
std::vector<CasSerialiseur> Cas() {
    return {
        {"bool", InfoType<bool>(), "TSerialisateurParametreRaw", 1, 1, false},
        {"uint16", InfoType<uint16_t>(), "TSerialisateurParametreRaw", 2, 2, false},
        {"int32", InfoType<int32_t>(), "TSerialisateurParametreRaw", 4, 4, false},
        {"char16", InfoType<char16_t>(), "TSerialisateurParametreRaw", 2, 2, false},
        {"int64", InfoType<int64_t>(), "TSerialisateurParametreRaw", 8, 8, false},
        {"float", InfoType<float>(), "TSerialisateurParametreFlottant", 4, 4, false},
        {"double", InfoType<double>(), "TSerialisateurParametreFlottant", 8, 8, false},
        {"TDateTime", InfoTypeDateTime(), "TSerialisateurParametreFlottant", 8, 8, false},
        {"long double", InfoType<long double>(), "TSerialisateurParametreRaw", 16, 16, false},
        {"set 0..11", InfoType<TypeEnsemble12Essai>(), "TSerialisateurParametreRaw", 2, 1, false},
        {"QString", InfoType<QString>(), "TSerialisateurParametreString", 24, 8, true},
        {"IResultat", InfoType<TPtr<IResultat>>(), "TSerialisateurParametreInterface", 8, 8, true},
        {"TErreur *", InfoType<TErreur *>(), "TSerialisateurParametreObject", 8, 8, false},
        {"TGUID", InfoType<TGUID>(), "TSerialisateurParametreRaw", 16, 4, false},
        {"int32[3]", InfoType<int32_t[3]>(), "TSerialisateurParametreTableauTailleFixe", 12, 4,
         false},
        {"QString[2]", InfoType<QString[2]>(), "TSerialisateurParametreTableauTailleFixe", 48, 8,
         true},
        {"packed", InfoType<TypeCompacteEssai>(), "TSerialisateurParametreRecord", 5, 1, false},
        {"unpacked", InfoType<TypeNonCompacteEssai>(), "TSerialisateurParametreRecord", 8, 4,
         false},
        {"QList", InfoType<QList<uint32_t>>(), "TSerialisateurParametreTableauDynamique", 24, 8,
         true},
        {"QByteArray", InfoType<QByteArray>(), "TSerialisateurParametreTableauDynamique", 24, 8,
         true},
        {"std::vector", InfoType<std::vector<int32_t>>(), "", 0, 0, false},
        {"TClass", InfoType<TClass>(), "", 0, 0, false},
        {"method", InfoType<TMethode<void(int32_t)>>(), "", 0, 0, false},
    };
}

} // namespace

TEST(InfoServiceInvocableAuto, SerialiseursParGenreDeType) {
    for (const CasSerialiseur &c : Cas()) {
        const TPtr<ISerialisateurParametre> s =
            TInfoServiceInvocableAuto::CreerSerialisateur(c.Info);
        if (!*c.Classe) {
            EXPECT_FALSE(s) << c.Type;
            // Stops here for a type without a serialiser, since the checks below dereference the
            // pointer.
            continue;
        }
        ASSERT_TRUE(s) << c.Type;
        // The interface does not give the class name, so the cast goes back to the object that
        // implements it.
        EXPECT_EQ(dynamic_cast<TObjetInterfacable *>(s.get())->ClassName(),
                  QString::fromLatin1(c.Classe))
            << c.Type;
        EXPECT_EQ(s->TailleValeur(), c.Taille) << c.Type;
        EXPECT_EQ(s->Alignement(), c.Alignement) << c.Type;
        EXPECT_EQ(s->EstTypeGere(), c.Gere) << c.Type;
    }
    // The useful size of a set is its own, not rounded.
    const auto ensemble =
        TInfoServiceInvocableAuto::CreerSerialisateur(InfoType<TypeEnsemble12Essai>());
    EXPECT_EQ(dynamic_cast<TSerialisateurParametreRaw *>(ensemble.get())->TailleUtile(), 2);
    const auto compacte =
        TInfoServiceInvocableAuto::CreerSerialisateur(InfoType<TypeCompacteEssai>());
    const auto *r = dynamic_cast<TSerialisateurParametreRecord *>(compacte.get());
    EXPECT_TRUE(r->Compacte);
    // Without padding, the second field comes right after the first byte, for a total of 1 + 4 =
    // 5. In the other record it moves to 4, a multiple of its alignment, for a total of 8.
    EXPECT_EQ(r->GetInfoChamp(1)->Offset, 1);
    const auto normal =
        TInfoServiceInvocableAuto::CreerSerialisateur(InfoType<TypeNonCompacteEssai>());
    const auto *n = dynamic_cast<TSerialisateurParametreRecord *>(normal.get());
    EXPECT_FALSE(n->Compacte);
    EXPECT_EQ(n->GetInfoChamp(1)->Offset, 4);
    const auto guid = TInfoServiceInvocableAuto::CreerSerialisateur(InfoType<TPtr<IResultat>>());
    EXPECT_EQ(dynamic_cast<TSerialisateurParametreInterface *>(guid.get())->Guid(), IResultat::IID);
}

TEST(InfoServiceInvocableAuto, ModesDesDrapeaux) {
    struct Cas {
        TypeDrapeauxParametre Drapeaux;
        const TInfoType *Type;
        TypeModesParametre Modes;
    };
    // Modes add up as 1 for in, 2 for out and 4 for by reference. The type matters for pfConst: a
    // GUID gets 5, but a double only 1. With pfArray added, an int32_t gets 1 as well. pfReference
    // alone gives no mode at all.
    const Cas cas[] = {
        {0, InfoType<int32_t>(), 1},      {pfAddress, InfoType<int32_t>(), 3},
        {pfVar, InfoType<int32_t>(), 7},  {pfConst, InfoType<TGUID>(), 5},
        {pfConst, InfoType<double>(), 1}, {pfConst | pfArray, InfoType<int32_t>(), 1},
        {pfOut, InfoType<QString>(), 6},  {pfReference, InfoType<int32_t>(), 0},
    };
    for (const Cas &c : cas) {
        const TPtr<TInfoParametreServiceInvocable> p = Creer<TInfoParametreServiceInvocable>();
        TInfoServiceInvocableAuto::InitialiserInfoParametre(p.get(), QStringLiteral("P"),
                                                            c.Drapeaux, c.Type);
        EXPECT_EQ(p->ModesAPriori, c.Modes) << int(c.Drapeaux);
        EXPECT_EQ(p->Nom, QStringLiteral("P"));
        p->Free();
    }
}

TEST(InfoServiceInvocableAuto, UnTypeSansSerialiseurEstRefuse) {
    try {
        // The refusal comes while the description is being built, before a proxy or a call can use
        // it.
        InfoServiceInvocableAuto<IEssaiSansSerialiseur>();
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral(
                      "Le paramètre \"AValeurs\" de la méthode Vecteur n'a pas de sérialiseur"));
    }
}

TEST(InfoServiceInvocableAuto, LesMethodesDuParentViennentDAbord) {
    const auto d = InfoServiceInvocableAuto<IEssaiDerive>();
    // Three root methods, two from IAbonneEssai and one of its own. SurValeur and SurTexte keep
    // the positions 3 and 4 they have in the parent, so a position valid for the parent also holds
    // for the derived interface.
    ASSERT_EQ(d->NombreMethodes(), 6);
    EXPECT_EQ(d->GetMethode(3)->Nom, QStringLiteral("SurValeur"));
    EXPECT_EQ(d->GetMethode(4)->Nom, QStringLiteral("SurTexte"));
    EXPECT_EQ(d->GetMethode(5)->Nom, QStringLiteral("EnPlus"));
    // Compares pointers: declaring the parent again must return the declaration that the derived
    // interface already refers to.
    EXPECT_EQ(DeclarerInterfaceDecrite<IEssaiDerive>()->Parent,
              DeclarerInterfaceDecrite<IAbonneEssai>());
}
