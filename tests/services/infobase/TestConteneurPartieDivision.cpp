/*
 * Checks how parts of a class travel between a school base and an XML document, in both
 * directions. The first three tests parse short XML strings through LuParties and look at the
 * containers, the refusal messages or the comparison lines. The last one starts from a filled
 * base: SetUp creates it, Document turns it into bytes, and the test reads those bytes back,
 * builds a new base from them and compares the two. Containers are fetched by the number they get
 * on reading, counted from 1 within their kind, not by the id in the document.
 */
#include "services/infobase/ConteneurPartieDivision.h"

#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurGroupe.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/support/BaseServieEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"

#include "data/base/BaseCourante.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The generators run from the kinds that are referred to towards those that refer to them: a
// partition names its class, a part names its class and partition, a group is made of classes and
// parts. AInfos is passed on by address; the callers declare it before the result, so it is
// destroyed after it.
std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceParties(TInfoBaseXML &AInfos) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurDiscipline>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereTav>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseTav>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionTav>()));
    g.push_back(
        std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartieDivision>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupe>()));
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
    c->SetInfoBase(&AInfos);
    return c;
}

// The cast is to a reference, so a container of another type throws std::bad_cast and fails the
// test, with no null to check for.
TConteneurPartieDivision &Partie(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<TConteneurPartieDivision &>(
        *ACorrespondance.GetConteneur(u"PartieDivision"_s, AId));
}

// The root tag is added without a line break, so the line numbers in error messages are those of
// AElements itself. A refused document throws out of this function, and the unique_ptr then frees
// the half-read correspondence.
std::unique_ptr<TCorrespondanceBaseXML> LuParties(TInfoBaseXML &AInfos, const QString &AElements) {
    auto c = CorrespondanceParties(AInfos);
    c->LireXML(ElementEssai(u"<InfoTAV>"_s + AElements + u"</InfoTAV>"_s));
    return c;
}

} // namespace

// Hand-made parts: the default name, an absent partition read 0, links in document order
// with "obligatoire" false when absent, a link to a part the document lacks read 0.
TEST(ConteneurPartieDivision, LectureDocumentsFaitsMain) {
    TInfoBaseXML infos;
    // Ids are replaced by ranks: class 4 becomes 1, partition 2 becomes 1, and parts 7 and 8
    // become 1 and 2. The ids start away from 1 so that a number copied straight from the document
    // would show.
    auto c = LuParties(infos, u"<Classe id=\"4\" nom=\"6A\"/><Partition id=\"2\" classe=\"4\"/>"
                              u"<PartieDivision id=\"7\" classe=\"4\" effectif=\"12\">"
                              u"<RelationParties partie=\"8\" obligatoire=\"true\"/>"
                              u"<RelationParties partie=\"9\"/></PartieDivision>"
                              u"<PartieDivision id=\"8\" nom=\"B\" classe=\"4\" partition=\"2\">"
                              u"<RelationParties partie=\"7\"/></PartieDivision>"_s);
    const TConteneurPartieDivision &a = Partie(*c, 1);
    // The default name is built from the id in the document, 7, although the container is now
    // number 1.
    EXPECT_EQ(a.FNom, u"Partition 7"_s);
    EXPECT_EQ(a.FNumeroClasse, 1u);
    EXPECT_EQ(a.FNumeroPartition, 0u);
    EXPECT_EQ(a.FEffectif, 12u);
    ASSERT_EQ(a.FRelationsParties.size(), 2);
    // Part 8 comes after part 7 in the document, yet the link is already resolved to its new
    // number 2, so a link may point forward.
    EXPECT_EQ(a.FRelationsParties[0].Partie, 2u);
    EXPECT_TRUE(a.FRelationsParties[0].Obligatoire);
    EXPECT_EQ(a.FRelationsParties[1].Partie, 0u);
    EXPECT_FALSE(a.FRelationsParties[1].Obligatoire);
    const TConteneurPartieDivision &b = Partie(*c, 2);
    EXPECT_EQ(b.FNumeroPartition, 1u);
    ASSERT_EQ(b.FRelationsParties.size(), 1);
    EXPECT_FALSE(b.FRelationsParties[0].Obligatoire);
}

// A part cannot be written without its class: an absent or unknown "classe" is refused with
// the element's line, before any base is made.
TEST(ConteneurPartieDivision, PartieSansClasseRefusee) {
    struct Cas {
        const char *Nom;
        QString Elements;
        QString Texte;
    };
    const Cas cas[] = {
        {"classe absente", u"<Classe id=\"1\"/>\n<PartieDivision id=\"1\"/>"_s,
         u"élément PartieDivision ligne 2 : attribut classe absent"_s},
        {"classe inconnue", u"<Classe id=\"1\"/>\n\n<PartieDivision id=\"1\" classe=\"9\"/>"_s,
         u"élément PartieDivision ligne 3 : attribut classe = 9"_s},
        {"partie sans id",
         u"<Classe id=\"1\"/><PartieDivision id=\"1\" classe=\"1\">"
         u"<RelationParties obligatoire=\"true\"/></PartieDivision>"_s,
         u"élément RelationParties"_s},
    };
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        try {
            LuParties(infos, c.Elements);
            // Reached only when the reading did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte))
                << c.Nom << ": " << e.Message().toStdString();
        }
    }
}

