#include "services/infobase/ConteneurSalle.h"

#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "calc/resolution/EcoleTrenteCoursEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"

#include "data/base/BaseCourante.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeOptionsCorrespondanceTav OptionsSalles = InfoSalles | InfoGroupeSalle;

std::unique_ptr<TCorrespondanceBaseXMLTav> LuSalles(TInfoBaseXML &AInfos,
                                                    const QString &AElements) {
    auto c = std::make_unique<TCorrespondanceBaseXMLTav>(OptionsSalles);
    c->SetInfoBase(&AInfos);
    LireElementsEssai(*c, AElements);
    return c;
}

template <class C> C &SalleLue(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<C &>(*ACorrespondance.GetConteneur(C::NomNoeudXML(), AId));
}

} // namespace

// The defaults of hand-made elements; a name is always written back.
TEST(ConteneurSalle, LectureDocumentsFaitsMain) {
    TInfoBaseXML infos;
    auto c =
        LuSalles(infos, u"<Salle id=\"4\"/><Salle id=\"5\" nom=\"B\" gref=\"4\" effectif=\"20\"/>"
                        u"<Salle id=\"6\" nom=\"C\" gref=\"9\"/>"
                        u"<Salle id=\"7\" nom=\"D\" occ=\"true\" gref=\"8\"/>"
                        u"<GroupeSalle id=\"4\" nbocc=\"2\"/><GroupeSalle id=\"8\" nom=\"D\" "
                        u"nbocc=\"3\" gref=\"4\"/>"_s);
    const auto &a = SalleLue<TConteneurSalle>(*c, 1);
    EXPECT_EQ(a.FNom, u"Partition 4"_s);
    EXPECT_EQ(a.FEffectif, 0u);
    EXPECT_EQ(a.FSite, -1);
    EXPECT_EQ(SalleLue<TConteneurSalle>(*c, 2).FGroupe, 1u);
    EXPECT_EQ(SalleLue<TConteneurSalle>(*c, 3).FGroupe, 0u) << "a group the document lacks";
    EXPECT_TRUE(SalleLue<TConteneurSalle>(*c, 4).FOccurence);
    EXPECT_EQ(SalleLue<TConteneurSalle>(*c, 4).FGroupe, 2u);
    const auto &g = SalleLue<TConteneurGroupeSalle>(*c, 1);
    EXPECT_EQ(g.FNom, u"Partition 4"_s);
    EXPECT_EQ(g.FEffectif, 1u);
    EXPECT_EQ(SalleLue<TConteneurGroupeSalle>(*c, 2).FGroupe, 1u);

    const QString ecrit = EcritCorrespondanceEssai(*c);
    EXPECT_TRUE(ecrit.contains(u"<Salle id=\"1\" nom=\"Partition 4\"/>"_s)) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains(u"<GroupeSalle id=\"1\" nom=\"Partition 4\" nbocc=\"2\"/>"_s))
        << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains(u"occ=\"true\""_s));
}

// References that cannot be written as 0 are refused with the element and its line.
TEST(ConteneurSalle, ElementsRefuses) {
    struct Cas {
        const char *Nom;
        QString Elements;
        QString Texte;
    };
    const Cas cas[] = {
        {"occurrence sans groupe", u"<Salle id=\"1\" nom=\"A\" occ=\"true\"/>"_s,
         u"élément Salle ligne 1 : attribut gref"_s},
        {"occurrence d'un groupe absent", u"<Salle id=\"1\" nom=\"A\" occ=\"true\" gref=\"3\"/>"_s,
         u"attribut gref"_s},
        {"groupe de lui-même", u"<GroupeSalle id=\"1\" gref=\"1\"/>"_s,
         u"élément GroupeSalle ligne 1 : attribut gref"_s},
        {"cycle de trois",
         u"<GroupeSalle id=\"1\" gref=\"2\"/>\n<GroupeSalle id=\"2\" gref=\"3\"/>\n"
         u"<GroupeSalle id=\"3\" gref=\"1\"/>"_s,
         u"élément GroupeSalle ligne 3 : attribut gref"_s},
        {"site non lu", u"<Salle id=\"1\" site=\"2\"/>"_s, u"attribut site"_s},
        {"site négatif", u"<GroupeSalle id=\"1\" site=\"-2\"/>"_s, u"attribut site"_s},
    };
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        try {
            LuSalles(infos, c.Elements);
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte))
                << c.Nom << ": " << e.Message().toStdString();
        }
    }
}

// A difference of occurrences makes two groups unequal; a room's occurrence flag is only
// reported.
TEST(ConteneurSalle, Comparaison) {
    TInfoBaseXML infos;
    auto propre = LuSalles(infos, u"<GroupeSalle id=\"1\" nom=\"G\" nbocc=\"2\"/>"
                                  u"<Salle id=\"1\" nom=\"A\" occ=\"true\" gref=\"1\"/>"_s);
    auto autre = LuSalles(infos, u"<GroupeSalle id=\"1\" nom=\"G\" nbocc=\"3\"/>"
                                 u"<Salle id=\"1\" nom=\"A\"/>"_s);
    EXPECT_FALSE(SalleLue<TConteneurGroupeSalle>(*propre, 1)
                     .CompareInfo(SalleLue<TConteneurGroupeSalle>(*autre, 1)));
    EXPECT_TRUE(
        SalleLue<TConteneurSalle>(*propre, 1).CompareInfo(SalleLue<TConteneurSalle>(*autre, 1)));
    QStringList lignes;
    for (const TypeErreurAbs &e : propre->Erreurs()) lignes.append(e.Genre + u' ' + e.Erreur);
    EXPECT_EQ(lignes, (QStringList{u"GroupeSalle occurence"_s, u"Salle occurence"_s}));
}

