/*
 * Checks a registry that describes types by GUID, by name and by class. The first request creates
 * a description and later ones return the same object, which a look-up by name finds whatever the
 * case. Class descriptions lead to those of their ancestors through GetParent. Each test builds
 * its own list except the last, which uses the singleton.
 */
#include "core/objets/MetaInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr TGUID GuidTypeEssai = GuidDe("{CCF168F5-FD91-44F0-AF64-BC8F17DBFCFC}");
constexpr TGUID GuidCardinalEssai = GuidDe("{B59398A2-5DA0-47FE-837F-0A6E5152CD69}");

class TRacineEssai : public TObjetInterfacable {
    TAV_CLASSE(TRacineEssai, TObjetInterfacable)
public:
    TRacineEssai() : TObjetInterfacable(true) {}
};
class TFeuilleEssai : public TRacineEssai {
    TAV_CLASSE(TFeuilleEssai, TRacineEssai)
};

} // namespace

TEST(MetaInfo, ParGuidUneSeuleFoisEtParNomSansCasse) {
    TListeMetaInfo liste;
    const TPtr<IMetaInfo> m = liste.GetMetaInfo(GuidTypeEssai, QStringLiteral("IFSEssaiMixte"));
    // The GUID decides: it is known already, so the new name is neither applied nor added as an
    // alias, and looking up AutreNom below finds nothing.
    const TPtr<IMetaInfo> encore = liste.GetMetaInfo(GuidTypeEssai, QStringLiteral("AutreNom"));
    EXPECT_EQ(m, encore);
    EXPECT_EQ(m->GetNom(), QStringLiteral("IFSEssaiMixte"));
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("ifsessaimixte")), m);
    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("IFSESSAIMIXTE")), m);
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("AutreNom")));
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("JamaisEnregistre")));

    TPtr<ICacheGuid> cache;
    ASSERT_TRUE(Supports(m, cache));
    EXPECT_TRUE(cache->GetGuidValide());
    EXPECT_EQ(cache->GetGuid(), GuidTypeEssai);
}

TEST(MetaInfo, LesAliasDonnentLeMemeObjet) {
    TListeMetaInfo liste;
    const TPtr<IMetaInfo> m = liste.GetMetaInfo(
        GuidCardinalEssai, QStringLiteral("CARDINAL"),
        {QStringLiteral("LONGWORD"), QStringLiteral("LongCard"), QStringLiteral("UINT32")});
    for (const char *nom : {"cardinal", "LONGWORD", "longcard", "UInt32"})
        EXPECT_EQ(liste.GetMetaInfoParNom(QString::fromLatin1(nom)), m) << nom;
}

TEST(MetaInfo, ClasseEnMajusculesAvecSesAncetres) {
    TListeMetaInfo liste;
    const TPtr<IMetaInfoClasse> feuille = liste.GetMetaInfoClasse(TFeuilleEssai::ClassType());
    ASSERT_TRUE(feuille);
    EXPECT_EQ(feuille->GetNom(), QStringLiteral("TFEUILLEESSAI"));
    EXPECT_EQ(feuille->GetClasse(), TFeuilleEssai::ClassType());
    EXPECT_EQ(liste.GetMetaInfoClasse(TFeuilleEssai::ClassType()), feuille);

    // Only the leaf was requested. Its ancestors are the same objects that the list returns when
    // asked for them by class, and the chain stops at TObjetInterfacable, whose parent is empty.
    const TPtr<IMetaInfoClasse> racine = feuille->GetParent();
    ASSERT_TRUE(racine);
    EXPECT_EQ(racine->GetNom(), QStringLiteral("TRACINEESSAI"));
    EXPECT_EQ(liste.GetMetaInfoClasse(TRacineEssai::ClassType()), racine);
    const TPtr<IMetaInfoClasse> base = racine->GetParent();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GetClasse(), TObjetInterfacable::ClassType());
    EXPECT_FALSE(base->GetParent());

    EXPECT_EQ(liste.GetMetaInfoParNom(QStringLiteral("tfeuilleessai")),
              TPtr<IMetaInfo>(static_cast<IMetaInfo *>(feuille.get())));
    EXPECT_FALSE(liste.GetMetaInfoClasse(nullptr));
}

TEST(MetaInfo, DeuxClassesDuMemeNomNeSeResolventPasParNom) {
    // Same name and parent as TFeuilleEssai but a distinct metaclass, so the two get separate
    // descriptions. The shared name is then ambiguous and resolves to neither. Declared before
    // liste, it outlives the description that points to it.
    const TMetaClasse autreFeuille(u"TFeuilleEssai", TRacineEssai::ClassType());
    TListeMetaInfo liste;
    const TPtr<IMetaInfoClasse> a = liste.GetMetaInfoClasse(TFeuilleEssai::ClassType());
    const TPtr<IMetaInfoClasse> b = liste.GetMetaInfoClasse(&autreFeuille);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetClasse(), &autreFeuille);
    EXPECT_FALSE(liste.GetMetaInfoParNom(QStringLiteral("TFEUILLEESSAI")));
}

TEST(MetaInfo, LeRegistreSeDecritLuiMeme) {
    const TPtr<IMetaInfo> m =
        TSingletonMetaInfo::GetMetaInfo(GuidTypeEssai, QStringLiteral("IFSEssaiMixte"));
    // The description is itself an object with a class, and it can give the description of that
    // class.
    TPtr<IAvecMetaInfoClasse> avec;
    ASSERT_TRUE(Supports(m, avec));
    EXPECT_EQ(avec->GetMetaInfoClasse()->GetNom(), QStringLiteral("TMETAINFO"));
    // Lives to the end of the test, so the look-up below runs while the section is held.
    TSectionMetaInfo section;
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("ifsessaimixte")), m);
}