// Differences are reported as lines in the correspondence of the container that compares, here
// "propre", while CompareInfo still returns true. Each line gives the other side's value first:
// "12 <> 10" means 12 in "autre" and 10 in "propre". The link in "autre" has no counterpart and
// adds no third line.
TEST(ConteneurPartieDivision, Comparaison) {
    TInfoBaseXML infos;
    auto propre =
        LuParties(infos, u"<Classe id=\"1\"/><PartieDivision id=\"1\" nom=\"A\" classe=\"1\" "
                         u"effectif=\"10\"/>"_s);
    auto autre =
        LuParties(infos, u"<Classe id=\"1\"/><PartieDivision id=\"1\" nom=\"B\" classe=\"1\" "
                         u"effectif=\"12\"><RelationParties partie=\"1\"/></PartieDivision>"_s);
    EXPECT_TRUE(Partie(*propre, 1).CompareInfo(Partie(*autre, 1)));
    ASSERT_EQ(propre->Erreurs().size(), 2) << "the links are not compared";
    EXPECT_EQ(propre->Erreurs()[0].Erreur, u"Erreur Nom : B <> A"_s);
    EXPECT_EQ(propre->Erreurs()[1].Erreur, u"Erreur Effectif : 12 <> 10"_s);
}

namespace {

struct TPartiesVersNouvelleBase : ::testing::Test {
    // Holds the bases handed out by the factory until the fixture is destroyed, so the raw pointer
    // a test receives stays usable to its end.
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Declared after the bases it makes, so that it lets them go first.
    TFabriqueBaseMemoire Fabrique{[this] {
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    // Row numbers in the source base, in order of creation: 0 is Anglais, 1 is Allemand, 2 is the
    // ghost part.
    QList<uint32_t> Parties;
    uint32_t Groupe = 0;

    // Two parts of a class's partition linked both ways, one link compulsory, a ghost part
    // that the document leaves out, and a group of another class, a part and the ghost part.
    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        TypeClasse c = b.XiClasse->Defaut();
        c.Nom = u"6A"_s;
        // The constraints row is created first because the class record stores its number.
        c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
        const uint32_t classe = b.XiClasse->Creer(c);
        TypePartition p = b.XiPartition->Defaut();
        p.Nom = u"Langues"_s;
        p.NumeroClasse = classe;
        const uint32_t partition = b.XiPartition->Creer(p);
        for (const auto &[nom, fantome] :
             {std::pair{u"Anglais"_s, false}, std::pair{u"Allemand"_s, false},
              std::pair{u"Fantôme"_s, true}}) {
            TypePartieDeClasse r = b.XiPartieDeClasse->Defaut();
            r.Nom = nom;
            r.NumeroClasse = classe;
            r.NumeroPartition = partition;
            // Copied from the partition so that the part and its partition agree on how they were
            // generated.
            r.GenerationAutomatique = b.XiPartition->GetGenerationAutomatique(partition);
            r.Effectif = 14;
            r.Fantomitude = fantome ? fPartieFantomeSubstituableClasse : fPartieNonFantome;
            Parties.append(b.XiPartieDeClasse->Creer(r));
        }
        // Each row is one direction of a link. Anglais to Allemand is compulsory and the way back
        // is not, so a mix-up of directions would change the flags. The third row leads to the
        // ghost part and must drop out of the document: three rows here, two RelationParties
        // elements there.
        b.XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, Parties[0], Parties[1], true});
        b.XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, Parties[1], Parties[0], false});
        b.XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, Parties[0], Parties[2], false});
        TypeGroupe g = b.XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = u"Options"_s;
        g.Effectif = 30;
        Groupe = b.XiGroupe->Creer(g);
        // The record of 6A is reused for 6B, so it needs a constraints row of its own; otherwise
        // both classes would share one.
        c.Nom = u"6B"_s;
        c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
        const uint32_t autreClasse = b.XiClasse->Creer(c);
        // Three components are stored, but only two can reach the document, since the last is the
        // ghost part.
        for (const auto &[genre, n] : {std::pair{TypeGenreRessource::Classe, autreClasse},
                                       std::pair{TypeGenreRessource::PartieDivision, Parties[1]},
                                       std::pair{TypeGenreRessource::PartieDivision, Parties[2]}})
            b.XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{0, Groupe, n, genre});
    }

    // The base information is read first, then the correspondence is prepared on the same base,
    // and only then are elements added. Only the parts and the group are asked for, the ghost part
    // included; classes and partition come along because these refer to them. InfoBase is written
    // under the root before the containers.
    QByteArray Document() {
        TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
        infos.LireBase(*Source);
        auto c = CorrespondanceParties(infos);
        c->PreparerLectureBase(*Source);
        c->AjouterElements(*Source, u"PartieDivision"_s, Parties);
        c->AjouterElements(*Source, u"Groupe"_s, {Groupe});
        TPtr<IDocumentXml> d = CreerDocumentXml();
        TPtr<IElementXml> racine = d->createElement(u"InfoTAV"_s);
        d->appendChild(racine);
        TPtr<IElementXml> info = d->createElement(u"InfoBase"_s);
        racine->appendChild(info);
        infos.EcrireXML(info);
        c->EcrireXML(racine);
        // The bytes are UTF-8, so the test can search them with plain literals, accents included.
        return d->saveToBytes(u"UTF-8"_s, false);
    }
};

} // namespace

