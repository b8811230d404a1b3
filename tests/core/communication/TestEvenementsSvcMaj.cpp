/*
 * Checks the update events as sentences, as XML and as binary data. Lire parses a text through
 * Element and lets the serialiser pick the class from the metainfo attribute; the cast then gives
 * the tests an event they can question by field name. The last but one test walks the whole
 * catalogue: it makes each event from its class name, fills it with Remplir, sends it through both
 * formats and has Comparer look for differences. Those helpers take their fields from the event's
 * own description, so a field added to an event is covered without touching them.
 */
#include "core/communication/EvenementsSvcMaj.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DomXml.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_TRUE since the fatal ASSERT macros only work in functions that return void, so a
// malformed text is recorded and the function carries on. The local document pointer ends here and
// callers hold just the root element, so they depend on a node staying usable by itself.
TPtr<INoeudXml> Element(const QString &AXml) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    EXPECT_TRUE(d->loadXML(AXml)) << AXml.toStdString();
    return TPtr<INoeudXml>(d->documentElement().get());
}

// A null result means that the deserialised object is not an event. Tests that go on to use the
// event assert the pointer first, while conversion errors leave this function as exceptions.
TPtr<TEvenementSvcMaj> Lire(const QString &AXml) {
    const TPtr<IInterface> i = TFSSerialisationXml::DeserialiserDepuisXml(Element(AXml));
    return TPtr<TEvenementSvcMaj>(dynamic_cast<TEvenementSvcMaj *>(i.get()));
}

// A value of each kind, set on every field of an event.
void Remplir(TEvenementSvcMaj *AEvenement) {
    for (const TypeChampEvenementSvcMaj &c : AEvenement->Description().Champs) {
        const QString nom = QString::fromUtf16(c.Nom);
        switch (c.Genre) {
        // The markup characters and quotes have to survive XML escaping, and the accent and the
        // long dash have to survive the encoding. Adding the field name makes each text different,
        // so two fields swapped by a reader are noticed.
        case gceTexte: AEvenement->SetTexte(nom, QStringLiteral("<é> & \"q\" – ") + nom); break;
        // A negative number shows that the sign is kept.
        case gceEntier: AEvenement->SetNombre(nom, -123456); break;
        // 4000000000 is above 2147483647, the largest signed 32-bit value, so a reader that goes
        // through a signed 32-bit integer gives something else.
        case gceCardinal: AEvenement->SetNombre(nom, 4000000000); break;
        // One and not zero, because an untouched boolean reads as False and a lost field would
        // otherwise go unseen.
        case gceBooleen: AEvenement->SetNombre(nom, 1); break;
        case gceEnumeration: AEvenement->SetNombre(nom, 1); break;
        }
    }
}

// Asks both Texte and Nombre for each field whatever its kind, so both accessors have to answer
// for text and number fields alike. B is questioned with the names of A's description. The
// sentence is compared last, as it is built from the fields.
void Comparer(TEvenementSvcMaj *A, TEvenementSvcMaj *B) {
    for (const TypeChampEvenementSvcMaj &c : A->Description().Champs) {
        const QString nom = QString::fromUtf16(c.Nom);
        EXPECT_EQ(B->Texte(nom), A->Texte(nom)) << nom.toStdString();
        EXPECT_EQ(B->Nombre(nom), A->Nombre(nom)) << nom.toStdString();
    }
    EXPECT_EQ(B->GetMessage(), A->GetMessage());
}

} // namespace

