/*
 * Checks that an object written into an XML node can be rebuilt from that node alone. Writing puts
 * the class name in the metainfo attribute, then lets the object add its own attributes; reading
 * looks that name up, creates an instance and hands it the node. Two small classes serve as
 * subjects, one with the XML interface and one without. The first test follows the round trip, the
 * second the exceptions raised at each stage where it can stop.
 */
#include "core/xml/SerialisationXml.h"

#include "core/objets/MessageException.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/xml/DocumentsDeTest.h"
#include "core/xml/XMLUtils.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A journal event in miniature: its fields as attributes of the node it is given.
class TEvenementEssai : public TObjetSerialisable, public IFSSerialisableXml {
    TAV_INTERFACES(TEvenementEssai, TObjetSerialisable, IFSSerialisableXml)
    TAV_CLASSE_SERIALISABLE(TEvenementEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) override {
        EcrireAttribut(ANoeud, u"code"_s, Code);
    }
    void DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) override {
        // A missing or non-numeric attribute gives 0, because toInt returns 0 when it cannot
        // convert.
        Code = LireAttribut(ANoeud, u"code"_s).toInt();
    }
    int32_t Code = 0;
};

// Named, but without the XML form.
class TSansFormeXmlEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TSansFormeXmlEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
};

} // namespace

TEST(SerialisationXml, LObjetVoyageAvecSaClasse) {
    const TPtr<IDocumentXml> d = LireDocument(u"<EVENT CATEGORIE='1'/>"_s);
    const TPtr<INoeudXml> noeud = d->documentElement();
    const TPtr<TEvenementEssai> evenement = Creer<TEvenementEssai>(true);
    evenement->Code = 12;
    // The expected text fixes three things: the attribute already on the node stays, the class
    // name is written in capitals, and metainfo comes before the object's own attributes.
    TFSSerialisationXml::SerialiserDansXml(noeud, evenement->CommeInterface());
    EXPECT_EQ(noeud->xml(), u"<EVENT CATEGORIE=\"1\" metainfo=\"TEVENEMENTESSAI\" code=\"12\"/>"_s);

    const TPtr<IInterface> lu = TFSSerialisationXml::DeserialiserDepuisXml(noeud);
    const auto *e = dynamic_cast<TEvenementEssai *>(lu.get());
    ASSERT_TRUE(e);
    // Reading builds a second object and does not hand back the one that was written.
    EXPECT_NE(e, evenement.get());
    EXPECT_EQ(e->Code, 12);

    // Nothing for nothing.
    TFSSerialisationXml::SerialiserDansXml(noeud, nullptr);
    EXPECT_FALSE(
        TFSSerialisationXml::DeserialiserDepuisXml(LireDocument(u"<EVENT/>"_s)->documentElement()));
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"IFSSerialisableXml"_s));
}

TEST(SerialisationXml, Refus) {
    // The class is declared by hand because lire looks it up by name before this test creates any
    // instance of it. The case is meant to reach the interface check, beyond the name lookup.
    TSansFormeXmlEssai::DeclarerMetaInfoClasse();
    const TPtr<INoeudXml> noeud = LireDocument(u"<EVENT/>"_s)->documentElement();
    // Returns the class and message of the exception raised when reading a node with the given
    // metainfo. The three calls fail one stage further each time: unknown name, known name that
    // cannot be instantiated, instance without the XML interface.
    const auto lire = [](const char16_t *ANom) {
        return ClasseEtMessageDe([&] {
            const TPtr<IDocumentXml> d = CreerDocumentXml();
            d->loadXML(u"<EVENT metainfo='"_s + QString::fromUtf16(ANom) + u"'/>"_s);
            TFSSerialisationXml::DeserialiserDepuisXml(d->documentElement());
        });
    };
    EXPECT_EQ(
        lire(u"TINCONNUEESSAI"),
        u"Exception: Les méta-informations de nom \"TINCONNUEESSAI\" sont incomplètes ou manquantes."_s);
    EXPECT_EQ(lire(u"IFSTout"),
              u"Exception: Pas d'instanciateur pour les méta-informations de nom IFSTout"_s);
    EXPECT_EQ(lire(u"TSansFormeXmlEssai"), u"EIntfCastError: Interface non supportée"_s);

    const TPtr<TSansFormeXmlEssai> sansForme = Creer<TSansFormeXmlEssai>(true);
    EXPECT_EQ(ClasseEtMessageDe([&] {
                  TFSSerialisationXml::SerialiserDansXml(noeud, sansForme->CommeInterface());
              }),
              u"EIntfCastError: Interface non supportée"_s);
    // An XML node can be passed as an interface too, but it does not offer the serialisation one,
    // so it is refused like the object above.
    const TPtr<INoeudXml> autre = LireDocument(u"<r/>"_s)->documentElement();
    EXPECT_EQ(
        ClasseEtMessageDe([&] { TFSSerialisationXml::SerialiserDansXml(noeud, autre.get()); }),
        u"EIntfCastError: Interface non supportée"_s);
}