// Written to a document, each part carries its own direction of the link and the group its
// plain components; built into a new base, each direction is one relation, the group an
// ordinary one, and the new base compares equal with no error line. A component the new
// group lacks is a "Ressource Manquante" line.
TEST_F(TPartiesVersNouvelleBase, AllerRetour) {
    const QByteArray document = Document();
    EXPECT_FALSE(document.contains("Fantôme")) << document.toStdString();
    EXPECT_EQ(document.count("<RelationParties"), 2) << document.toStdString();
    EXPECT_EQ(document.count("obligatoire=\"true\""), 1);

    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    TPtr<IDocumentXml> d = ChargerDocumentInfoBase(document);
    TPtr<IElementXml> info;
    // The InfoBase element is read into the information object before the correspondence reads the
    // whole document against it.
    NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
    infos.LireXML(info);
    auto lu = CorrespondanceParties(infos);
    lu->LireXML(d->documentElement());
    TBaseViVur *nouvelle = CreerBaseDepuisDocument(*lu, infos, Fabrique, QString(), QString());
    ASSERT_TRUE(nouvelle);

    // Parts are found by name, so the test does not depend on the order in which they were
    // written. FRes gives the row created in the new base. A name that is missing yields 0 from
    // the map and stops the test at the assertions below.
    QMap<QString, uint32_t> crees;
    for (const uint32_t id : {1u, 2u}) crees[Partie(*lu, id).FNom] = Partie(*lu, id).FRes;
    const uint32_t anglais = crees.value(u"Anglais"_s), allemand = crees.value(u"Allemand"_s);
    ASSERT_NE(anglais, 0u);
    ASSERT_NE(allemand, 0u);
    const TypePartieDeClasse a = nouvelle->XiPartieDeClasse->GetExistant(anglais);
    EXPECT_EQ(a.Nom, u"Anglais"_s);
    EXPECT_EQ(a.Effectif, 14u);
    EXPECT_NE(a.NumeroPartition, 0u);
    const TXiRelationPartiesDeClasse &liens = *nouvelle->XiRelationPartiesDeClasse;
    // Each list must hold exactly the other part: a lost direction would leave one empty, and a
    // link to the ghost part would add an entry.
    EXPECT_EQ(liens.PartiesLiees(anglais), TCardinalDynArray{allemand});
    EXPECT_EQ(liens.PartiesLiees(allemand), TCardinalDynArray{anglais});

    TInfoBaseXMLTav autres(::Creer<TOutilDuree>());
    auto relu = CorrespondanceParties(autres);
    // Each line returned is a difference, so the loop must have nothing to go through.
    for (const TypeErreurAbs &e : relu->ComparerCorrespondance(*lu, *nouvelle))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();

    const auto &groupe = dynamic_cast<TConteneurGroupe &>(*lu->GetConteneur(u"Groupe"_s, 1));
    const TypeGroupe g = nouvelle->XiGroupe->GetExistant(groupe.FRes);
    EXPECT_EQ(g.NomTav, u"Options"_s);
    EXPECT_FALSE(g.CreeParRepartition);
    EXPECT_EQ(g.NumeroNiveau, 0u);
    TXiRelationGroupeComposante &composantes = *nouvelle->XiRelationGroupeComposante;
    // Class 6B and the part Allemand remain of the three components in the source.
    EXPECT_EQ(composantes.NombreComposantesDuGroupe(groupe.FRes), 2) << "not the ghost part";
    const uint32_t lien =
        composantes.NumeroRelation(groupe.FRes, TypeGenreRessource::PartieDivision, allemand);
    ASSERT_NE(lien, 0u);
    // Removes one component from the new base and leaves the document as it was. A fresh
    // correspondence then compares them, and the only line expected is the one for the missing
    // part.
    composantes.Supprimer({lien});
    auto compare = CorrespondanceParties(autres);
    const TDynErreurAbs apres = compare->ComparerCorrespondance(*lu, *nouvelle);
    ASSERT_EQ(apres.size(), 1);
    EXPECT_EQ(apres[0].Erreur, u"Ressource Manquante"_s);
}