TEST(EvenementsSvcMaj, TextesDesEvenements) {
    // The time horaire counts minutes from midnight: 545 is 9 × 60 + 5 and gives "9:05" with the
    // minutes on two digits, 510 is 8 × 60 + 30 and gives "8:30". It appears only when majAuto and
    // heureFixe are both true; with majAuto false the sentence announces the deactivation whatever
    // heureFixe says.
    const struct {
        // Attributes a sentence does not need may be left out, as url is with natureevenement 2.
        // An exitCode of "abc" counts as 0 here, whereas a bad codeErreur is refused in the next
        // test, so tolerance depends on the field.
        const char *xml;
        // An empty text is the expected answer for a value outside the known cases, such as
        // natureevenement 3 or the statut "Autre": the event is still read and nothing is thrown.
        // Optional parts vanish with their field: "(code 404)" is there only when codehttp is
        // given, and raisonarret 0 gives "raison inconnue" where 5 gives "(raison 5)".
        const char *texte;
    } cas[] = {
        {"<EVENT metainfo='TEVENEMENTDEMARRAGE'/>", "Démarrage de Mise à jour automatique."},
        {"<EVENT metainfo='TEVENEMENTNOUVELLEVERSION' produit='A' version='2'/>",
         "A – La nouvelle version 2 est disponible."},
        {"<EVENT metainfo='TEVENEMENTPLACEDISPONIBLEINSUFFISANTE' produit='P' placelibre='12' "
         "lecteur='C'/>",
         "P : Téléchargement annulé - La place disponible sur le lecteur C est insuffisante (12 "
         "Mo restant)"},
        {"<EVENT metainfo='TEVENEMENTCHANGOPT' produit='P' majAuto='True' heureFixe='True' "
         "horaire='545'/>",
         "P – Activation de la mise à jour silencieuse à 9:05."},
        {"<EVENT metainfo='TEVENEMENTCHANGOPT' produit='P' majAuto='-1' heureFixe='1' "
         "horaire='510'/>",
         "P – Activation de la mise à jour silencieuse à 8:30."},
        {"<EVENT metainfo='TEVENEMENTCHANGOPT' produit='P' majAuto='True' heureFixe='False' "
         "horaire='545'/>",
         "P – Activation de la mise à jour automatique."},
        {"<EVENT metainfo='TEVENEMENTCHANGOPT' produit='P' majAuto='False' heureFixe='True' "
         "horaire='545'/>",
         "P – Désactivation de la mise à jour automatique."},
        {"<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='0' url='U' "
         "fichier='F'/>",
         "Téléchargement réussi de U vers F"},
        {"<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='1' url='U' "
         "chaineerreur='E'/>",
         "Echec téléchargement de U. Message d'erreur : E"},
        {"<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='1' url='U' "
         "chaineerreur='E' codehttp='404'/>",
         "Echec téléchargement de U. Message d'erreur : E (code 404)"},
        {"<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='2' chaineerreur='E'/>",
         "Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : "
         "E"},
        {"<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='3'/>", ""},
        {"<EVENT metainfo='TEVENEMENTECHECKILLPROC' processus='P' exitCode='abc'/>",
         "P – L'arrêt du processus a échoué : 0."},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='SRSW_Echec' raisonarret='0'/>",
         "Echec du relancement du service Windows S (raison inconnue)"},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='SRSW_Echec' raisonarret='5'/>",
         "Relancement du service Windows S impossible (raison 5)"},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='SRSW_Succes' raisonarret='0'/>",
         "Relancement du service Windows S : Opération effectuée avec succès"},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' message='M' statut='SRSW_Exception' "
         "raisonarret='0'/>",
         "Echec du relancement du service Windows S (M)"},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='SRSW_DemarrageLongEnCours' "
         "raisonarret='0'/>",
         "Relancement du service Windows S : L'opération tarde à être effectuée."},
        {"<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='Autre' raisonarret='0'/>", ""},
        {"<EVENT metainfo='TEVENEMENTECHECSERVICENT' servNT='S' statut='SEASW_Echec'/>",
         "Echec de l'arrêt du service Windows S : raison inconnue"},
        {"<EVENT metainfo='TEVENEMENTECHECSERVICENT' servNT='S' message='M' "
         "statut='SEASW_Exception'/>",
         "Echec de l'arrêt du service Windows S : M"},
        {"<EVENT metainfo='TEVENEMENTECHECSERVICENT' servNT='S' statut='SEASW_ArretLongEnCours'/>",
         "Echec de l'arrêt du service Windows S : L'opération tarde à être effectuée."},
        {"<EVENT metainfo='TEVENEMENTERREURTELEINA' StringErreur='E' CheminExe='X'/>",
         "Erreur inattendue lors du téléchargement de X. Message d'erreur : E"},
        {"<EVENT metainfo='TEVENEMENTTYPEMIMEINVALID' produit='P' typeMime='T' message='M'/>",
         "P – Type MIME Invalide : T  - Contenu de la réponse : M"},
        {"<EVENT metainfo='TEVENEMENTTIMEOUT' timeOut='3'/>",
         "L'installation a échoué : délai dépassé."},
    };
    for (const auto &c : cas) {
        const TPtr<TEvenementSvcMaj> e = Lire(QString::fromUtf8(c.xml));
        // Fatal, because the next line dereferences the event; a wrong sentence is not, so the
        // remaining rows still run.
        ASSERT_TRUE(e) << c.xml;
        EXPECT_EQ(e->GetMessage(), QString::fromUtf8(c.texte)) << c.xml;
    }
}

TEST(EvenementsSvcMaj, UnEntierIncorrectEstRefuse) {
    // In order: letters, a missing attribute, 2147483648, which is one more than a signed 32-bit
    // integer holds, and a word that is not a boolean. The exception has to come out of the
    // reading itself, before any event is returned.
    for (const char *xml :
         {"<EVENT metainfo='TEVENEMENTERRCONNECWINHTTP' codeErreur='x'/>",
          "<EVENT metainfo='TEVENEMENTERRCONNECWINHTTP'/>",
          "<EVENT metainfo='TEVENEMENTERRCONNECWINHTTP' codeErreur='2147483648'/>",
          "<EVENT metainfo='TEVENEMENTCHANGOPT' majAuto='oui'/>"})
        EXPECT_THROW(Lire(QString::fromUtf8(xml)), EConvertError) << xml;
}

