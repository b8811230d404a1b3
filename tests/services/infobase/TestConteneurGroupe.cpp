/*
 * Checks that a group lists its components by genre and container id, whichever ids the document
 * uses. Reading translates each ref through the containers of the resources, and writing gives the
 * translated ids back, so the text written differs from the text read.
 */
#include "services/infobase/ConteneurGroupe.h"

#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurPartieDivision.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Classes, class parts and groups are read by one correspondence, so that a group's refs can be
// resolved against the same document. Teachers have no generator here, which makes their refs
// unknown.
std::unique_ptr<TCorrespondanceBaseXML> LuGroupes(TInfoBaseXML &AInfos, const QString &AElements) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseTav>()));
    g.push_back(
        std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartieDivision>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupe>()));
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
    c->SetInfoBase(&AInfos);
    c->LireXML(ElementEssai(u"<InfoTAV>"_s + AElements + u"</InfoTAV>"_s));
    return c;
}

} // namespace

// Components by the genre their element names; a teacher the document lacks reads 0, other
// children are ignored; written back, one child per component named after its genre.
TEST(ConteneurGroupe, LectureEtEcriture) {
    // Container ids follow the order of the elements: class 3 becomes 1, class 4 becomes 2 and
    // part 2 becomes 1. The group's refs 4 and 3 therefore read as 2 and 1.
    const QString ressources = u"<Classe id=\"3\" nom=\"6A\"/><Classe id=\"4\" nom=\"6B\"/>"
                               u"<PartieDivision id=\"2\" classe=\"3\"/>"_s;
    TInfoBaseXML infos;
    auto c =
        LuGroupes(infos, ressources + u"<Groupe id=\"5\"><Classe ref=\"4\"/><Classe ref=\"3\"/>"
                                      u"<PartieDivision ref=\"2\"/><Note texte=\"x\"/>"
                                      u"<Professeur ref=\"1\"/></Groupe>"_s);
    const auto &g = dynamic_cast<TConteneurGroupe &>(*c->GetConteneur(u"Groupe"_s, 1));
    // Without a nom attribute the name is the element name followed by the document's id, 5, not
    // by the container id, 1.
    EXPECT_EQ(g.FNom, u"Groupe 5"_s);
    EXPECT_FALSE(g.FGenere);
    EXPECT_EQ(g.FEffectif, 0u);
    // Four components remain from five children: Note names no genre and is dropped, while the
    // unknown teacher still counts, with number 0.
    EXPECT_EQ(g.FListeRess.Count(), 4);
    EXPECT_TRUE(g.FListeRess.Contains({TypeGenreRessource::Classe, 1}));
    EXPECT_TRUE(g.FListeRess.Contains({TypeGenreRessource::Classe, 2}));
    EXPECT_TRUE(g.FListeRess.Contains({TypeGenreRessource::PartieDivision, 1}));
    EXPECT_TRUE(g.FListeRess.Contains({TypeGenreRessource::Professeur, 0}));

    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    // The unknown teacher is written as ref 0 rather than left out.
    c->EcrireXML(d->documentElement());
    const QString ecrit = d->documentElement()->xml();
    for (const QString &attendu : {u"<Classe ref=\"1\"/>"_s, u"<Classe ref=\"2\"/>"_s,
                                   u"<PartieDivision ref=\"1\"/>"_s, u"<Professeur ref=\"0\"/>"_s})
        EXPECT_TRUE(ecrit.contains(attendu)) << attendu.toStdString() << "\n"
                                             << ecrit.toStdString();

    // An unknown ref is tolerated, but an absent one makes the whole document invalid.
    TInfoBaseXML autres;
    EXPECT_THROW(LuGroupes(autres, ressources + u"<Groupe id=\"1\"><Classe/></Groupe>"_s),
                 EInfoBaseInvalide)
        << "a component without ref";
}
