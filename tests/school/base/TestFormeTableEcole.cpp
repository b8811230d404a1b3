#include "school/tables/TableEcole.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A school table reduced to what the form fixes: an origin enumeration whose 0 is the
// user's, a placeholder ("Vide") kept in a cell, a key declared in another case than its
// field, and a second table that refers to it with and without 0.
namespace {
enum TypeOrigineCreationFormeEssai : uint8_t { OCFE_Utilisateur, OCFE_Pre_Principal, OCFE_Vide };
} // namespace
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationFormeEssai, u"OCFE_Utilisateur", u"OCFE_Pre_Principal",
                          u"OCFE_Vide")

namespace {
struct TypeFormeEssai {
    uint32_t Ident;
    TypeOrigineCreationFormeEssai OrigineCreation;
    QString Libelle;
};
struct TypeLienFormeEssai {
    uint32_t Ident;
    uint32_t NumeroObligatoire;
    uint32_t NumeroFacultatif;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeFormeEssai, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienFormeEssai, TAV_CHAMP(Ident), TAV_CHAMP(NumeroObligatoire),
                             TAV_CHAMP(NumeroFacultatif))

namespace {
class TXiFormeEssai : public TXiClientServeur<TypeFormeEssai> {
    TAV_CLASSE_XI(TXiFormeEssai, TXiClientServeur_)
public:
    TXiFormeEssai() : TXiClientServeur(u"TXiFormeEssai"_s), NumeroVide(*this) {
        IndexOrigine = CreerIndexOrigineCreation(*this);
        IndexLibelle = CreerIndex(false, {u"libelle"_s});
        // The same key holding the user's rows too, as duplicates.
        IndexOrigineTous =
            CreerIndexAvecMode(AdapterModeIndex<TypeFormeEssai>([](const TypeFormeEssai &A) {
                                   return A.OrigineCreation == OCFE_Utilisateur
                                              ? TypeModeIndexation::modeNonUnique
                                              : TypeModeIndexation::modeUnique;
                               }),
                               {u"OrigineCreation"_s});
    }
    TIndexComparaison<TypeFormeEssai> *IndexOrigine;
    TIndexComparaison<TypeFormeEssai> *IndexLibelle;
    TIndexComparaison<TypeFormeEssai> *IndexOrigineTous;
    TCelluleTransactionnelle NumeroVide;
};

class TXiLienFormeEssai : public TXiClientServeur<TypeLienFormeEssai> {
    TAV_CLASSE_XI(TXiLienFormeEssai, TXiClientServeur_)
public:
    explicit TXiLienFormeEssai(TXiFormeEssai &AFormes)
        : TXiClientServeur(u"TXiLienFormeEssai"_s), FFormes(AFormes) {}
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({u"NumeroObligatoire"_s}, &FFormes, false);
        DeclarerReferencement({u"NumeroFacultatif"_s}, &FFormes, true);
    }
    // The placeholder stands for nothing where a row must be named.
    void DeclarerValeursInterdites() override {
        TXiClientServeur::DeclarerValeursInterdites();
        DeclarerValeurInterdite(u"NumeroObligatoire"_s, FFormes.NumeroVide);
    }

private:
    TXiFormeEssai &FFormes;
};

struct TFormeEssai : ::testing::Test {
    TXiFormeEssai Formes;
    TXiLienFormeEssai Liens{Formes};
    uint32_t Principal = 0;
    uint32_t Utilisateur = 0;

    void SetUp() override {
        Liens.DeclarerReferencements();
        Formes.NumeroVide = Formes.Creer(TypeFormeEssai{0, OCFE_Vide, QString()});
        Principal = Formes.Creer(TypeFormeEssai{0, OCFE_Pre_Principal, u"Principal"_s});
        Utilisateur = Formes.Creer(TypeFormeEssai{0, OCFE_Utilisateur, u"Mien"_s});
        Liens.DeclarerValeursInterdites();
    }
};
} // namespace

// One predefined row per origin; the user's rows, any number, never answer an origin.
TEST_F(TFormeEssai, OriginesPredefinies) {
    EXPECT_THROW(Formes.Creer(TypeFormeEssai{0, OCFE_Pre_Principal, u"Autre"_s}),
                 EExceptionCreationImpossible);
    EXPECT_NE(Formes.Creer(TypeFormeEssai{0, OCFE_Utilisateur, u"Second"_s}), 0u);
    EXPECT_EQ(NumeroDOrigine(*Formes.IndexOrigine, OCFE_Pre_Principal), Principal);
    EXPECT_EQ(NumeroDOrigine(*Formes.IndexOrigine, OCFE_Vide), uint32_t(Formes.NumeroVide));
    EXPECT_EQ(NumeroDOrigine(*Formes.IndexOrigine, OCFE_Utilisateur), 0u);
    EXPECT_EQ(NumeroDOrigine(*Formes.IndexOrigineTous, OCFE_Utilisateur), 0u);
    EXPECT_EQ(NumeroDOrigine(*Formes.IndexOrigineTous, OCFE_Pre_Principal), Principal);
}

// 0 only where the reference accepts it; the placeholder where it is forbidden is refused.
TEST_F(TFormeEssai, References) {
    const struct {
        uint32_t Obligatoire;
        uint32_t Facultatif;
        bool Accepte;
    } cas[] = {
        {Principal, 0, true},
        {Utilisateur, Principal, true},
        {0, Principal, false},
        {Formes.NumeroVide, 0, false},
        {Principal, Formes.NumeroVide, true},
        {Principal, 999, false},
    };
    for (const auto &c : cas) {
        const TypeLienFormeEssai lien{0, c.Obligatoire, c.Facultatif};
        if (c.Accepte)
            EXPECT_NE(Liens.Creer(lien), 0u) << c.Obligatoire << " " << c.Facultatif;
        else
            EXPECT_THROW(Liens.Creer(lien), EExceptionReferencementInvalide)
                << c.Obligatoire << " " << c.Facultatif;
    }
}

// A key written "libelle" finds the field "Libelle".
TEST_F(TFormeEssai, CleSansCasse) {
    EXPECT_EQ(NumeroDeChamp(*Formes.IndexLibelle, &TypeFormeEssai::Libelle, u"Mien"_s),
              Utilisateur);
}
