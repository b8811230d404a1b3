// A document never makes the program read a file or reach the network on its behalf.

#include "core/xml/DomXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sees every opening of the files of a folder.
class TGuetteurOuvertures {
public:
    // The descriptor is non-blocking, so a question asked when nothing has happened gets an answer
    // at once instead of hanging the test.
    explicit TGuetteurOuvertures(const QString &ADossier)
        : FDescripteur(inotify_init1(IN_NONBLOCK)) {
        // The watch is on the folder, so it covers the files directly inside it, including ones
        // created later. Opening a file to write it counts as well.
        inotify_add_watch(FDescripteur, ADossier.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
    }
    ~TGuetteurOuvertures() { close(FDescripteur); }
    // Consumes what it reports: one read takes as many queued events as fit the buffer, and a
    // later call speaks only of what is left or has happened since. With an empty queue the read
    // fails and the answer is false.
    bool OuvertureVue() {
        char tampon[4096];
        return read(FDescripteur, tampon, sizeof tampon) > 0;
    }

private:
    int FDescripteur;
};

// A listening socket that would see any connection attempt.
class TServeurEspion {
public:
    // Port 0 is left in the zeroed address, so the system picks a free port, and getsockname then
    // reads back which one. Binding to the loopback address keeps the socket unreachable from
    // other machines.
    TServeurEspion() : FDescripteur(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FDescripteur, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse);
        listen(FDescripteur, 4);
        socklen_t longueur = sizeof adresse;
        getsockname(FDescripteur, reinterpret_cast<sockaddr *>(&adresse), &longueur);
        FPort = ntohs(adresse.sin_port);
    }
    ~TServeurEspion() { close(FDescripteur); }
    int Port() const { return FPort; }
    // The system completes connections on a listening socket by itself and queues them, so one
    // made during a load is still found here afterwards. The socket is non-blocking: with nothing
    // queued, accept returns a negative value at once.
    bool ConnexionVue() {
        const int c = accept(FDescripteur, nullptr, nullptr);
        if (c >= 0) close(c);
        return c >= 0;
    }

private:
    int FDescripteur;
    int FPort = 0;
};

// The file is closed when f goes out of scope, so its content is in place on return. ASSERT_TRUE
// needs a function that returns void.
void Ecrire(const QString &AChemin, const QByteArray &AContenu) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

} // namespace

TEST(SecuriteXml, NiDTDNiEntiteExterneNeSontLues) {
    QTemporaryDir dossier;
    const QString dtd = dossier.filePath(u"externe.dtd"_s),
                  secret = dossier.filePath(u"secret.txt"_s),
                  parametres = dossier.filePath(u"parametres.ent"_s);
    // Each external resource leaves its own trace if read: a default attribute from the DTD, the
    // word SECRET from the entity.
    Ecrire(dtd, "<!ATTLIST r defaut CDATA \"de la DTD\">");
    Ecrire(secret, "SECRET");
    Ecrire(parametres, "<!ENTITY interne \"du fichier\">");
    TServeurEspion serveur;
    const QString adresse = u"http://127.0.0.1:%1/distant.dtd"_s.arg(serveur.Port());
    // The four addresses are substituted in one pass. The percent signs of the parameter entity
    // are left alone because no digit follows them. The DTD is given as a file URL, two entities
    // as plain paths and one over HTTP, so several ways of naming a resource are tried.
    const QString texte = uR"(<!DOCTYPE r SYSTEM "%1" [
        <!ENTITY fichier SYSTEM "%2">
        <!ENTITY distant SYSTEM "%3">
        <!ENTITY % parametres SYSTEM "%4">
        %parametres;
        <!ENTITY ici "interne">
    ]>
    <r>&fichier;<a>&distant;</a><b>&ici;</b></r>)"_s.arg(QUrl::fromLocalFile(dtd).toString(),
                                                         secret, adresse, parametres);
    // Created only after the three files are written, since their own writing would otherwise be
    // reported as openings.
    TGuetteurOuvertures guetteur(dossier.path());

    const TPtr<IDocumentXml> d = CreerDocumentXml();
    // By default a document that declares a DTD does not load at all.
    EXPECT_FALSE(d->loadXML(texte));
    // The DOCTYPE stands on the first line of the text, which is where the refusal is located.
    EXPECT_EQ(d->parseError().line, 1);
    EXPECT_FALSE(d->parseError().reason.isEmpty());
    d->setProperty(u"ProhibitDTD"_s, false);
    // Bytes and string are separate ways in, so both are tried. Unread external parts are not an
    // error: the load succeeds without them.
    EXPECT_TRUE(d->loadBytes(texte.toUtf8())) << d->parseError().reason.toStdString();
    EXPECT_TRUE(d->loadXML(texte)) << d->parseError().reason.toStdString();
    // Events pile up unread, so this one question covers the three loads above, the refused one
    // included.
    EXPECT_FALSE(guetteur.OuvertureVue());
    EXPECT_FALSE(serveur.ConnexionVue());

    const TPtr<IElementXml> r = d->documentElement();
    ASSERT_TRUE(r);
    // This attribute exists only as a default in the external DTD, so its absence shows that the
    // DTD was not applied.
    EXPECT_FALSE(r->hasAttribute(u"defaut"_s));
    EXPECT_FALSE(r->textContent().contains(u"SECRET"_s));
    // An entity whose value is in the document itself is still replaced by its text. An external
    // one stays a reference node without children.
    EXPECT_EQ(d->selectSingleNode(u"/r/b"_s)->textContent(), u"interne"_s);
    EXPECT_EQ(r->firstChild()->nodeType(), ENTITY_REFERENCE_NODE);
    EXPECT_EQ(r->firstChild()->nodeName(), u"fichier"_s);
    EXPECT_FALSE(r->firstChild()->firstChild());
    EXPECT_EQ(d->childNodes()->item(0)->nodeType(), DOCUMENT_TYPE_NODE);
    // Written back, the document keeps its DTD and its references as they were.
    const QString ecrit = d->xml();
    EXPECT_TRUE(ecrit.contains(u"&fichier;"_s));
    EXPECT_TRUE(ecrit.contains(u"<!DOCTYPE r SYSTEM"_s));

    // From a file, only the document's own file is read.
    const QString document = dossier.filePath(u"document.xml"_s);
    Ecrire(document, texte.toUtf8());
    // Writing document.xml has just queued events. They are discarded here so that the next answer
    // is about the load.
    guetteur.OuvertureVue();
    EXPECT_TRUE(d->load(document));
    // Its own opening and reading, nothing more.
    EXPECT_TRUE(guetteur.OuvertureVue());
    EXPECT_FALSE(guetteur.OuvertureVue());
    EXPECT_FALSE(serveur.ConnexionVue());
    EXPECT_FALSE(d->documentElement()->textContent().contains(u"SECRET"_s));

    // The watch itself sees an opening.
    QFile(secret).open(QIODevice::ReadOnly);
    // Without this check, a watch that failed to start would let the earlier EXPECT_FALSE lines
    // pass for the wrong reason.
    EXPECT_TRUE(guetteur.OuvertureVue());
}