TEST(EvenementsSvcMaj, FormeXmlDansLOrdreDuCatalogue) {
    // The message field is deliberately left unset: it must still be written, empty, and in its
    // place between servNT and statut. The comparison is on the text, so attribute order counts.
    const TPtr<TEvenementSvcMaj> e = Creer<TEvenementRelServNT>();
    e->SetTexte(QStringLiteral("servNT"), QStringLiteral("S"));
    // Set by its ordinal but written by its name, "SRSW_Exception", the form the reader takes in
    // the sentence tests.
    e->SetNombre(QStringLiteral("statut"), SRSW_Exception);
    // 4294967295 is the largest unsigned 32-bit value; treated as signed it would come out as -1.
    e->SetNombre(QStringLiteral("raisonarret"), 4294967295);
    const TPtr<INoeudXml> noeud = Element(QStringLiteral("<EVENT/>"));
    TFSSerialisationXml::SerialiserDansXml(noeud, e->CommeInterface());
    EXPECT_EQ(noeud->xml(), QStringLiteral("<EVENT metainfo=\"TEVENEMENTRELSERVNT\" servNT=\"S\" "
                                           "message=\"\" statut=\"SRSW_Exception\" "
                                           "raisonarret=\"4294967295\"/>"));
    const TPtr<TEvenementSvcMaj> b = Creer<TEvenementChangOpt>();
    b->SetNombre(QStringLiteral("majAuto"), 1);
    const TPtr<INoeudXml> n2 = Element(QStringLiteral("<EVENT/>"));
    // Called directly, the event writes only its own fields. The metainfo attribute seen above
    // comes from TFSSerialisationXml, and without it Lire could not choose a class.
    b->SerialiserDansXml(n2);
    EXPECT_EQ(n2->xml(), QStringLiteral("<EVENT produit=\"\" majAuto=\"True\" heureFixe=\"False\" "
                                        "horaire=\"0\"/>"));
}

TEST(EvenementsSvcMaj, ChaqueEvenementFaitLAllerRetour) {
    // A fixed count makes an event added to or dropped from the catalogue show up here; change it
    // together with the catalogue.
    ASSERT_EQ(CatalogueEvenementsSvcMaj().size(), 48);
    for (const TypeDescriptionEvenementSvcMaj &d : CatalogueEvenementsSvcMaj()) {
        // The metadata lookup is given the name in upper case, while ClassName and
        // EstClasseEvenementJournal are checked with the catalogue's own spelling.
        const QString nom = QString::fromUtf16(d.Classe);
        // Made empty from its name, as the readers do.
        const TPtr<IInstanciateur> instanciateur =
            Interroger<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(nom.toUpper()));
        ASSERT_TRUE(instanciateur) << nom.toStdString();
        const TPtr<IInterface> instance = instanciateur->InstancierInterface();
        const TPtr<TEvenementSvcMaj> a(dynamic_cast<TEvenementSvcMaj *>(instance.get()));
        ASSERT_TRUE(a) << nom.toStdString();
        EXPECT_EQ(a->ClassName(), nom);
        EXPECT_TRUE(EstClasseEvenementJournal(nom));
        Remplir(a.get());

        const TPtr<INoeudXml> noeud = Element(QStringLiteral("<EVENT/>"));
        TFSSerialisationXml::SerialiserDansXml(noeud, a->CommeInterface());
        // Reads back from the text and not from the node just filled, so that escaping and parsing
        // are part of the round trip.
        const TPtr<TEvenementSvcMaj> x = Lire(noeud->xml());
        ASSERT_TRUE(x) << nom.toStdString();
        Comparer(a.get(), x.get());

        // Written and read with TFSTout as the declared type, so the concrete class has to be
        // found from the bytes and not from the call.
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            f->WriteObject(a->CommeInterface(), TFSTout::ClassType());
        });
        const TPtr<IInterface> relu = Lecteur(octets)->ReadObject(TFSTout::ClassType());
        // A borrowed pointer: relu owns the object and has to live until the comparison is done.
        auto *b = dynamic_cast<TEvenementSvcMaj *>(relu.get());
        ASSERT_TRUE(b) << nom.toStdString();
        Comparer(a.get(), b);
    }
}

TEST(EvenementsSvcMaj, LeCodeDUneConnexionEchoueeSeDonneALaConstruction) {
    // The code given to the constructor must reach the field that the sentence uses, with no
    // SetNombre call in between.
    EXPECT_EQ(Creer<TEvenementErrConnecWinHttp>(12029)->GetMessage(),
              QStringLiteral("Connexion internet impossible. Erreur http 12029."));
}
