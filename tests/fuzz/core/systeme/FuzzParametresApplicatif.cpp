// The program's settings file, read when its store is made: a document rooted at "ROOT"
// whose sections carry their versions; anything else is a corrupt file, set aside.

#include "core/CibleFuzz.h"
#include "core/FichiersFuzz.h"

#include "core/systeme/PersistanceParametresApplicatif.h"

#include <QDir>
#include <QFile>

namespace {

QString Fichier() { return QDir::home().filePath(QStringLiteral("parametres.xcfg")); }

// The store made over AOctets, and what it writes back; empty when it found no settings.
QByteArray LireEtEcrire(const QByteArray &AOctets, int32_t &AVersion) {
    EcrireFichierFuzz(Fichier(), AOctets);
    const TPtr<TPersistanceParametresApplicatif> p =
        Creer<TPersistanceParametresApplicatif>(Fichier());
    if (p->GetCorrompu()) {
        Verifier("un fichier corrompu est mis de côté",
                 LireFichierFuzz(Fichier() + QStringLiteral(".corrompu")) == AOctets);
        return {};
    }
    AVersion = p->GetVersion();
    // What the program does with its sections: reach them, stamp them and add its own.
    for (TPtr<INoeudXml> n = p->GetNodeRoot()->firstChild(); n; n = n->nextSibling()) {
        TPtr<IElementXml> section;
        bool modele = false;
        int32_t version = 0;
        if (n->nodeType() == ELEMENT_NODE)
            Verifier("une section se retrouve",
                     p->AtteindreNoeud(n->nodeName(), section, modele, version));
    }
    p->AjouterNoeud(QStringLiteral("Fuzz"), 7, false);
    return SansRefus("paramètres écrits", [&] {
        if (!p->EcrireFichier()) Abort();
        return LireFichierFuzz(Fichier());
    });
}

void Essayer(const QByteArray &AOctets) {
    int32_t version = 0, relue = 0;
    const QByteArray ecrit = LireEtEcrire(AOctets, version);
    if (ecrit.isEmpty()) return;
    SansRefus("paramètres relus", [&] {
        VerifierEgaux("paramètres écrits, relus, écrits", ecrit, LireEtEcrire(ecrit, relue));
        Verifier("version relue", version == relue);
    });
}

QList<QByteArray> Graines() {
    QFile::remove(Fichier());
    const TPtr<TPersistanceParametresApplicatif> p =
        Creer<TPersistanceParametresApplicatif>(Fichier());
    p->GetNodeRoot()->setAttribute(QStringLiteral("VERSION"), QStringLiteral("3"));
    const TPtr<IElementXml> s = p->AjouterNoeud(QStringLiteral("Fenetres"), 2, false);
    s->setAttribute(QStringLiteral("Largeur"), QStringLiteral("1024"));
    s->appendChild(p->GetDocument()->createTextNode(QStringLiteral("é < & >")));
    p->AjouterNoeud(QStringLiteral("Vide"), 0, false);
    QList<QByteArray> graines;
    if (p->EcrireFichier()) graines.append(LireFichierFuzz(Fichier()));
    graines.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT/>\n");
    graines.append("\xEF\xBB\xBF<ROOT VERSION=\" 12 \">\r\n  <A VERSION=\"x\"/>\r\n</ROOT>");
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