namespace {

// Rooms of one and three occurrences, a group of two members (one on a second site) and a
// group holding that group, in a base of a year and two sites.
struct TSallesVersNouvelleBase : TDocumentVersNouvelleBase {
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    uint32_t Simple = 0, Triple = 0, Groupe = 0, Haut = 0, Membre = 0, Annexe = 0;

    uint32_t Salle(const QString &ANom, int32_t AOccurences, uint32_t ASite = 0) {
        TypeSalle s = Source->XiSalle->Defaut();
        s.Nom = ANom;
        s.NombreDOccurences = AOccurences;
        if (ASite != 0) s.NumeroSite = ASite;
        return Source->XiSalle->Creer(s);
    }
    void Lier(uint32_t AGroupe, uint32_t ASalle) {
        Source->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, 1});
    }
    void SetUp() override {
        TEcoleTrenteCours(*Source).Semaines(46265, 36);
        TypeSite s = Source->XiSite->Defaut();
        s.Nom = u"Annexe"_s;
        Annexe = Source->XiSite->Creer(s);
        Simple = Salle(u"S1"_s, 1);
        Triple = Salle(u"T3"_s, 3);
        Haut = Salle(u"H"_s, 4);
        Groupe = Salle(u"G"_s, 2);
        Membre = Salle(u"M1"_s, 1, Annexe);
        Lier(Groupe, Membre);
        Lier(Groupe, Salle(u"M2"_s, 1));
        Lier(Haut, Groupe);
    }
};

} // namespace

// Read from a base: a room of three occurrences travels as an occurrence room and a group of
// its name; a group brings its members, each pointing at it; a site other than the default
// one travels as its document number.
TEST_F(TSallesVersNouvelleBase, LectureDUneBase) {
    const QString ecrit = QString::fromUtf8(
        DocumentDeBaseEssai(*Source, OptionsSalles, u"Salle"_s, {Simple, Triple}) +
        DocumentDeBaseEssai(*Source, OptionsSalles, u"GroupeSalle"_s, {Haut}));
    for (const QString &attendu :
         {u"<Salle id=\"1\" nom=\"S1\"/>"_s,
          u"<Salle id=\"2\" nom=\"T3\" gref=\"1\" occ=\"true\"/>"_s,
          u"<GroupeSalle id=\"1\" nom=\"T3\" nbocc=\"3\"/>"_s,
          u"nom=\"M1\" gref=\"2\" site=\"2\""_s, u"nom=\"M2\" gref=\"2\"/>"_s,
          u"<GroupeSalle id=\"2\" nom=\"G\" gref=\"1\" nbocc=\"2\"/>"_s})
        EXPECT_TRUE(ecrit.contains(attendu)) << attendu.toStdString() << "\n"
                                             << ecrit.toStdString();
}

// Built into a new base, the room of three occurrences is one row, the group's; the groups
// nest again and the member keeps its site; the new base compares equal.
TEST_F(TSallesVersNouvelleBase, AllerRetour) {
    const QByteArray document =
        DocumentDeBaseEssai(*Source, OptionsSalles, u"Salle"_s, {Simple, Triple, Membre});
    auto lu = LireTav(document, OptionsSalles, true);
    ASSERT_TRUE(lu->Base);
    TBaseViVur &b = *lu->Base;
    const uint32_t triple = b.XiSalle->NumeroSalleDeNom(u"T3"_s);
    ASSERT_NE(triple, 0u);
    EXPECT_EQ(b.XiSalle->GetNombreDOccurences(triple), 3);
    EXPECT_EQ(SalleLue<TConteneurSalle>(*lu->Correspondance, 2).FRes, 0u) << "nothing created";
    const uint32_t membre = b.XiSalle->NumeroSalleDeNom(u"M1"_s);
    const uint32_t groupe = b.XiRelationSalles->GetGroupeDeSalle(membre);
    EXPECT_EQ(b.XiSalle->GetNom(groupe), u"G"_s);
    EXPECT_EQ(b.XiSalle->GetNom(b.XiRelationSalles->GetGroupeDeSalle(groupe)), u"H"_s);
    EXPECT_EQ(b.XiSite->GetNom(b.XiSalle->GetNumeroSite(membre)), u"Annexe"_s);
    EXPECT_EQ(b.XiSalle->GetNumeroSite(groupe), b.XiSite->NumeroSitePrincipal());

    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    TCorrespondanceBaseXMLTav relu(OptionsSalles);
    relu.SetInfoBase(&infos);
    for (const TypeErreurAbs &e : relu.ComparerCorrespondance(*lu->Correspondance, b))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();
}

// A document whose room groups form a cycle is refused while it is read: no new base is made,
// the current one stays.
TEST_F(TSallesVersNouvelleBase, CycleSansBaseNouvelle) {
    const uint32_t avant = NumeroBaseCourante();
    const QString document = u"<InfoTAV>"_s + InfoBase() +
                             u"<GroupeSalle id=\"1\" nom=\"A\" nbocc=\"2\" gref=\"2\"/>\n"
                             u"<GroupeSalle id=\"2\" nom=\"B\" nbocc=\"2\" gref=\"1\"/>"
                             u"</InfoTAV>"_s;
    EXPECT_THROW(LireTav(document.toUtf8(), OptionsSalles, true), EInfoBaseInvalide);
    EXPECT_EQ(NumeroBaseCourante(), avant);
    EXPECT_TRUE(Servies.empty());
}
