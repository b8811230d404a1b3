// A compressed XML value as a base file holds it (the questionnaires' solutions and
// answers): the bytes of its buffer, inflated and loaded into a document.
//
// Input: the buffer.

#include "core/CibleFuzz.h"

#include "school/School.h"
#include "school/enseignements/XMLCompresse.h"

using namespace Qt::StringLiterals;

namespace {

void Essayer(const QByteArray &AOctets) {
    TypeXMLCompresse lue{AOctets};
    const TPtr<IDocumentXml> document = lue.GetDocument();
    // What the value shows is what it stores once written again.
    const QString texte = document->xml();
    SansRefus("écriture et relecture", [&] {
        TypeXMLCompresse ecrite;
        ecrite.SetDocument(document);
        Verifier("un document sans racine s'écrit vide",
                 bool(document->documentElement()) != ecrite.FBuffer.isEmpty());
        if (document->documentElement())
            VerifierEgaux("document lu, écrit, relu", texte, ecrite.GetDocument()->xml());
    });
}

QList<QByteArray> Graines() {
    const QString textes[] = {
        u"<QCM/>"_s,
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reponses><R n=\"1\"> oui </R>\n"
        "  <R n=\"2\">&lt;non&gt;</R></Reponses>"_s,
        u"<a xmlns:p=\"urn:x\"><p:b><![CDATA[x]]></p:b><!-- c --></a>"_s,
        u"<a>é€😀</a>"_s,
    };
    QList<QByteArray> graines{QByteArray()};
    for (const QString &t : textes) {
        const TPtr<IDocumentXml> document = CreerDocumentXml();
        document->setPreserveWhiteSpace(true);
        document->loadXML(t);
        TypeXMLCompresse valeur;
        valeur.SetDocument(document);
        graines.append(valeur.FBuffer);
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, InitialiserSchool};