// Each entity refers ten times to the one before it. From 20 characters in e0, e9 would grow to 20
// × 10^9 characters out of declarations of a few hundred, so the load has to fail with an error
// code, not try to build the text.
TEST(SecuriteXml, ExpansionDEntitesEnChaineRefusee) {
    QString declarations = u"<!ENTITY e0 'xxxxxxxxxxxxxxxxxxxx'>"_s;
    for (int i = 1; i < 10; ++i)
        declarations +=
            u"<!ENTITY e%1 '%2'>"_s.arg(i).arg(QString(u"&e%1;"_s.arg(i - 1)).repeated(10));
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setProperty(u"ProhibitDTD"_s, false);
    EXPECT_FALSE(d->loadXML(u"<!DOCTYPE r [%1]><r>&e9;</r>"_s.arg(declarations)));
    EXPECT_NE(d->parseError().errorCode, 0);
}

TEST(SecuriteXml, LimitesDeLAnalyseurSaufDemande) {
    const auto imbriques = [](int ANombre) {
        return QByteArray("<e>").repeated(ANombre) + QByteArray("</e>").repeated(ANombre);
    };
    // 300 nested elements are enough to be refused by default, while staying tiny in bytes.
    const QByteArray profond = imbriques(300);
    // Over 10 MB of text in pieces, as the parser hands them over between references.
    const QByteArray texteLong =
        "<r>"_ba + (QByteArray(1000, 'x') + "&amp;"_ba).repeated(10'000) + "</r>"_ba;
    struct Cas {
        const char *nom;
        // A reference, to avoid a copy per case: the byte arrays must outlive the table.
        const QByteArray &document;
        bool interdireDTD;
        bool volumineux;
        bool charge;
    };
    const Cas cas[] = {
        {"profond", profond, true, false, false},
        {"profond, volumineux demandé", profond, true, true, true},
        // With a DTD the limits also guard against the expansion of entities.
        {"profond, volumineux demandé avec DTD permise", profond, false, true, false},
        {"texte long", texteLong, true, false, false},
        {"texte long, volumineux demandé", texteLong, true, true, true},
    };
    for (const Cas &c : cas) {
        // A new document for each case, so that no property carries over from the previous one.
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        d->setProperty(u"ProhibitDTD"_s, c.interdireDTD);
        d->setProperty(u"AutoriserVolumineux"_s, c.volumineux);
        EXPECT_EQ(d->loadBytes(c.document), c.charge) << c.nom;
        EXPECT_EQ(d->parseError().errorCode != 0, !c.charge) << c.nom;
    }
    // Asked for, a document as deep as it likes loads without exhausting the stack.
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setProperty(u"AutoriserVolumineux"_s, true);
    EXPECT_TRUE(d->getProperty(u"AutoriserVolumineux"_s).toBool());
    // At 200,000 levels, code that called itself once per level would risk running out of stack.
    // The property belongs to one document: a new one still answers false.
    EXPECT_TRUE(d->loadBytes(imbriques(200'000)));
    EXPECT_FALSE(CreerDocumentXml()->getProperty(u"AutoriserVolumineux"_s).toBool());
}
