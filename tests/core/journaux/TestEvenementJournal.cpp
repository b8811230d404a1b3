/*
 * Tests how an event is written to an operations journal and made again from its entry. The event
 * adds its own attributes to the entry, beside the message, the category and the class name;
 * reading goes from the class name to a new object, which then loads those attributes. A class
 * must be known to the serialisation registry and also be declared as a journal event, and the two
 * test classes show the difference.
 */
#include "core/journaux/EvenementJournal.h"
#include "core/journaux/JournalOperations.h"

#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DomXml.h"
#include "core/xml/XMLUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An event whose "code" must be a number.
class TEvenementJournalEssai : public TObjetSerialisable, public IEvenementJournal {
    TAV_INTERFACES(TEvenementJournalEssai, TObjetSerialisable, IEvenementJournal,
                   IFSSerialisableXml)
    TAV_CLASSE_SERIALISABLE(TEvenementJournalEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) override {
        EcrireAttribut(ANoeud, u"code"_s, Code);
    }
    void DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) override {
        bool ok = false;
        Code = LireAttribut(ANoeud, u"code"_s).toInt(&ok);
        // toInt gives 0 on failure, so without this exception a bad code would pass for a real 0.
        // The journal reader turns the exception into an entry without an event.
        if (!ok) throw EConvertError(u"pas un nombre"_s);
    }
    QString GetMessage() override { return u"Code %1."_s.arg(Code); }
    int32_t Code = 0;
};

// A class the registry knows, and could make, that is no journal event.
class TPasUnEvenementEssai : public TObjetSerialisable, public IEvenementJournal {
    TAV_INTERFACES(TPasUnEvenementEssai, TObjetSerialisable, IEvenementJournal, IFSSerialisableXml)
    TAV_CLASSE_SERIALISABLE(TPasUnEvenementEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void SerialiserDansXml(const TPtr<INoeudXml> &) override {}
    // Counts the readings, so that a test can show that none took place.
    void DeserialiserDepuisXml(const TPtr<INoeudXml> &) override { ++Faits; }
    QString GetMessage() override { return u"fait"_s; }
    static inline int Faits = 0;
};

} // namespace

TEST(EvenementJournal, UneEntreeAvecSonEvenementSEcritEtSeRelit) {
    // Both declarations are needed: the first lets the registry make the class from its name, the
    // second allows that class in a journal entry.
    TEvenementJournalEssai::DeclarerMetaInfoClasse();
    DeclarerClasseEvenementJournal(TEvenementJournalEssai::ClassType());
    QTemporaryDir racine;
    const TPtr<TJournalOperations> journal =
        Creer<TJournalOperations>(u"JournalOperations"_s, racine.filePath(u"J/"_s), 0, true);
    const TPtr<TEvenementJournalEssai> evenement = Creer<TEvenementJournalEssai>(true);
    evenement->Code = 42;
    journal->AjouterEvenementJournal({u"HIST"_s}, StatutEvenementInformation,
                                     TPtr<IEvenementJournal>(evenement.get()));
    TPtr<IDocumentXml> d;
    journal->LireEvenements(d, {}, 0);
    const TPtr<INoeudXml> entree = d->selectSingleNode(u"/ROOT/EVENTS/EVENT"_s);
    ASSERT_TRUE(entree);
    EXPECT_EQ(LireAttribut(entree, u"MESSAGE"_s), u"Code 42."_s);
    // The class name is stored in capitals; the next test shows that reading accepts lower case
    // too.
    EXPECT_EQ(LireAttribut(entree, u"metainfo"_s), u"TEVENEMENTJOURNALESSAI"_s);
    EXPECT_EQ(LireAttribut(entree, u"CATEGORIE"_s), u"HIST"_s);
    const TPtr<IEvenementJournal> relu = LireEvenementJournal(entree);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetMessage(), u"Code 42."_s);
}

TEST(EvenementJournal, SeuleUneClasseDEvenementEstFaite) {
    TEvenementJournalEssai::DeclarerMetaInfoClasse();
    DeclarerClasseEvenementJournal(TEvenementJournalEssai::ClassType());
    TPasUnEvenementEssai::DeclarerMetaInfoClasse();
    // Entries another process wrote: the entry's own message stands for anything but a
    // declared event that reads.
    const struct {
        const char *xml;
        const char *message;
        bool evenement;
    } cas[] = {
        {"<EVENT MESSAGE='m' metainfo='TEVENEMENTJOURNALESSAI' code='7'/>", "Code 7.", true},
        {"<EVENT MESSAGE='m' metainfo='tevenementjournalessai' code='7'/>", "Code 7.", true},
        {"<EVENT MESSAGE='m' metainfo='TPASUNEVENEMENTESSAI'/>", "m", false},
        {"<EVENT MESSAGE='m' metainfo='TERREUR'/>", "m", false},
        {"<EVENT MESSAGE='m' metainfo='TINCONNUEESSAI'/>", "m", false},
        {"<EVENT MESSAGE='m' metainfo='TEVENEMENTJOURNALESSAI' code='x'/>", "m", false},
        {"<EVENT MESSAGE='m'/>", "m", false},
    };
    for (const auto &c : cas) {
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        ASSERT_TRUE(d->loadXML(QString::fromUtf8(c.xml)));
        // The root element serves as the entry, so no journal is needed around it.
        const TPtr<INoeudXml> e(d->documentElement().get());
        EXPECT_EQ(bool(LireEvenementJournal(e)), c.evenement) << c.xml;
        EXPECT_EQ(MessageEntreeJournal(e), QString::fromUtf8(c.message)) << c.xml;
    }
    // The undeclared class has the right interface and is still refused before its attributes are
    // read.
    EXPECT_EQ(TPasUnEvenementEssai::Faits, 0);
}
