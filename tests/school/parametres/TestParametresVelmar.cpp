#include "school/parametres/ParametresVelmar.h"

#include "school/parametres/BlocEnBase.h"
#include "school/parametres/InfosOrigineBase.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "data/tables/references/XiClientServeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TypeArticleSupprimeEssai {
    uint32_t Ident;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeArticleSupprimeEssai, TAV_CHAMP(Ident))

namespace {

// A table that counts its ends.
class TXiSupprimesEssai : public TXiClientServeur<TypeArticleSupprimeEssai> {
    TAV_CLASSE_XI(TXiSupprimesEssai, TXiClientServeur_)
public:
    explicit TXiSupprimesEssai(int32_t &AFins)
        : TXiClientServeur(u"TXiSupprimesEssai"_s), FFins(AFins) {}
    ~TXiSupprimesEssai() override { ++FFins; }

private:
    int32_t &FFins;
};

QByteArray Flux(TCompteurIdentBaseDOrigine &ACompteurs) {
    return Ecrire([&](TBinaryFormatter *f) { ACompteurs.Serialiser(f, nullptr); });
}

} // namespace

// Counters by name, only the non-zero ones held; the stream, read into an object that held
// other names; counts of 0 or below read nothing; a count the stream cannot hold is refused.
TEST(ParametresVelmar, CompteurIdentBaseDOrigine) {
    // Readers find the class by its name from start-up on.
    EXPECT_TRUE(Supports<IInstanciateur>(
        TSingletonMetaInfo::GetMetaInfoParNom(u"TCompteurIdentBaseDOrigine"_s)));
    const TPtr<TCompteurIdentBaseDOrigine> c = Creer<TCompteurIdentBaseDOrigine>(true);
    EXPECT_EQ(c->ValeurDe(u"TNetCours"_s), 0u);
    c->SetValeur(u"TNetCours"_s, 3);
    c->SetValeur(u"TNetSalle"_s, 7);
    c->SetValeur(u"TNetVide"_s, 5);
    c->SetValeur(u"TNetVide"_s, 0);
    EXPECT_EQ(c->Nombre(), 2);
    EXPECT_EQ(c->ValeurDe(u"TNetVide"_s), 0u);
    EXPECT_EQ(c->ValeurDe(u"tnetcours"_s), 0u);

    const QByteArray octets = Flux(*c);
    EXPECT_EQ(octets, Hex("00 02000000"
                          "09000000 544E6574436F757273 03000000"
                          "09000000 544E657453616C6C65 07000000"));
    const TPtr<TCompteurIdentBaseDOrigine> lu = Creer<TCompteurIdentBaseDOrigine>(true);
    lu->SetValeur(u"TNetAutre"_s, 9);
    lu->Deserialiser(Lecteur(octets).get(), nullptr);
    EXPECT_EQ(lu->Nombre(), 2);
    EXPECT_EQ(lu->ValeurDe(u"TNetCours"_s), 3u);
    EXPECT_EQ(lu->ValeurDe(u"TNetSalle"_s), 7u);
    EXPECT_EQ(lu->ValeurDe(u"TNetAutre"_s), 0u);

    // A later pair replaces an earlier one of the same name, a 0 stores nothing.
    lu->Deserialiser(Lecteur(Hex("00 03000000"
                                 "01000000 41 04000000"
                                 "01000000 42 00000000"
                                 "01000000 41 06000000"))
                         .get(),
                     nullptr);
    EXPECT_EQ(lu->Nombre(), 1);
    EXPECT_EQ(lu->ValeurDe(u"A"_s), 6u);

    for (const char *vide : {"00 00000000", "00 FFFFFFFF 01000000 41 04000000"}) {
        lu->SetValeur(u"TNetAutre"_s, 9);
        lu->Deserialiser(Lecteur(Hex(vide)).get(), nullptr);
        EXPECT_EQ(lu->Nombre(), 0) << vide;
    }
    // Two pairs announced, one there.
    EXPECT_THROW(lu->Deserialiser(Lecteur(Hex("00 02000000 01000000 41 04000000")).get(), nullptr),
                 EReadError);
    EXPECT_EQ(lu->Nombre(), 0);

    // Written as an object, it is read back as its class.
    const QByteArray objet = Ecrire(
        [&](TBinaryFormatter *f) { f->WriteObject(c->CommeInterface(), TFSTout::ClassType()); });
    const TPtr<IInterface> relu = Lecteur(objet)->ReadObject(TFSTout::ClassType());
    const auto *compteurs = dynamic_cast<TCompteurIdentBaseDOrigine *>(relu.get());
    ASSERT_NE(compteurs, nullptr);
    EXPECT_EQ(compteurs->ValeurDe(u"TNetSalle"_s), 7u);
}

// The block keeps its two objects for its life; Vider empties both, the deleted articles'
// tables freed; nothing is replayed, and its streams are its stored form's.
TEST(ParametresVelmar, Bloc) {
    TBlocEnBase<TParametresVelmar> t(u"VEL"_s);
    TParametresVelmar &b = *t.Bloc;
    TCompteurIdentBaseDOrigine *compteurs = &b.GetCompteurIdentBaseDOrigine();
    compteurs->SetValeur(u"TNetCours"_s, 12);
    int32_t fins = 0;
    b.GetArticlesSupprimes().Tables()[u"TXiCours"_s] = std::make_unique<TXiSupprimesEssai>(fins);
    b.GetArticlesSupprimes().Tables()[u"TXiSalle"_s] = std::make_unique<TXiSupprimesEssai>(fins);
    EXPECT_EQ(b.GetReel(), 0.0);

    b.AppliquerModification(0, TDictionnaireParametres::DeCardinal(u"TNetCours"_s, 1));
    EXPECT_EQ(compteurs->ValeurDe(u"TNetCours"_s), 12u);
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { b.EcrireInstantane(f); }), Hex("03000000 56454C"));

    b.Vider();
    EXPECT_EQ(&b.GetCompteurIdentBaseDOrigine(), compteurs);
    EXPECT_EQ(compteurs->Nombre(), 0);
    EXPECT_EQ(fins, 2);
    EXPECT_TRUE(b.GetArticlesSupprimes().Tables().empty());
    b.GetArticlesSupprimes().Tables()[u"TXiCours"_s] = std::make_unique<TXiSupprimesEssai>(fins);
    t.Base = nullptr;
    EXPECT_EQ(fins, 3);
}

// The base class knows nothing of a base's origin; a program's own answer is found in the
// base under the base class.
TEST(ParametresVelmar, InfosOrigineBase) {
    TypeInfosOrigineBase infos;
    infos.FOrigineClientServeur = true;
    infos.FNumeroClient = u"42"_s;
    infos.FInfosEtablissementSconet.append({u"0750001A"_s, 2017, 3});
    const TPtr<TInfosOrigineBase> rien = Creer<TInfosOrigineBase>();
    EXPECT_FALSE(rien->GetInfos(infos));
    EXPECT_FALSE(infos.FOrigineClientServeur || infos.FAvecExportSTS);
    EXPECT_TRUE(infos.FNumeroClient.isEmpty());
    EXPECT_TRUE(infos.FInfosEtablissementSconet.isEmpty());

    class TInfosOrigineClient : public TInfosOrigineBase {
    public:
        bool GetInfos(TypeInfosOrigineBase &AInfos) override {
            AInfos = TypeInfosOrigineBase();
            AInfos.FNumeroClient = u"7"_s;
            return true;
        }
    };
    const TPtr<TBaseParametresEssai> base = Creer<TBaseParametresEssai>();
    const TPtr<TInfosOrigineClient> client = Creer<TInfosOrigineClient>();
    base->EnregistrerObjet(TInfosOrigineBase::ClassType(), client.get(), false);
    EXPECT_TRUE(base->Get<TInfosOrigineBase>()->GetInfos(infos));
    EXPECT_EQ(infos.FNumeroClient, u"7"_s);
}
